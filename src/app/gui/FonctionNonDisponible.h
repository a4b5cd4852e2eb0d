#pragma once
// What a menu item or hot-spot whose window is not built yet does: it says
// so, rather than doing nothing.

#include "platform/dialogs/Dialogs.h"

namespace vako::gui {

inline void fonctionNonDisponible(Dialogs& dialogs)
{
    dialogs.inform(QStringLiteral("Fonction non disponible"), MsgIcon::Information);
}

} // namespace vako::gui
