/*
 * Runs the screen-printer wrapper against Qt's PDF output and against the chooser's dialogs. Each
 * QtPrinter test wraps an A4 PDF QPrinter with 5 mm margins and draws through the shared Printer
 * calls. It checks the file only after endDoc, by counting page objects in its bytes. The
 * PrinterChooser tests open modal dialogs, so each first hands a ModalWatchdog a callback that
 * answers the dialog, which lets the blocking call return.
 */
#include "platform/gui/PrinterChooser.h"
#include "platform/gui/QtPrinter.h"
#include "support/FileSizeLimit.h"
#include "support/FreshRoot.h"
#include "support/gui/ModalWatchdog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vako;
using vako::test::ModalWatchdog;

namespace {

// Margins of 5 mm on every side leave a printable area of 200 by 287 mm on A4, which the area test
// below expects.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    return printer;
}

int pdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The negative lookahead keeps the page tree's /Type /Pages from being counted, so only leaf
    // page objects add up; -1 stands for an unreadable file.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

void drawTwoPages(Printer& p)
{
    p.setScaleMode(6);
    p.setCurrentX(10);
    p.setCurrentY(15);
    p.print(QStringLiteral("Liste des judokas"));
    p.line(10, 30, p.scaleWidth() - 10, 30);
    p.newPage();
    p.print(QStringLiteral("Page : 2"));
}

TEST(QtPrinter, PrintableAreaOfThePrinter)
{
    QtPrinter p(pdfPrinter(vako::test::testRoot() + QStringLiteral("/a.pdf")));
    p.setScaleMode(6);
    // In scale mode 6 the printable area is A4 less two 5 mm margins: 210 - 10 = 200 wide, 297 -
    // 10 = 287 high; landscape swaps them.
    EXPECT_NEAR(p.scaleWidth(), 200, 1e-6);
    EXPECT_NEAR(p.scaleHeight(), 287, 1e-6);
    p.setOrientation(PrinterOrientation::Landscape);
    EXPECT_NEAR(p.scaleWidth(), 287, 1e-6);
    EXPECT_NEAR(p.scaleHeight(), 200, 1e-6);
    // Abandons the document so no a.pdf is written.
    p.killDoc();
}

TEST(QtPrinter, DocumentGoesToThePrinterWhenItEnds)
{
    const QString path = vako::test::testRoot() + QStringLiteral("/liste.pdf");
    QtPrinter p(pdfPrinter(path));
    drawTwoPages(p);
    // Drawing alone writes nothing; the file appears only at endDoc.
    EXPECT_FALSE(QFileInfo::exists(path));
    p.endDoc();
    EXPECT_EQ(p.lastError(), QString());
    EXPECT_EQ(pdfPages(path), 2);
}

TEST(QtPrinter, TrailingPageBreakAddsNoPage)
{
    const QString path = vako::test::testRoot() + QStringLiteral("/liste.pdf");
    QtPrinter p(pdfPrinter(path));
    drawTwoPages(p);
    p.newPage();
    p.endDoc();
    EXPECT_EQ(pdfPages(path), 2);
}

// "Print to file": the file is written through a temporary file renamed
// over it; a write that fails keeps the older file, is reported and is not
// taken as printed.
TEST(QtPrinter, PrintToFileThatFailsKeepsTheOlderFileAndIsReported)
{
    const QString path = vako::test::testRoot() + QStringLiteral("/liste.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("ancien");
    }
    QStringList reported;
    QtPrinter p(pdfPrinter(path));
    p.setFailureReport([&](const QString& text) { reported << text; });
    drawTwoPages(p);
    {
        // While this limit is active the write at endDoc is expected to fail; it is lifted at the
        // end of the block, before the file is read back.
        vako::test::FileSizeLimit full(1000);
        ASSERT_TRUE(full.active());
        p.endDoc();
    }
    EXPECT_FALSE(p.lastError().isEmpty());
    EXPECT_EQ(reported, QStringList{p.lastError()});
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("ancien"));
    // Hidden files are listed too, so a temporary file left beside the target would show up here.
    EXPECT_EQ(QDir(vako::test::testRoot()).entryList(QDir::Files | QDir::Hidden), QStringList{"liste.pdf"});
}

TEST(QtPrinter, AbandonedDocumentPrintsNothing)
{
    const QString path = vako::test::testRoot() + QStringLiteral("/liste.pdf");
    QtPrinter p(pdfPrinter(path));
    drawTwoPages(p);
    p.killDoc();
    // endDoc after killDoc must not bring the abandoned drawing back.
    p.endDoc();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PrinterChooser, PreviewShowsTheDocumentWhenItEnds)
{
    int pages = -1;
    ModalWatchdog watchdog;
    // The preview dialog is modal: the callback reads its page count and rejects it, so endDoc can
    // return.
    watchdog.expect(ModalWatchdog::onDialog<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
        if (auto* view = d->findChild<QPrintPreviewWidget*>())
            pages = view->pageCount();
        d->reject();
    }));
    std::shared_ptr<Printer> p = PrinterChooser::preview(nullptr);
    drawTwoPages(*p);
    p->newPage(); // nothing follows: no page
    p->endDoc();
    EXPECT_EQ(pages, 2);
}

TEST(PrinterChooser, CancelledDialogGivesNoPrinter)
{
    ModalWatchdog watchdog;
    watchdog.expect(ModalWatchdog::onDialog<QPrintDialog>([](QPrintDialog* d) { d->reject(); }));
    EXPECT_EQ(PrinterChooser::choose(nullptr), nullptr);
}

TEST(PrinterChooser, AcceptedDialogGivesPrinter)
{
    ModalWatchdog watchdog;
    watchdog.expect(ModalWatchdog::onDialog<QPrintDialog>([](QPrintDialog* d) { d->accept(); }));
    std::shared_ptr<Printer> p = PrinterChooser::choose(nullptr);
    ASSERT_NE(p, nullptr);
    // Abandons the document so nothing reaches the chosen printer.
    p->killDoc();
}

} // namespace
