#include "app/gui/FenetresPoules.h"

#include "app/gui/MDIForm1.h"
#include "competition/pools/Class10.h"
#include "platform/dialogs/Services.h"

namespace vako::gui {

void ouvreParametresPoules(MDIForm1& mdi)
{
    mdi.Session.Regedit().Parametre_Creation();
}

void razBaseRegistres(MDIForm1& mdi)
{
    // Every pool parameter is lost: ask first.
    if (!mdi.services().dialogs.askYesNo(QStringLiteral("Remettre les paramètres des poules à leurs valeurs par défaut ?")))
        return;
    Class10::ResetRegistreCompetition();
}

} // namespace vako::gui
