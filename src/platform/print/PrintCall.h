#pragma once
// One drawing call made on a printer, as the back ends receive it: where it
// goes (in the caller's units and in millimetres from the top left corner of
// the printable page), on which page, and with which font, colour and pen.

#include "platform/print/Printer.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace vako {

enum class PrintCallKind { Text, Line, Circle, Picture };

// The font of a text, as the caller asked for it.
struct PrintFont {
    QString name = QStringLiteral("Arial");
    double size = 10;            // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

struct PrintCall {
    PrintCallKind kind = PrintCallKind::Text;
    int page = 1;

    // Caller's units. Text and picture: (x, y) top left and (x2, y2) bottom
    // right corner; line and box: the two points; circle: (x, y) the centre.
    double x = 0, y = 0, x2 = 0, y2 = 0;
    double radius = 0;           // circle, in horizontal units
    // The same in millimetres.
    double xMm = 0, yMm = 0, x2Mm = 0, y2Mm = 0;
    double radiusMm = 0;

    // Rotated text: (x, y) is the point the text turns around, its own top
    // left corner; (x2, y2) the bottom right corner before turning.
    double angle = 0;            // degrees anticlockwise, text only
    QString text;                // one line of text
    PrintFont font;              // text only
    QColor color = Qt::black;    // text colour or pen colour
    BoxMode mode = BoxMode::Line;
    int drawStyle = 0;
    int drawWidth = 1;
    QImage picture;
};

} // namespace vako
