#pragma once
// Runs a window action and reports an engine failure to the user instead of
// letting it escape through the event loop.

#include "platform/db/DaoError.h"
#include "platform/dialogs/Dialogs.h"

namespace vako::gui {

template <class Action>
void sansErreurMoteur(Dialogs& ui, Action&& action)
{
    try {
        action();
    } catch (const dao::DaoError& e) {
        ui.message(QStringLiteral("Erreur n°%1\n%2").arg(e.number()).arg(e.description()), MsgIcon::Critical,
                   MsgButtons::Ok, QStringLiteral("Erreur"));
    }
}

} // namespace vako::gui
