/*
 * Answers test queries over the calls held in m_calls: filters by page or kind, lookups of text
 * calls, and a dump with one line per call. The page is a fixed portrait size, turned when the
 * orientation is landscape.
 */
#include "platform/print/RecordingPrinter.h"

namespace vako {

RecordingPrinter::RecordingPrinter(QSizeF portraitMm, int resolution)
    : m_portrait(portraitMm), m_dpi(resolution)
{
}

QSizeF RecordingPrinter::pageSizeMm() const
{
    // A 210 by 297 mm page measures 297 by 210 in landscape.
    return orientation() == PrinterOrientation::Landscape ? m_portrait.transposed() : m_portrait;
}

QList<PrintCall> RecordingPrinter::callsOnPage(int page) const
{
    QList<PrintCall> out;
    for (const PrintCall& c : m_calls) {
        if (c.page == page)
            out.append(c);
    }
    return out;
}

QList<PrintCall> RecordingPrinter::callsOfKind(PrintCallKind kind, int page) const
{
    QList<PrintCall> out;
    for (const PrintCall& c : m_calls) {
        // Page 0 selects every page.
        if (c.kind == kind && (page == 0 || c.page == page))
            out.append(c);
    }
    return out;
}

QStringList RecordingPrinter::texts(int page) const
{
    QStringList out;
    for (const PrintCall& c : callsOfKind(PrintCallKind::Text, page))
        out.append(c.text);
    return out;
}

const PrintCall* RecordingPrinter::findText(const QString& text, int occurrence) const
{
    for (const PrintCall& c : m_calls) {
        // occurrence counts down only on matching texts: 0 returns the first match, 1 the second.
        if (c.kind == PrintCallKind::Text && c.text == text && occurrence-- == 0)
            return &c;
    }
    return nullptr;
}

const PrintCall* RecordingPrinter::findTextContaining(const QString& part) const
{
    // The first text containing part, on any page.
    for (const PrintCall& c : m_calls) {
        if (c.kind == PrintCallKind::Text && c.text.contains(part))
            return &c;
    }
    return nullptr;
}

namespace {

QString kindName(const PrintCall& c)
{
    switch (c.kind) {
    case PrintCallKind::Text: return QStringLiteral("Text");
    case PrintCallKind::Circle: return QStringLiteral("Circle");
    case PrintCallKind::Picture: return QStringLiteral("Picture");
    case PrintCallKind::Line:
        break;
    }
    // A Line call is named by its box mode.
    switch (c.mode) {
    case BoxMode::Box: return QStringLiteral("Box");
    case BoxMode::FilledBox: return QStringLiteral("FilledBox");
    case BoxMode::Line: break;
    }
    return QStringLiteral("Line");
}

} // namespace

QString RecordingPrinter::dump() const
{
    QStringList lines;
    for (const PrintCall& c : m_calls) {
        // A text call reads like p1 Text (10,20)-(45.5,24.2) Arial 10 #000000 'Total'; numbers
        // keep at most six significant digits.
        QString line = QStringLiteral("p%1 %2 (%3,%4)-(%5,%6)")
                           .arg(c.page)
                           .arg(kindName(c))
                           .arg(c.x, 0, 'g', 6)
                           .arg(c.y, 0, 'g', 6)
                           .arg(c.x2, 0, 'g', 6)
                           .arg(c.y2, 0, 'g', 6);
        // Circles add their radius in caller units.
        if (c.kind == PrintCallKind::Circle)
            line += QStringLiteral(" r=%1").arg(c.radius, 0, 'g', 6);
        if (c.kind == PrintCallKind::Text) {
            line += QStringLiteral(" %1 %2").arg(c.font.name).arg(c.font.size);
            if (c.font.bold)
                line += QStringLiteral(" bold");
            if (c.font.italic)
                line += QStringLiteral(" italic");
            if (c.font.underline)
                line += QStringLiteral(" underline");
            // The angle is shown only for rotated text.
            if (c.angle != 0)
                line += QStringLiteral(" angle=%1").arg(c.angle, 0, 'g', 6);
        }
        line += QLatin1Char(' ') + c.color.name();
        if (c.kind == PrintCallKind::Text)
            line += QStringLiteral(" '") + c.text + QLatin1Char('\'');
        lines.append(line);
    }
    // Lines are joined without a trailing break; no calls give an empty string.
    return lines.join(QLatin1Char('\n'));
}

} // namespace vako
