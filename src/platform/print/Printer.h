#pragma once
// The printer object the program draws on: positioned text and simple
// graphics, one page at a time, in user units set by scale(). The Qt back
// end draws on the system printer, a PDF file or a preview; the recording
// back end keeps every call for tests.
//
// Coordinates: after setScaleMode(6) the units are millimetres from the top
// left corner of the printable page; scale() sets a user system instead
// (origin and extent, like the scale operation of the original printer).

#include <QColor>
#include <QImage>
#include <QString>

namespace vako {

enum class PrinterOrientation { Portrait = 1, Landscape = 2 };
enum class BoxMode { Line, Box, FilledBox };

// The error number a cancelled printer dialog is reported with.
constexpr int PrinterCancelError = 32755;

class Printer {
public:
    virtual ~Printer() = default;

    // Orientation: set before anything is drawn on a page. A page keeps the
    // orientation in force when it began, so that it may change at a page
    // break (one document of portrait and landscape pages).
    virtual void setOrientation(PrinterOrientation o) = 0;
    virtual PrinterOrientation orientation() const = 0;

    // Units.
    virtual void setScaleMode(int mode) = 0;   // 6 = millimetres
    virtual void scale(double left, double top, double right, double bottom) = 0;
    virtual double scaleWidth() const = 0;     // printable width in current units
    virtual double scaleHeight() const = 0;    // printable height in current units

    // Font and colour, each in force until changed.
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool on) = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual void setFontUnderline(bool on) = 0;
    virtual void setFontStrikethru(bool on) = 0;
    virtual void setForeColor(const QColor& c) = 0;
    virtual QString fontName() const = 0;
    virtual double fontSize() const = 0;
    virtual bool fontBold() const = 0;

    // Text at the current position. print() writes the text at
    // (currentX, currentY); with newLine the position then goes back to the
    // left edge one line lower, else it stays after the text on the same line.
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    virtual void print(const QString& text, bool newLine = true) = 0;
    // One line of text turned by `angle` degrees anticlockwise (90: reading
    // upwards) around the current position, which is the text's own top
    // left corner; the position does not move.
    virtual void printRotated(const QString& text, double angle) = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text) const = 0;

    // Graphics.
    virtual void line(double x1, double y1, double x2, double y2,
                      const QColor& color = Qt::black, BoxMode mode = BoxMode::Line) = 0;
    virtual void circle(double x, double y, double radius, const QColor& color = Qt::black) = 0;
    virtual void setDrawStyle(int style) = 0;  // 0 solid, 1 dash, 2 dot
    virtual void setDrawWidth(int width) = 0;  // 1 = thinnest; n > 1: n dots of 1/300 inch
    virtual void paintPicture(const QImage& picture, double left, double top,
                              double width, double height) = 0;

    // Pages.
    virtual int page() const = 0;              // 1-based number of the current page
    // Starts a new page. The page reaches the device only when something
    // is drawn on it: a break followed by the end of the document adds no
    // page.
    virtual void newPage() = 0;
    virtual void endDoc() = 0;                 // sends the document
    virtual void killDoc() = 0;                // abandons it

    // Why the document could not be started or written; empty when all went well.
    virtual QString lastError() const { return QString(); }
};

} // namespace vako
