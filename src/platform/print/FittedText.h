#pragma once
// Texts kept inside their box: a text wider than the room it is given is
// printed in a smaller font, down to a floor, and what still does not fit
// is cut and ends with "…". A long surname in a narrow cell then stays in
// its cell instead of running over its neighbour or off the paper.

#include <QString>

namespace vako {

class Printer;

// How a text fits a width: the text to print (cut when needed), the font
// size to print it in (points) and its width at that size (current units).
struct FittedText {
    QString text;
    double size = 0;
    double width = 0;
};

// The smallest size a text is shrunk to: three fifths of the size in force,
// never below 6 points.
double smallestFittingSize(double points);

// How `text` fits `width` in the current font; the printer's font is left
// as it was.
FittedText fitText(Printer& p, const QString& text, double width);

// The text with its top left corner at (x, y), kept within `width`; the
// font in force is the same afterwards. Returns the width printed.
double printWithin(Printer& p, double x, double y, double width, const QString& text);

// The text centred between x1 and x2, kept within them.
void printCentredWithin(Printer& p, double x1, double x2, double y, const QString& text);

// The text ending at `right`, kept between `left` and `right`.
void printRightWithin(Printer& p, double left, double right, double y, const QString& text);

} // namespace vako
