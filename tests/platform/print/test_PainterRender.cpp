#include "platform/print/PainterPrinter.h"
#include "platform/print/RecordingPrinter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace vako;

namespace {

// 254 dots per inch: 10 pixels per millimetre.
constexpr int Dpi = 254;

QImage renderPage(const RecordingPrinter& rec, int page)
{
    QImage image(2100, 2970, QImage::Format_RGB32);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const PrintCall& call : rec.callsOnPage(page))
        PainterPrinter::render(painter, call, Dpi, Dpi);
    return image;
}

// Bounding rectangle of the non-white pixels, in pixels.
QRect ink(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 128)
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

// Turned a quarter anticlockwise, the text reads upwards from its position:
// its ink lies right of the position and above it, as tall as the text is wide.
TEST(PainterPrinter, RotatedTextReadsUpwards)
{
    RecordingPrinter rec(QSizeF(210, 297), Dpi);
    rec.setScaleMode(6);
    rec.setFontSize(40);
    rec.setCurrentX(50);
    rec.setCurrentY(150);
    rec.printRotated(QStringLiteral("HÉ"), 90);
    const PrintCall& text = rec.calls().at(0);
    const double width = (text.x2Mm - text.xMm) * 10;
    const double height = (text.y2Mm - text.yMm) * 10;
    const QRect r = ink(renderPage(rec, 1));
    ASSERT_FALSE(r.isNull());
    EXPECT_GE(r.left(), 500);
    EXPECT_LE(r.right(), 500 + height);
    EXPECT_LE(r.bottom(), 1500);
    EXPECT_GE(r.top(), 1500 - width);
    EXPECT_GT(r.height(), width * 0.8);
    EXPECT_LT(r.width(), height);
}

TEST(PainterPrinter, TextInkLiesInItsRecordedBox)
{
    RecordingPrinter rec(QSizeF(210, 297), Dpi);
    rec.setScaleMode(6);
    rec.setFontSize(40);
    rec.setCurrentX(20);
    rec.setCurrentY(30);
    rec.print(QStringLiteral("HÉ"));
    const PrintCall& text = rec.calls().at(0);
    const QRect r = ink(renderPage(rec, 1));
    ASSERT_FALSE(r.isNull());
    // Inside the box from the position (top left) to the measured size...
    EXPECT_GE(r.left(), text.xMm * 10);
    EXPECT_GE(r.top(), text.yMm * 10);
    EXPECT_LE(r.right(), text.x2Mm * 10);
    EXPECT_LE(r.bottom(), text.y2Mm * 10);
    // ...and filling most of its width, with the accent near the top.
    EXPECT_GT(r.width(), (text.x2Mm - text.xMm) * 10 * 0.8);
    EXPECT_LT(r.top(), text.yMm * 10 + 20);
}

TEST(PainterPrinter, BoxesAtTheirMillimetres)
{
    RecordingPrinter rec(QSizeF(210, 297), Dpi);
    rec.setScaleMode(6);
    rec.line(20, 30, 50, 40, Qt::black, BoxMode::FilledBox);
    const QRect box = ink(renderPage(rec, 1));
    EXPECT_NEAR(box.left(), 200, 1);
    EXPECT_NEAR(box.top(), 300, 1);
    EXPECT_NEAR(box.right(), 500, 1);
    EXPECT_NEAR(box.bottom(), 400, 1);

    RecordingPrinter tenths(QSizeF(210, 297), Dpi);
    tenths.scale(0, 0, 2100, 2970);
    tenths.line(1000, 2000, 1500, 2000);
    const QRect r = ink(renderPage(tenths, 1));
    EXPECT_NEAR(r.top(), 2000, 1);
    EXPECT_NEAR(r.bottom(), 2000, 1);
    EXPECT_NEAR(r.left(), 1000, 1);
    EXPECT_NEAR(r.right(), 1500, 1);
}

} // namespace

// A dashed line (the cut line of the invitation) shows its dashes and gaps
// in millimetres on the paper, also on a printer of fine resolution where a
// pattern counted in device dots would print as a solid line.
TEST(PainterPrinter, DashedLineKeepsItsDashesOnAFinePrinter)
{
    constexpr double Fine = 1200;
    constexpr double PxPerMm = Fine / 25.4;
    for (int style : {1, 3}) {
        RecordingPrinter rec;
        rec.setScaleMode(6);
        rec.setDrawStyle(style);
        rec.line(10, 2, 110, 2);
        QImage image(int(120 * PxPerMm), int(4 * PxPerMm), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PainterPrinter::render(painter, rec.calls().at(0), Fine, Fine);
        }
        // The gaps along the middle of the line, in millimetres.
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(int(2 * PxPerMm)));
        QList<double> gaps;
        int run = 0;
        bool inked = false;
        for (int x = int(10 * PxPerMm); x < int(110 * PxPerMm); ++x) {
            const bool ink = qGray(row[x]) < 128;
            if (ink && !inked && run > 0)
                gaps << run / PxPerMm;
            run = ink ? 0 : run + 1;
            inked = ink;
        }
        EXPECT_GE(gaps.size(), 15) << "style " << style;
        for (double g : gaps)
            EXPECT_GT(g, 0.5) << "style " << style;
    }
}
