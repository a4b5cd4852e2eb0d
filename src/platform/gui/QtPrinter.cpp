/*
 * Sends a recorded document to a Qt printer once the document ends: outputEnd either plays the
 * recording straight to the printer or opens a preview dialog that replays it on request. send
 * writes through PdfPrinter when the target prints to a PDF file, and through PainterPrinter
 * otherwise. A failure is kept for lastError() and passed to the report, if one is set.
 */
#include "platform/gui/QtPrinter.h"

#include "platform/print/PainterPrinter.h"
#include "platform/print/PdfPrinter.h"

#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintPreviewDialog>

namespace vako {

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer, Output output, QWidget* previewParent)
    : m_printer(std::move(printer)), m_output(output), m_previewParent(previewParent)
{
    // The QPrinter's page layout takes the recorder's orientation at once, so pageSizeMm()
    // measures the right way round.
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
    // A document with no page sends nothing, opens no preview and leaves the last error as it was.
    if (pageCount() == 0)
        return; // nothing drawn, nothing sent
    if (m_output == Output::Preview)
        showPreview();
    else
        send(*m_printer);
}

void QtPrinter::send(QPrinter& target)
{
    // A file, not the pages a preview window draws with its own engine.
    const bool toFile = target.outputFormat() == QPrinter::PdfFormat && !target.outputFileName().isEmpty()
                        && target.paintEngine() && target.paintEngine()->type() == QPaintEngine::Pdf;
    // A preview's printer has its own paint engine, so it takes the painter path even when its
    // format is PDF.
    if (toFile) {
        PdfPrinter file(target.outputFileName(), target.pageLayout(), target.resolution());
        file.playBack(*this);
        if (!file.lastError().isEmpty())
            fail(file.lastError());
        return;
    }
    PainterPrinter painter(target);
    painter.playBack(*this);
    if (!painter.lastError().isEmpty())
        fail(painter.lastError());
    else if (target.printerState() == QPrinter::Error)
        fail(QStringLiteral("Le document n'a pas pu être envoyé à l'imprimante %1.").arg(target.printerName()));
}

void QtPrinter::fail(const QString& text)
{
    m_error = text;
    if (m_report)
        m_report(text);
}

void QtPrinter::showPreview()
{
    QPrintPreviewDialog dialog(m_printer.get(), m_previewParent);
    dialog.setWindowTitle(QStringLiteral("Aperçu avant impression"));
    // The preview asks for its pages again whenever it redraws, and each request replays the whole
    // recording into its printer.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) { send(*target); });
    dialog.exec();
}

} // namespace vako
