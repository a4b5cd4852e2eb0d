// Draws the PNG icons of the desktop from the program's SVG icon, one per
// size, at build time: rendu_icones <icon.svg> <output folder> <size>...
// writes <output folder>/<size>x<size>/apps/vako.png.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "utilisation : rendu_icones ICONE.svg DOSSIER TAILLE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "rendu_icones : %s n'est pas une image SVG lisible\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int side = QByteArray(argv[i]).toInt();
        if (side <= 0) {
            std::fprintf(stderr, "rendu_icones : taille invalide %s\n", argv[i]);
            return 2;
        }
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString folder = QStringLiteral("%1x%1/apps").arg(side);
        const QString file = out.filePath(folder + QStringLiteral("/vako.png"));
        // No time stamp in the file: the same icon gives the same bytes.
        if (!out.mkpath(folder) || !image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
            std::fprintf(stderr, "rendu_icones : impossible d'écrire %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
