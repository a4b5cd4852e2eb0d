#pragma once
// The printer of the tests: draws nothing and keeps every drawing call with
// its page, position, font, colour and pen. Text is measured as the other
// back ends measure it, so that positions computed from text widths are
// those of a real printout.

#include "platform/print/PrintFonts.h"
#include "platform/print/PrinterBase.h"

#include <QList>
#include <QStringList>

namespace vako {

class RecordingPrinter : public PrinterBase {
public:
    // The printable page in portrait, in millimetres (A4 without margins by
    // default); landscape swaps width and height.
    // resolution: the pixels of the pixel scale mode.
    explicit RecordingPrinter(QSizeF portraitMm = QSizeF(210, 297),
                              int resolution = DefaultPrintResolution);

    const QList<PrintCall>& calls() const { return m_calls; }
    QList<PrintCall> callsOnPage(int page) const;
    QList<PrintCall> callsOfKind(PrintCallKind kind, int page = 0) const; // page 0: every page
    // Texts in the order printed; page 0: every page.
    QStringList texts(int page = 0) const;
    // The n-th (from 0) text call printing exactly this text, or nullptr.
    const PrintCall* findText(const QString& text, int occurrence = 0) const;
    // The first text call whose text contains the part, or nullptr.
    const PrintCall* findTextContaining(const QString& part) const;

    // Pages of the document: those drawn on (and any blank page between
    // them); a page break with nothing drawn after it counts no page.
    int pageCount() const { return drawnPages(); }
    int newPageCount() const { return m_newPages; }
    bool ended() const { return m_ended; }
    bool killed() const { return m_killed; }

    // One line per call ("p1 Text (10,15)-(40,19.6) Arial 11 bold #000000 'Titre'";
    // rotated text adds "angle=90"),
    // for test failure messages.
    QString dump() const;

protected:
    QSizeF pageSizeMm() const override;
    double dpiX() const override { return m_dpi; }
    double dpiY() const override { return m_dpi; }
    void applyOrientation(PrinterOrientation) override {}
    void output(const PrintCall& call) override { m_calls.append(call); }
    void outputNewPage() override { ++m_newPages; }
    void outputEnd() override { m_ended = true; }
    void outputKill() override { m_killed = true; }

private:
    QSizeF m_portrait;
    double m_dpi;
    QList<PrintCall> m_calls;
    int m_newPages = 0;
    bool m_ended = false;
    bool m_killed = false;
};

} // namespace vako
