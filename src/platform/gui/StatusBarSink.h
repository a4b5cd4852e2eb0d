#pragma once
// A window's status bar as a place where the status line is shown.

class QStatusBar;

namespace vako {

class Dialogs;

// When `dialogs` are the Qt dialogs, every status text is shown in `bar`
// as well, for as long as the bar lives. Other dialogs (the tests' scripted
// ones) keep the texts themselves.
void showStatusIn(Dialogs& dialogs, QStatusBar* bar);

} // namespace vako
