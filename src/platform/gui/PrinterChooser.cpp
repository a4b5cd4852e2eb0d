#include "platform/gui/PrinterChooser.h"

#include "platform/gui/QtPrinter.h"

#include <QPrintDialog>

namespace vako {

std::shared_ptr<Printer> PrinterChooser::choose(QWidget* parent, int flags)
{
    Q_UNUSED(flags);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer"));
    // The program prints whole documents: no page range, selection or current page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_shared<QtPrinter>(std::move(printer));
}

std::shared_ptr<Printer> PrinterChooser::preview(QWidget* parent)
{
    return std::make_shared<QtPrinter>(std::make_unique<QPrinter>(QPrinter::HighResolution),
                                       QtPrinter::Output::Preview, parent);
}

} // namespace vako
