#pragma once
// Lists refilled when the focus comes to them, so that they show what other
// windows added meanwhile.

class QEvent;

namespace vako::gui {

// True for the focus coming to a control from elsewhere. The focus coming
// back from the control's own open list (its popup) is not a new visit:
// refilling the items then would drop the line the user is choosing with
// the mouse or with the arrows and Enter.
bool focusVenuDAilleurs(const QEvent* event);

} // namespace vako::gui
