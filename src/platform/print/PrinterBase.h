#pragma once
// What every printer back end shares: orientation, scale and units, font,
// colour, pen and current position, text measure, and the translation of
// each drawing operation into a PrintCall in millimetres. A back end only
// says how big its printable page is, which device measures text, and what
// it does with each call and page.
//
// Units: scale mode 1 twips (the starting mode), 2 points, 3 device pixels,
// 4 characters (120 by 240 twips), 5 inches, 6 millimetres, 7 centimetres,
// 0 user units set by scale(). Positions are from the top left corner of the
// printable page. The starting font is Arial 10 points, black.
// Once the document is ended or abandoned, further calls draw nothing.
// Page breaks reach the back end only when something is drawn after them,
// each page then beginning in the orientation in force.

#include "platform/print/PrintCall.h"
#include "platform/print/Printer.h"

#include <QList>
#include <QSizeF>

namespace vako {

class PrinterBase : public Printer {
public:
    void setOrientation(PrinterOrientation o) override;
    PrinterOrientation orientation() const override { return m_orientation; }

    void setScaleMode(int mode) override;
    int scaleMode() const { return m_mode; }
    void scale(double left, double top, double right, double bottom) override;
    double scaleWidth() const override;
    double scaleHeight() const override;

    void setFontName(const QString& name) override { m_font.name = name; }
    void setFontSize(double points) override;
    void setFontBold(bool on) override { m_font.bold = on; }
    void setFontItalic(bool on) override { m_font.italic = on; }
    void setFontUnderline(bool on) override { m_font.underline = on; }
    void setFontStrikethru(bool on) override { m_font.strikethru = on; }
    void setForeColor(const QColor& c) override { m_color = c; }
    QString fontName() const override { return m_font.name; }
    double fontSize() const override { return m_font.size; }
    bool fontBold() const override { return m_font.bold; }
    const PrintFont& font() const { return m_font; }
    QColor foreColor() const { return m_color; }

    double currentX() const override;
    double currentY() const override;
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;
    void print(const QString& text, bool newLine = true) override;
    void printRotated(const QString& text, double angle) override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;

    void line(double x1, double y1, double x2, double y2,
              const QColor& color = Qt::black, BoxMode mode = BoxMode::Line) override;
    void circle(double x, double y, double radius, const QColor& color = Qt::black) override;
    void setDrawStyle(int style) override { m_drawStyle = style; }
    void setDrawWidth(int width) override { m_drawWidth = width < 1 ? 1 : width; }
    void paintPicture(const QImage& picture, double left, double top,
                      double width, double height) override;

    int page() const override { return m_page; }
    void newPage() override;
    void endDoc() override;
    void killDoc() override;

    // The document was ended or abandoned.
    bool isClosed() const { return m_closed; }
    // Pages that received a drawing (or lie before one): the pages of the
    // document.
    int drawnPages() const { return int(m_pageOrientations.size()); }
    // Orientation in which a drawn page (1-based) began.
    PrinterOrientation pageOrientation(int page) const;
    // Printable page in millimetres, in the current orientation.
    QSizeF printableSizeMm() const { return pageSizeMm(); }

protected:
    PrinterBase();

    // Hands a call to the back end, first beginning the pages broken before it.
    void draw(const PrintCall& call);

    virtual QSizeF pageSizeMm() const = 0;
    // Resolution of the device, for the pixel scale mode.
    virtual double dpiX() const = 0;
    virtual double dpiY() const = 0;
    virtual void applyOrientation(PrinterOrientation o) = 0;
    virtual void output(const PrintCall& call) = 0;
    virtual void outputNewPage() = 0;
    virtual void outputEnd() = 0;
    virtual void outputKill() = 0;

private:
    double mmPerUnitX() const;
    double mmPerUnitY() const;
    double toMmX(double x) const { return (x - m_left) * mmPerUnitX(); }
    double toMmY(double y) const { return (y - m_top) * mmPerUnitY(); }
    PrintCall newCall(PrintCallKind kind) const;
    PrintCall textCall(const QString& line, double widthMm, double heightMm) const;
    void printLine(const QString& line, bool newLine);

    PrinterOrientation m_orientation = PrinterOrientation::Portrait;
    int m_mode = 1;
    double m_left = 0, m_top = 0, m_width = 1, m_height = 1;   // user units (mode 0)
    double m_xMm = 0, m_yMm = 0;
    PrintFont m_font;
    QColor m_color = Qt::black;
    int m_drawStyle = 0;
    int m_drawWidth = 1;
    int m_page = 1;
    QList<PrinterOrientation> m_pageOrientations;  // of the pages begun on the back end
    bool m_closed = false;
};

} // namespace vako
