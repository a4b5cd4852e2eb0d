#pragma once
// The program's own dialogs and progress windows, handed to the Qt dialogs.

namespace vako::gui {

// Installs every program dialog and progress window, and the program's
// title for message boxes shown without one, in the Qt dialogs; run once at
// start-up, before the first window.
void installProgramDialogs();

} // namespace vako::gui
