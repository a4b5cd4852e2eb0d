#pragma once
// The printer dialog of the program, the printer set-up kept for the run,
// the system's default printer and the print preview: each hands the logic
// a printer ready to draw on.

#include "platform/gui/QtPrinter.h"

#include <memory>

class QPrinter;
class QWidget;

namespace vako {

class PrinterChooser {
public:
    // Shows the printer dialog; the chosen printer, or nullptr when the user
    // cancelled (the logic reports it as PrinterCancelError). The dialog
    // flags of the original set-up dialog have no counterpart here.
    static std::shared_ptr<QtPrinter> choose(QWidget* parent, int flags = 64);

    // Shows the printer dialog to choose the printer of the run, starting
    // from `current` when there is one; the set-up chosen, or nullptr when
    // the user cancelled.
    static std::unique_ptr<QPrinter> setUp(QWidget* parent, const QPrinter* current = nullptr);

    // A new document on the printer of a set-up (same printer or file, page,
    // colour, copies).
    static std::shared_ptr<QtPrinter> printerLike(const QPrinter& setup);

    // A new document on the system's default printer; nullptr when the
    // machine has no printer.
    static std::shared_ptr<QtPrinter> systemDefault();

    // A printer on the default printer whose document, when it ends, is
    // shown in a print preview window (from which the user may print it).
    static std::shared_ptr<QtPrinter> preview(QWidget* parent);

    // Copies the choices of one printer set-up to another printer.
    static void copySetUp(const QPrinter& from, QPrinter& to);
};

} // namespace vako
