#pragma once
// Runs an action of a judoka window; an unexpected failure is reported as
// "Une erreur s'est produite." instead of escaping through the event loop.

#include "platform/dialogs/Dialogs.h"

#include <exception>

namespace vako::gui {

template <class Action>
void sansErreurInattendue(Dialogs& ui, Action&& action)
{
    try {
        action();
    } catch (const std::exception&) {
        ui.inform(QStringLiteral("Une erreur s'est produite."), MsgIcon::Critical);
    }
}

} // namespace vako::gui
