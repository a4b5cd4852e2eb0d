/*
 * Tells a real focus arrival from the focus returning from a control's own popup.
 */
#include "competition/db/gui/RechargeAuFocus.h"

#include <QFocusEvent>

namespace vako::gui {

bool focusVenuDAilleurs(const QEvent* event)
{
    return event->type() == QEvent::FocusIn
        && static_cast<const QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
}

} // namespace vako::gui
