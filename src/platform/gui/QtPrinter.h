#pragma once
// The system printer (or the PDF file of the printer dialog's "print to
// file"), and the print preview. The document is kept as it is drawn and
// goes to the printer only when it ends: an abandoned document prints
// nothing, not even its first pages. Positions and measures are those of
// the printable area the printer reports. "Print to file" writes the PDF
// through a temporary file renamed over the target, as PdfPrinter does.
// A document that could not be sent or written is reported through the
// failure report (the dialogs that made the printer install it) and in
// lastError(): it is never taken as printed.

#include "platform/print/RecordingPrinter.h"

#include <QPointer>
#include <QPrinter>
#include <functional>
#include <memory>

class QWidget;

namespace vako {

class QtPrinter : public RecordingPrinter {
public:
    enum class Output {
        Print,    // the end of the document sends it to the printer
        Preview   // the end of the document opens a print preview window
    };

    explicit QtPrinter(std::unique_ptr<QPrinter> printer, Output output = Output::Print,
                       QWidget* previewParent = nullptr);

    QPrinter& qprinter() const { return *m_printer; }
    QString lastError() const override { return m_error; }

    // Told the text of a failed end of document.
    void setFailureReport(std::function<void(const QString&)> report) { m_report = std::move(report); }

protected:
    QSizeF pageSizeMm() const override;
    double dpiX() const override { return m_printer->resolution(); }
    double dpiY() const override { return m_printer->resolution(); }
    void applyOrientation(PrinterOrientation o) override;
    void outputEnd() override;

private:
    void send(QPrinter& target);
    void showPreview();
    void fail(const QString& text);

    std::unique_ptr<QPrinter> m_printer;
    Output m_output;
    QPointer<QWidget> m_previewParent;
    QString m_error;
    std::function<void(const QString&)> m_report;
};

} // namespace vako
