#include "platform/print/FittedText.h"

#include "platform/print/Printer.h"

#include <algorithm>
#include <cmath>

namespace vako {

namespace {

const QString Ellipsis = QStringLiteral("…");
constexpr double SizeStep = 0.5;
constexpr double SmallestPoints = 6;
constexpr double SmallestShare = 0.6;

// Prints at the size found, then gives the printer its size back.
void printAt(Printer& p, double x, double y, const FittedText& f)
{
    const double size = p.fontSize();
    if (f.size != size)
        p.setFontSize(f.size);
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.print(f.text, false);
    if (f.size != size)
        p.setFontSize(size);
}

} // namespace

double smallestFittingSize(double points)
{
    return std::min(points, std::max(SmallestPoints, points * SmallestShare));
}

FittedText fitText(Printer& p, const QString& text, double width)
{
    const double size = p.fontSize();
    FittedText f{text, size, p.textWidth(text)};
    if (f.width <= width || text.isEmpty())
        return f;
    const double floor = smallestFittingSize(size);
    // The width of a text grows with its size: start near the size that
    // fits, then step down to it.
    double s = std::max(floor, std::floor(size * width / f.width / SizeStep) * SizeStep);
    p.setFontSize(s);
    double w = p.textWidth(text);
    while (w > width && s > floor) {
        s = std::max(floor, s - SizeStep);
        p.setFontSize(s);
        w = p.textWidth(text);
    }
    f.size = s;
    if (w > width) {
        // Still too wide at the smallest size: the longest beginning that
        // fits with the ellipsis after it.
        qsizetype lo = 0, hi = text.size();
        while (lo < hi) {
            const qsizetype mid = (lo + hi + 1) / 2;
            if (p.textWidth(text.left(mid).trimmed() + Ellipsis) <= width)
                lo = mid;
            else
                hi = mid - 1;
        }
        f.text = lo > 0 ? text.left(lo).trimmed() + Ellipsis : QString();
        w = f.text.isEmpty() ? 0 : p.textWidth(f.text);
    }
    f.width = w;
    p.setFontSize(size);
    return f;
}

double printWithin(Printer& p, double x, double y, double width, const QString& text)
{
    const FittedText f = fitText(p, text, width);
    printAt(p, x, y, f);
    return f.width;
}

void printCentredWithin(Printer& p, double x1, double x2, double y, const QString& text)
{
    const FittedText f = fitText(p, text, x2 - x1);
    printAt(p, x1 + (x2 - x1 - f.width) / 2, y, f);
}

void printRightWithin(Printer& p, double left, double right, double y, const QString& text)
{
    const FittedText f = fitText(p, text, right - left);
    printAt(p, right - f.width, y, f);
}

} // namespace vako
