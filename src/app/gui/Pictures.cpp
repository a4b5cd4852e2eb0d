/*
 * Draws the program's pictures from SVG resources looked up by name under ":/app/". The resource
 * bundle is registered lazily, on the first path lookup. pictureSize and picture each load a fresh
 * renderer, and programIcon combines them to build the application icon from square renderings at
 * seven sizes.
 */
#include "app/gui/Pictures.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: they are registered explicitly.
static void initAppPictures()
{
    Q_INIT_RESOURCE(app_pictures);
}

namespace vako::gui {

namespace {
QString resourcePath(const QString& name)
{
    // A function-local static is initialised exactly once, even across threads, so Q_INIT_RESOURCE
    // runs on the first lookup only.
    static const bool ready = (initAppPictures(), true);
    Q_UNUSED(ready);
    return QStringLiteral(":/app/%1.svg").arg(name);
}
} // namespace

QSize pictureSize(const QString& name)
{
    QSvgRenderer renderer(resourcePath(name));
    // A missing or unparsable picture yields an empty QSize.
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QImage picture(const QString& name, QSize size)
{
    QSvgRenderer renderer(resourcePath(name));
    // An unknown name gives a null QImage, not an empty canvas.
    if (!renderer.isValid())
        return QImage();
    if (size.isEmpty())
        size = renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The SVG is stretched to fill the whole image, so a size with another aspect ratio distorts
    // the picture.
    renderer.render(&painter);
    return image;
}

QIcon programIcon()
{
    const QString name = QString::fromLatin1(PictureProgramLogo);
    const QSize native = pictureSize(name);
    QIcon icon;
    // The logo is wider than high: centred on a square canvas.
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        // For a 200×100 logo and side 32, the logo is rendered at 32×16 and drawn at (0, 8),
        // centred vertically on the 32×32 canvas.
        const QImage logo = picture(name, native.scaled(side, side, Qt::KeepAspectRatio));
        QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::transparent);
        QPainter painter(&square);
        painter.drawImage((side - logo.width()) / 2, (side - logo.height()) / 2, logo);
        // The painter is ended before the image is converted, so all drawing is finished first.
        painter.end();
        icon.addPixmap(QPixmap::fromImage(square));
    }
    return icon;
}

void installProgramIcon()
{
    QApplication::setWindowIcon(programIcon());
}

} // namespace vako::gui
