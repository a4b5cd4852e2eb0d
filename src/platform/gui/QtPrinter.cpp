#include "platform/gui/QtPrinter.h"

#include "platform/print/PainterPrinter.h"

#include <QPageLayout>
#include <QPrintPreviewDialog>

namespace vako {

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer, Output output, QWidget* previewParent)
    : m_printer(std::move(printer)), m_output(output), m_previewParent(previewParent)
{
    applyOrientation(orientation());
}

QSizeF QtPrinter::pageSizeMm() const
{
    return m_printer->pageLayout().paintRect(QPageLayout::Millimeter).size();
}

void QtPrinter::applyOrientation(PrinterOrientation o)
{
    m_printer->setPageOrientation(o == PrinterOrientation::Landscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
}

void QtPrinter::outputEnd()
{
    RecordingPrinter::outputEnd();
    if (pageCount() == 0)
        return; // nothing drawn, nothing sent
    if (m_output == Output::Preview)
        showPreview();
    else
        send(*m_printer);
}

void QtPrinter::send(QPrinter& target)
{
    PainterPrinter painter(target);
    painter.playBack(*this);
    if (!painter.lastError().isEmpty())
        m_error = painter.lastError();
}

void QtPrinter::showPreview()
{
    QPrintPreviewDialog dialog(m_printer.get(), m_previewParent);
    dialog.setWindowTitle(QStringLiteral("Aperçu avant impression"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) { send(*target); });
    dialog.exec();
}

} // namespace vako
