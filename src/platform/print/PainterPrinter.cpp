#include "platform/print/PainterPrinter.h"

#include "platform/print/PrintFonts.h"
#include "platform/print/RecordingPrinter.h"

#include <QPageLayout>

namespace vako {

namespace {

constexpr double MmPerInch = 25.4;

Qt::PenStyle penStyle(int drawStyle)
{
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// The dashes and dots of a broken line, in millimetres on the paper: a
// pattern counted in device dots would print as a solid line on a printer
// of fine resolution.
QList<qreal> patternMm(int drawStyle)
{
    constexpr qreal Dash = 3, Dot = 0.4, Gap = 1.5;
    switch (drawStyle) {
    case 1: return {Dash, Gap};
    case 2: return {Dot, Gap};
    case 3: return {Dash, Gap, Dot, Gap};
    case 4: return {Dash, Gap, Dot, Gap, Dot, Gap};
    default: return {};
    }
}

// The thinnest line, when it is broken: 0.1 mm.
constexpr double ThinMm = 0.1;

// Width 1 is the thinnest line the device draws; a wider pen is that many
// dots of 1/300 inch, whatever the resolution of the device.
QPen pen(const PrintCall& call, double dpi)
{
    QPen p(call.color);
    p.setStyle(penStyle(call.drawStyle));
    const QList<qreal> pattern = patternMm(call.drawStyle);
    if (call.drawWidth <= 1 && pattern.isEmpty()) {
        p.setWidth(0);
        p.setCosmetic(true);
        return p;
    }
    const double width = call.drawWidth <= 1 ? ThinMm * dpi / MmPerInch : call.drawWidth * dpi / 300;
    p.setWidthF(width);
    if (!pattern.isEmpty()) {
        // A pattern is counted in pen widths.
        const double widthMm = width * MmPerInch / dpi;
        QList<qreal> inWidths;
        for (qreal mm : pattern)
            inWidths << mm / widthMm;
        p.setCapStyle(Qt::FlatCap);
        p.setDashPattern(inWidths);
    }
    return p;
}

} // namespace

PainterPrinter::PainterPrinter() = default;

PainterPrinter::PainterPrinter(QPagedPaintDevice& device)
{
    setDevice(device);
}

PainterPrinter::~PainterPrinter()
{
    abandonIfOpen();
}

void PainterPrinter::setDevice(QPagedPaintDevice& device)
{
    m_device = &device;
    applyOrientation(orientation());
}

void PainterPrinter::abandonIfOpen()
{
    if (m_device && !isClosed())
        killDoc();
}

QSizeF PainterPrinter::pageSizeMm() const
{
    return m_device->pageLayout().paintRect(QPageLayout::Millimeter).size();
}

void PainterPrinter::applyOrientation(PrinterOrientation o)
{
    if (m_device)
        m_device->setPageOrientation(o == PrinterOrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
}

bool PainterPrinter::begin()
{
    if (!m_started) {
        m_started = true;
        if (!m_painter.begin(m_device))
            m_error = QStringLiteral("Impossible de commencer l'impression du document.");
        else
            m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                     | QPainter::SmoothPixmapTransform);
    }
    return m_painter.isActive();
}

void PainterPrinter::output(const PrintCall& call)
{
    if (begin())
        render(m_painter, call, m_device->logicalDpiX(), m_device->logicalDpiY());
}

void PainterPrinter::outputNewPage()
{
    if (begin())
        m_device->newPage(); // a printer error at a page break is passed over
}

void PainterPrinter::outputEnd()
{
    if (!m_started)
        return;
    const bool active = m_painter.isActive();
    if (active)
        m_painter.end();
    documentFinished(active);
}

void PainterPrinter::outputKill()
{
    if (!m_started)
        return;
    if (m_painter.isActive()) {
        abortDevice();
        m_painter.end();
    }
    documentFinished(false);
}

void PainterPrinter::render(QPainter& painter, const PrintCall& call, double dpiX, double dpiY)
{
    const auto px = [dpiX](double mm) { return mm * dpiX / MmPerInch; };
    const auto py = [dpiY](double mm) { return mm * dpiY / MmPerInch; };
    const QPointF p1(px(call.xMm), py(call.yMm));
    const QPointF p2(px(call.x2Mm), py(call.y2Mm));
    painter.save();
    switch (call.kind) {
    case PrintCallKind::Text: {
        // Laid out at the reference size, scaled to the size asked for: the
        // text covers exactly the width it was measured at.
        const QFont font = referenceFont(call.font);
        const double emMmPerRefPixel = emMm(call.font) / ReferencePixelSize;
        painter.translate(p1);
        if (call.angle != 0)
            painter.rotate(-call.angle); // anticlockwise on the page
        painter.scale(px(emMmPerRefPixel), py(emMmPerRefPixel));
        painter.setFont(font);
        painter.setPen(call.color);
        painter.drawText(QPointF(0, ascentMm(call.font) / emMmPerRefPixel), call.text);
        break;
    }
    case PrintCallKind::Line:
        painter.setPen(pen(call, dpiX));
        painter.setBrush(Qt::NoBrush);
        if (call.mode == BoxMode::Line) {
            painter.drawLine(p1, p2);
        } else {
            const QRectF box = QRectF(p1, p2).normalized();
            if (call.mode == BoxMode::FilledBox)
                painter.fillRect(box, call.color);
            painter.drawRect(box);
        }
        break;
    case PrintCallKind::Circle:
        painter.setPen(pen(call, dpiX));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(p1, px(call.radiusMm), py(call.radiusMm));
        break;
    case PrintCallKind::Picture:
        if (!call.picture.isNull())
            painter.drawImage(QRectF(p1, p2).normalized(), call.picture);
        break;
    }
    painter.restore();
}

void PainterPrinter::playBack(const RecordingPrinter& recording)
{
    setOrientation(recording.pageOrientation(1));
    for (const PrintCall& call : recording.calls()) {
        while (page() < call.page) {
            newPage();
            setOrientation(recording.pageOrientation(page()));
        }
        draw(call);
    }
    endDoc();
}

} // namespace vako
