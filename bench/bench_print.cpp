// A club printout of 600 pages to a PDF file: on each page the club logo,
// a title, 30 member lines of two texts with a rule under each, and a
// footer (about 70 drawing calls a page), in tenths of a millimetre on A4.
// Counters: the file size in bytes and the pictures the file embeds (the
// logo, drawn on every page, should be embedded once).
#include "BenchSupport.h"
#include "platform/print/PdfPrinter.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako;

namespace {

constexpr int Pages = 600;
constexpr int LinesPerPage = 30;

QImage clubLogo()
{
    QImage logo(300, 300, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setBrush(QColor(0, 70, 160));
    p.drawEllipse(20, 20, 260, 260);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 48, QFont::Bold));
    p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("JC"));
    return logo;
}

void printPage(Printer& p, const QImage& logo, int page)
{
    p.paintPicture(logo, 50, 50, 300, 300);
    p.setFontSize(14);
    p.setFontBold(true);
    p.setCurrentX(500);
    p.setCurrentY(150);
    p.print(QStringLiteral("Liste des membres du club"));
    p.setFontBold(false);
    p.setFontSize(11);
    double y = 450;
    for (int i = 0; i < LinesPerPage; ++i) {
        const int n = page * LinesPerPage + i;
        p.setCurrentX(100);
        p.setCurrentY(y);
        p.print(QStringLiteral("MEMBRE%1 Prénom%2").arg(n).arg(n % 97), false);
        p.setCurrentX(1500);
        p.print(QStringLiteral("%1/%2/19%3").arg(1 + n % 28).arg(1 + n % 12).arg(60 + n % 40));
        p.line(100, y + 70, 2000, y + 70);
        y += 75;
    }
    p.setFontSize(8);
    p.setCurrentX(100);
    p.setCurrentY(2870);
    p.print(QStringLiteral("Judo Club - 12/12/2026 - Edité avec VAKO.EXE - Page %1").arg(page + 1));
}

int embeddedImages(const QByteArray& pdf)
{
    static const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image"));
    return int(QString::fromLatin1(pdf).count(image));
}

void BM_PdfPages(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("membres.pdf"));
    const QImage logo = clubLogo();
    for (auto _ : state) {
        PdfPrinter pdf(path);
        pdf.scale(0, 0, 2100, 2970);
        pdf.setFontName(QStringLiteral("Arial"));
        for (int page = 0; page < Pages; ++page) {
            printPage(pdf, logo, page);
            pdf.newPage(); // the last break adds no page
        }
        pdf.endDoc();
        if (!pdf.lastError().isEmpty())
            state.SkipWithError(qPrintable(pdf.lastError()));
    }
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    state.counters["bytes"] = double(content.size());
    state.counters["images"] = embeddedImages(content);
    state.counters["pages"] = Pages;
}
BENCHMARK(BM_PdfPages)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
