/*
 * Checks the PDF printer, which writes a document straight to a file. The tests cover its text
 * measures against the recording printer, its page sizes and orientations, and what is left on
 * disk when a document ends, is abandoned or cannot be written. The helpers read the finished file
 * back as raw bytes and pull out page objects and media boxes with regular expressions. Each
 * assertion therefore runs after endDoc, or after playBack, which writes the file itself. Failed
 * writes are produced with a size limit on files, or with a path whose directory does not exist.
 */
#include "platform/print/PdfPrinter.h"
#include "platform/print/RecordingPrinter.h"

#include "support/FileSizeLimit.h"
#include "support/FreshRoot.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vako;

namespace {

// Advance of "Hello" in Arial: H 1479, e 1139, l 455, l 455, o 1139 units of a 2048 em.
constexpr double HelloEm = 4667.0 / 2048;

QString pdfPath(const char* name = "sortie.pdf")
{
    return vako::test::testRoot() + QLatin1Char('/') + QString::fromUtf8(name);
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    // An empty array stands for a missing or unreadable file; it fails the %PDF check and holds no
    // media box.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `content` as the whole file; false when it cannot be written.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    // A short write also counts as a failure, so a test that asserts on it never starts from a
    // partial older file.
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

int pageObjects(const QByteArray& pdf)
{
    // The lookahead rejects a following letter, so the /Pages tree node is left out and only leaf
    // pages are counted.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

// Width and height of every page's media box, in points, in page order.
QList<QSizeF> mediaBoxes(const QByteArray& pdf)
{
    // Each box is [x1 y1 x2 y2] and its size is the difference of the corners, so an A4 portrait
    // box [0 0 595.28 841.89] gives 595.28 by 841.89 points.
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    QList<QSizeF> out;
    for (const QRegularExpressionMatch& m : box.globalMatch(QString::fromLatin1(pdf)))
        out << QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                      m.captured(4).toDouble() - m.captured(2).toDouble());
    return out;
}

// Width and height of the first page's media box, in points.
QSizeF mediaBox(const QByteArray& pdf)
{
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    // A file with no media box, such as an empty or unread one, gives an empty size, so the size
    // checks fail instead of reading a match that is not there.
    if (!m.hasMatch())
        return QSizeF();
    return QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                  m.captured(4).toDouble() - m.captured(2).toDouble());
}

// Two pages of a sheet: title, boxes, a logo, a footer.
void drawTwoPages(Printer& p)
{
    p.setScaleMode(6);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(16);
    p.setFontBold(true);
    p.setCurrentX(10);
    p.setCurrentY(15);
    p.print(QStringLiteral("Compétition Amicale"));
    p.setFontBold(false);
    p.setFontSize(11);
    p.line(10, 40, 100, 60, Qt::black, BoxMode::Box);
    p.line(10, 60, 100, 80, QColor(192, 192, 192), BoxMode::FilledBox);
    p.circle(150, 150, 10);
    QImage logo(32, 32, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // The logo is a 10 mm square at the bottom left: on A4 portrait its top is at 297 - 10 = 287
    // mm.
    p.paintPicture(logo, 0, p.scaleHeight() - 10, 10, 10);
    p.newPage();
    p.setFontItalic(true);
    // The footer starts 14 mm above the bottom, at 283 mm, and the rule under it sits at 297 - 7 =
    // 290 mm.
    p.setCurrentY(p.scaleHeight() - 14);
    p.print(QStringLiteral("Page : 2"));
    p.line(10, p.scaleHeight() - 7, p.scaleWidth(), p.scaleHeight() - 7);
}

TEST(PdfPrinter, MeasuresTextAsTheRecordingPrinter)
{
    PdfPrinter pdf(pdfPath());
    RecordingPrinter rec;
    // Both printers get the same scale mode, font and size, so their measures must agree to 1e-6.
    for (Printer* p : {static_cast<Printer*>(&pdf), static_cast<Printer*>(&rec)}) {
        p->setScaleMode(6);
        p->setFontName(QStringLiteral("Arial"));
        p->setFontSize(10);
    }
    for (const QString& text : {QStringLiteral("Hello"), QStringLiteral("Judo Club de Château-Thierry"),
                                QStringLiteral("Page : 12")}) {
        EXPECT_NEAR(pdf.textWidth(text), rec.textWidth(text), 1e-6) << text.toStdString();
        EXPECT_NEAR(pdf.textHeight(text), rec.textHeight(text), 1e-6) << text.toStdString();
    }
    // Hello advances 4667/2048 of an em. At 10 points that is about 22.79 pt, and 22.79 / 72 ×
    // 25.4 ≈ 8.04 mm.
    EXPECT_NEAR(pdf.textWidth(QStringLiteral("Hello")), HelloEm * 10 / 72 * 25.4, 1e-6);
    pdf.killDoc();
}

TEST(PdfPrinter, A4InBothOrientations)
{
    PdfPrinter portrait(pdfPath("portrait.pdf"));
    portrait.setScaleMode(6);
    EXPECT_NEAR(portrait.scaleWidth(), 210, 1e-6);
    EXPECT_NEAR(portrait.scaleHeight(), 297, 1e-6);

    PdfPrinter landscape(pdfPath("paysage.pdf"));
    landscape.setOrientation(PrinterOrientation::Landscape);
    landscape.setScaleMode(6);
    EXPECT_NEAR(landscape.scaleWidth(), 297, 1e-6);
    EXPECT_NEAR(landscape.scaleHeight(), 210, 1e-6);
    landscape.print(QStringLiteral("Tableau"));
    landscape.endDoc();
    const QSizeF box = mediaBox(contentOf(pdfPath("paysage.pdf")));
    // A4 landscape is 297 by 210 mm, about 841.9 by 595.3 points at 72 points per 25.4 mm.
    EXPECT_NEAR(box.width(), 297 / 25.4 * 72, 1);
    EXPECT_NEAR(box.height(), 210 / 25.4 * 72, 1);
}

TEST(PdfPrinter, WritesTwoPageFile)
{
    const QString path = pdfPath();
    PdfPrinter pdf(path);
    drawTwoPages(pdf);
    EXPECT_FALSE(QFileInfo::exists(path)); // written when the document ends
    pdf.endDoc();
    EXPECT_EQ(pdf.lastError(), QString());
    const QByteArray content = contentOf(path);
    ASSERT_TRUE(content.startsWith("%PDF")) << content.left(20).toStdString();
    EXPECT_EQ(pageObjects(content), 2);
    const QSizeF box = mediaBox(content);
    EXPECT_NEAR(box.width(), 210 / 25.4 * 72, 1);
    EXPECT_NEAR(box.height(), 297 / 25.4 * 72, 1);
}

TEST(PdfPrinter, KilledDocumentLeavesNoFile)
{
    const QString path = pdfPath();
    {
        PdfPrinter pdf(path);
        drawTwoPages(pdf);
        pdf.killDoc();
        // endDoc after killDoc writes nothing, and the hidden-file listing shows that no temporary
        // file is left either.
        pdf.endDoc();
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(QDir(vako::test::testRoot()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST(PdfPrinter, KilledDocumentKeepsOlderFile)
{
    const QString path = pdfPath();
    ASSERT_TRUE(writeFile(path, "ancien"));
    PdfPrinter pdf(path);
    drawTwoPages(pdf);
    pdf.killDoc();
    // Abandoning before any write leaves the older file untouched.
    EXPECT_EQ(contentOf(path), QByteArray("ancien"));
}

TEST(PdfPrinter, DocumentNotEndedIsAbandoned)
{
    const QString path = pdfPath();
    {
        PdfPrinter pdf(path);
        drawTwoPages(pdf);
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PdfPrinter, EmptyDocumentWritesNothing)
{
    const QString path = pdfPath();
    PdfPrinter pdf(path);
    // With nothing drawn, endDoc writes no file and still reports no error.
    pdf.endDoc();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(pdf.lastError(), QString());
}

TEST(PdfPrinter, FileThatCannotBeWrittenIsReported)
{
    // The directory does not exist, so the output cannot be opened; the error must be kept in
    // lastError and no file created.
    const QString path = vako::test::testRoot() + QStringLiteral("/absent/sortie.pdf");
    PdfPrinter pdf(path);
    pdf.print(QStringLiteral("x"));
    pdf.endDoc();
    EXPECT_FALSE(pdf.lastError().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PdfPrinter, FullDiskIsReportedAndKeepsOlderFile)
{
    const QString path = pdfPath();
    ASSERT_TRUE(writeFile(path, "ancien"));
    PdfPrinter pdf(path);
    drawTwoPages(pdf);
    {
        vako::test::FileSizeLimit full(1000);
        ASSERT_TRUE(full.active());
        // The 1000-byte limit makes the write fail while it is active, and the older content must
        // survive the failed endDoc.
        pdf.endDoc();
    }
    EXPECT_FALSE(pdf.lastError().isEmpty());
    EXPECT_EQ(contentOf(path), QByteArray("ancien"));
}

TEST(PdfPrinter, TrailingPageBreakAddsNoPage)
{
    const QString path = pdfPath();
    PdfPrinter pdf(path);
    drawTwoPages(pdf);
    pdf.newPage(); // the page check of a list that ends exactly at the bottom
    pdf.endDoc();
    EXPECT_EQ(pageObjects(contentOf(path)), 2);
}

TEST(PdfPrinter, PortraitAndLandscapePagesInOneDocument)
{
    const QString path = pdfPath();
    PdfPrinter pdf(path);
    pdf.setScaleMode(6);
    pdf.print(QStringLiteral("Liste des judokas"));
    pdf.newPage();
    pdf.setOrientation(PrinterOrientation::Landscape);
    pdf.print(QStringLiteral("Tableau"));
    // On the landscape page, scaleWidth is the 297 mm side, so this line runs across the turned
    // page.
    pdf.line(0, 0, pdf.scaleWidth(), 10);
    pdf.newPage();
    pdf.setOrientation(PrinterOrientation::Portrait);
    pdf.print(QStringLiteral("Récapitulatif"));
    pdf.endDoc();
    ASSERT_EQ(pdf.lastError(), QString());

    // Three media boxes in page order: portrait, landscape (the transposed A4), portrait.
    const QList<QSizeF> boxes = mediaBoxes(contentOf(path));
    ASSERT_EQ(boxes.size(), 3);
    const QSizeF a4(210 / 25.4 * 72, 297 / 25.4 * 72);
    const QList<QSizeF> expected{a4, a4.transposed(), a4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(boxes[i].width(), expected[i].width(), 1) << "page " << i + 1;
        EXPECT_NEAR(boxes[i].height(), expected[i].height(), 1) << "page " << i + 1;
    }
}

// The preview and the system printer draw a recorded document again on
// their own device: its pages and their orientations, and no page for a
// trailing break.
TEST(PdfPrinter, PlaysBackRecording)
{
    RecordingPrinter rec;
    rec.setOrientation(PrinterOrientation::Landscape);
    drawTwoPages(rec);
    rec.newPage();
    rec.setOrientation(PrinterOrientation::Portrait);
    rec.print(QStringLiteral("Troisième page"));
    rec.newPage(); // nothing follows
    // The recording ends with a trailing break, which adds no page, so three pages are played
    // back.
    rec.endDoc();
    const QString path = pdfPath();
    PdfPrinter pdf(path);
    // playBack writes the file itself, with no endDoc on pdf. The landscape set on the first page
    // stays for the second, so both are wider than high, and the third returns to portrait.
    pdf.playBack(rec);
    const QList<QSizeF> boxes = mediaBoxes(contentOf(path));
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_GT(boxes[0].width(), boxes[0].height());
    EXPECT_GT(boxes[1].width(), boxes[1].height());
    EXPECT_LT(boxes[2].width(), boxes[2].height());
}

} // namespace
