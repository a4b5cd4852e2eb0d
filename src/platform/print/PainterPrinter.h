#pragma once
// A printer that draws through QPainter on a paged device: the system
// printer, a PDF writer or a preview share this one drawing path. The
// painter starts on the first drawing call, so the orientation can still be
// set until then. A document that is never drawn on sends nothing; one that
// is destroyed before it is ended is abandoned.

#include "platform/print/PrinterBase.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace vako {

class RecordingPrinter;

class PainterPrinter : public PrinterBase {
public:
    // Draws on a device that outlives the printer.
    explicit PainterPrinter(QPagedPaintDevice& device);
    ~PainterPrinter() override;

    QString lastError() const override { return m_error; }

    // Draws, page by page, everything a recording printer received, then
    // ends this document (the print preview draws this way).
    void playBack(const RecordingPrinter& recording);

    // Draws one call on a painter of a device of the given resolution,
    // the painter's origin being the top left corner of the printable page.
    static void render(QPainter& painter, const PrintCall& call, double dpiX, double dpiY);

protected:
    // For back ends that own their device: set it in the constructor, and
    // call abandonIfOpen() in the destructor before the device goes.
    PainterPrinter();
    void setDevice(QPagedPaintDevice& device);
    void abandonIfOpen();
    void setError(const QString& text) { m_error = text; }
    QPagedPaintDevice& device() const { return *m_device; }

    // Called once the painter has ended: the document is complete
    // (sent = true) or abandoned.
    virtual void documentFinished(bool sent) {}
    // Called before the painter ends an abandoned document.
    virtual void abortDevice() {}

    QSizeF pageSizeMm() const override;
    double dpiX() const override { return m_device->logicalDpiX(); }
    double dpiY() const override { return m_device->logicalDpiY(); }
    void applyOrientation(PrinterOrientation o) override;
    void output(const PrintCall& call) override;
    void outputNewPage() override;
    void outputEnd() override;
    void outputKill() override;

private:
    bool begin();

    QPagedPaintDevice* m_device = nullptr;
    QPainter m_painter;
    bool m_started = false;
    QString m_error;
};

} // namespace vako
