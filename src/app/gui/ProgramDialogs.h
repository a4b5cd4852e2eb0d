#pragma once
// The program's own dialogs and progress windows, handed to the Qt dialogs.

namespace vako::gui {

// Settings key of the folder where a file was chosen last.
inline const char* const LastFolderKey = "DERNIER_DOSSIER";

// Installs every program dialog and progress window, the program's title
// for message boxes shown without one, and the keeping of the last folder
// of the file dialogs in the settings file, in the Qt dialogs; run once at
// start-up, before the first window.
void installProgramDialogs();

} // namespace vako::gui
