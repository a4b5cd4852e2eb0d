#pragma once
// The program dialogs and progress windows that the logic reaches by name.

namespace vako::gui {

// Registers every program dialog and progress window with QtDialogs; run
// once, at the first use of the Qt dialogs.
void registerProgramDialogs();

} // namespace vako::gui
