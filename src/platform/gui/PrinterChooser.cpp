/*
 * Makes high-resolution QPrinter objects for each way the program prints and wraps them in
 * QtPrinter: through the printer dialog, as a copy of the run's set-up, on the system default
 * printer, or for a preview. copySetUp carries a chosen set-up into each new printer, so every
 * printout starts from a fresh QPrinter that holds the same choices.
 */
#include "platform/gui/PrinterChooser.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace vako {

namespace {

// The program prints whole documents: no page range, selection or current page.
bool runDialog(QPrinter& printer, QWidget* parent, const QString& title)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

std::shared_ptr<QtPrinter> PrinterChooser::choose(QWidget* parent, int flags)
{
    Q_UNUSED(flags);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Cancelling the dialog gives nullptr, and the unused printer is dropped with the unique_ptr.
    if (!runDialog(*printer, parent, QStringLiteral("Imprimer")))
        return nullptr;
    return std::make_shared<QtPrinter>(std::move(printer));
}

std::unique_ptr<QPrinter> PrinterChooser::setUp(QWidget* parent, const QPrinter* current)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The dialog opens on the previous choices, but it edits a copy, so a cancel leaves the
    // caller's set-up untouched.
    if (current)
        copySetUp(*current, *printer);
    if (!runDialog(*printer, parent, QStringLiteral("Imprimante")))
        return nullptr;
    return printer;
}

void PrinterChooser::copySetUp(const QPrinter& from, QPrinter& to)
{
    // The output format is copied first; the printer name is copied only for a native printer, and
    // an empty output file name is not copied.
    to.setOutputFormat(from.outputFormat());
    if (from.outputFormat() == QPrinter::NativeFormat)
        to.setPrinterName(from.printerName());
    if (!from.outputFileName().isEmpty())
        to.setOutputFileName(from.outputFileName());
    to.setPageLayout(from.pageLayout());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
}

std::shared_ptr<QtPrinter> PrinterChooser::printerLike(const QPrinter& setup)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    copySetUp(setup, *printer);
    return std::make_shared<QtPrinter>(std::move(printer));
}

std::shared_ptr<QtPrinter> PrinterChooser::systemDefault()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A null QPrinterInfo means the system reports no default printer.
    if (info.isNull())
        return nullptr;
    return std::make_shared<QtPrinter>(std::make_unique<QPrinter>(info, QPrinter::HighResolution));
}

std::shared_ptr<QtPrinter> PrinterChooser::preview(QWidget* parent)
{
    return std::make_shared<QtPrinter>(std::make_unique<QPrinter>(QPrinter::HighResolution),
                                       QtPrinter::Output::Preview, parent);
}

} // namespace vako
