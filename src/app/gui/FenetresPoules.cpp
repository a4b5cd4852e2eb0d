#include "app/gui/FenetresPoules.h"

#include "app/gui/MDIForm1.h"
#include "competition/pools/Class10.h"

namespace vako::gui {

void ouvreParametresPoules(MDIForm1& mdi)
{
    mdi.Session.Regedit().Parametre_Creation();
}

void razBaseRegistres(MDIForm1&)
{
    Class10::ResetRegistreCompetition();
}

} // namespace vako::gui
