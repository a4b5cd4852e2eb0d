/*
 * Turns each drawing operation, given in the current units, into a PrintCall in millimetres from
 * the top left corner of the printable page. The position is held in millimetres and converted
 * through mmPerUnitX/Y and the origin m_left, m_top, so it stays put across a change of scale
 * mode. newPage() only counts pages; draw() later begins on the back end every page up to the
 * current one, recording each page's orientation. endDoc() and killDoc() close the document once,
 * after which drawing calls are skipped.
 */
#include "platform/print/PrinterBase.h"

#include "platform/print/PrintFonts.h"

#include <QRegularExpression>
#include <algorithm>

namespace vako {

namespace {

constexpr double MmPerInch = 25.4;
// A twip is 1/1440 inch, about 0.0176 mm.
constexpr double MmPerTwip = MmPerInch / 1440;

} // namespace

PrinterBase::PrinterBase()
{
    installPrintFontSubstitutions();
}

void PrinterBase::setOrientation(PrinterOrientation o)
{
    m_orientation = o;
    applyOrientation(o);
}

void PrinterBase::setScaleMode(int mode)
{
    if (mode < 0 || mode > 7)
        return;
    if (mode == 0) {
        // The user system takes the extent the page has in the current units.
        const double w = scaleWidth(), h = scaleHeight();
        // Entering mode 0 keeps the origin only when already in mode 0; the extent is measured in
        // the old mode, since m_mode changes last: from mode 6 on a 190 by 277 mm page it becomes
        // 190 by 277.
        const double left = m_mode == 0 ? m_left : 0, top = m_mode == 0 ? m_top : 0;
        m_left = left, m_top = top, m_width = w, m_height = h;
    } else {
        m_left = m_top = 0;
    }
    m_mode = mode;
}

void PrinterBase::scale(double left, double top, double right, double bottom)
{
    // A zero extent is refused, as it would divide by zero in mmPerUnitX/Y; a reversed one is kept
    // and makes that axis run the other way.
    if (right == left || bottom == top)
        return;
    m_mode = 0;
    m_left = left;
    m_top = top;
    m_width = right - left;
    m_height = bottom - top;
}

double PrinterBase::mmPerUnitX() const
{
    switch (m_mode) {
    // scale(0, 0, 100, 100) on a 200 mm wide page gives 2 mm per unit.
    case 0: return pageSizeMm().width() / m_width;
    case 2: return MmPerInch / 72;
    case 3: return MmPerInch / dpiX();
    case 4: return 120 * MmPerTwip;
    case 5: return MmPerInch;
    case 6: return 1;
    case 7: return 10;
    // Mode 1, twips.
    default: return MmPerTwip;
    }
}

double PrinterBase::mmPerUnitY() const
{
    switch (m_mode) {
    case 0: return pageSizeMm().height() / m_height;
    case 3: return MmPerInch / dpiY();
    case 4: return 240 * MmPerTwip;
    default: return mmPerUnitX();
    }
}

double PrinterBase::scaleWidth() const
{
    return m_mode == 0 ? m_width : pageSizeMm().width() / mmPerUnitX();
}

double PrinterBase::scaleHeight() const
{
    return m_mode == 0 ? m_height : pageSizeMm().height() / mmPerUnitY();
}

void PrinterBase::setFontSize(double points)
{
    if (points > 0)
        m_font.size = points;
}

double PrinterBase::currentX() const { return m_xMm / mmPerUnitX() + m_left; }
double PrinterBase::currentY() const { return m_yMm / mmPerUnitY() + m_top; }
void PrinterBase::setCurrentX(double x) { m_xMm = toMmX(x); }
void PrinterBase::setCurrentY(double y) { m_yMm = toMmY(y); }

namespace {

QStringList linesOf(const QString& text)
{
    // CRLF is tried first so that it counts as one break; a text ending with a break yields a last
    // empty line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineEnd);
}

} // namespace

void PrinterBase::print(const QString& text, bool newLine)
{
    const QStringList lines = linesOf(text);
    // Every line but the last breaks; newLine decides only the last one.
    for (qsizetype i = 0; i < lines.size(); ++i)
        printLine(lines.at(i), newLine || i + 1 < lines.size());
}

PrintCall PrinterBase::textCall(const QString& line, double widthMm, double heightMm) const
{
    PrintCall c = newCall(PrintCallKind::Text);
    c.text = line;
    c.font = m_font;
    c.xMm = m_xMm;
    c.yMm = m_yMm;
    c.x2Mm = m_xMm + widthMm;
    c.y2Mm = m_yMm + heightMm;
    c.x = currentX();
    c.y = currentY();
    c.x2 = c.x2Mm / mmPerUnitX() + m_left;
    c.y2 = c.y2Mm / mmPerUnitY() + m_top;
    return c;
}

void PrinterBase::printLine(const QString& line, bool newLine)
{
    const double w = lineWidthMm(m_font, line);
    const double h = lineHeightMm(m_font);
    // Empty lines and a closed document draw nothing, but the position still moves.
    if (!line.isEmpty() && !m_closed)
        draw(textCall(line, w, h));
    if (newLine) {
        m_xMm = 0;
        m_yMm += h;
    } else {
        m_xMm += w;
    }
}

void PrinterBase::printRotated(const QString& text, double angle)
{
    if (text.isEmpty() || m_closed)
        return;
    // Line breaks become spaces, so a rotated text is always one line.
    const QString line = linesOf(text).join(QLatin1Char(' '));
    PrintCall c = textCall(line, lineWidthMm(m_font, line), lineHeightMm(m_font));
    c.angle = angle;
    draw(c);
}

double PrinterBase::textWidth(const QString& text) const
{
    double widest = 0;
    for (const QString& line : linesOf(text))
        widest = std::max(widest, lineWidthMm(m_font, line));
    return widest / mmPerUnitX();
}

double PrinterBase::textHeight(const QString& text) const
{
    // Each line, empty ones included, counts one line height: "a\nb" is two lines.
    return linesOf(text).size() * lineHeightMm(m_font) / mmPerUnitY();
}

PrintCall PrinterBase::newCall(PrintCallKind kind) const
{
    PrintCall c;
    c.kind = kind;
    c.page = m_page;
    c.color = m_color;
    c.drawStyle = m_drawStyle;
    c.drawWidth = m_drawWidth;
    return c;
}

void PrinterBase::line(double x1, double y1, double x2, double y2, const QColor& color, BoxMode mode)
{
    if (!m_closed) {
        PrintCall c = newCall(PrintCallKind::Line);
        c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2;
        c.xMm = toMmX(x1), c.yMm = toMmY(y1), c.x2Mm = toMmX(x2), c.y2Mm = toMmY(y2);
        c.color = color;
        c.mode = mode;
        draw(c);
    }
    // The position moves to the end point, as after the original Line.
    m_xMm = toMmX(x2);
    m_yMm = toMmY(y2);
}

void PrinterBase::circle(double x, double y, double radius, const QColor& color)
{
    if (m_closed)
        return;
    PrintCall c = newCall(PrintCallKind::Circle);
    c.x = x, c.y = y, c.radius = radius;
    // The radius is scaled horizontally only.
    c.xMm = toMmX(x), c.yMm = toMmY(y), c.radiusMm = radius * mmPerUnitX();
    c.x2 = x, c.y2 = y, c.x2Mm = c.xMm, c.y2Mm = c.yMm;
    c.color = color;
    draw(c);
    m_xMm = c.xMm;
    m_yMm = c.yMm;
}

void PrinterBase::paintPicture(const QImage& picture, double left, double top, double width, double height)
{
    if (m_closed)
        return;
    PrintCall c = newCall(PrintCallKind::Picture);
    c.x = left, c.y = top, c.x2 = left + width, c.y2 = top + height;
    c.xMm = toMmX(c.x), c.yMm = toMmY(c.y), c.x2Mm = toMmX(c.x2), c.y2Mm = toMmY(c.y2);
    c.picture = picture;
    draw(c);
}

void PrinterBase::draw(const PrintCall& call)
{
    // The first drawing opens page 1, which needs no outputNewPage().
    if (m_pageOrientations.isEmpty())
        m_pageOrientations.append(m_orientation);
    // After two newPage() calls from page 1, m_page is 3 and one page is recorded, so two breaks
    // reach the back end, both in the current orientation.
    while (m_pageOrientations.size() < m_page) {
        outputNewPage();
        m_pageOrientations.append(m_orientation);
    }
    output(call);
}

PrinterOrientation PrinterBase::pageOrientation(int page) const
{
    if (page >= 1 && page <= m_pageOrientations.size())
        return m_pageOrientations.at(page - 1);
    return m_orientation;
}

void PrinterBase::newPage()
{
    if (m_closed)
        return;
    // The back end hears of the break when the new page is drawn on.
    ++m_page;
    m_xMm = 0;
    m_yMm = 0;
}

void PrinterBase::endDoc()
{
    if (m_closed)
        return;
    // Set before outputEnd(), so a later endDoc() or killDoc() does nothing.
    m_closed = true;
    outputEnd();
}

void PrinterBase::killDoc()
{
    if (m_closed)
        return;
    m_closed = true;
    outputKill();
}

} // namespace vako
