#pragma once
// Shows a window opened from a child window of the competition window as
// another child window of it (deleted when closed); outside the competition
// window (tests) as a window of its own.

class QWidget;

namespace vako::gui {

void montreFenetreFille(QWidget* depuis, QWidget* fenetre);

} // namespace vako::gui
