#pragma once
// A status bar that shows a window's caption while one of its boxes has the
// focus, and nothing once the focus leaves it (the password dialogs).

class QStatusBar;
class QWidget;

namespace vako {

// Watches `box` for as long as it lives; the caption is read at each focus
// change, so a caption set after this call is the one shown.
void showCaptionWhileFocused(QWidget* box, QStatusBar* bar);

} // namespace vako
