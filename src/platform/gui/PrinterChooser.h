#pragma once
// The printer dialog of the program, and the print preview: each hands the
// logic a printer ready to draw on.

#include "platform/print/Printer.h"

#include <memory>

class QWidget;

namespace vako {

class PrinterChooser {
public:
    // Shows the printer dialog; the chosen printer, or nullptr when the user
    // cancelled (the logic reports it as PrinterCancelError). The dialog
    // flags of the original set-up dialog have no counterpart here.
    static std::shared_ptr<Printer> choose(QWidget* parent, int flags = 64);

    // A printer on the default printer whose document, when it ends, is
    // shown in a print preview window (from which the user may print it).
    static std::shared_ptr<Printer> preview(QWidget* parent);
};

} // namespace vako
