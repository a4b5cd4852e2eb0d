#include "app/gui/FenetresJudokas.h"

#include "app/gui/MDIForm1.h"
#include "competition/entries/gui/Form15.h"
#include "competition/entries/gui/Form16.h"
#include "competition/entries/gui/Form17.h"
#include "competition/entries/gui/Importer_Judokas.h"

namespace vako::gui {

void ouvreNouveauJudoka(MDIForm1& mdi)
{
    mdi.Form15Window = mdi.showChildOnce<Form15>();
}

void ouvreImporterJudokas(MDIForm1& mdi)
{
    mdi.showChildOnce<Importer_Judokas>();
}

void ouvreModifierJudoka(MDIForm1& mdi)
{
    mdi.showChildOnce<Form17>();
}

void ouvreSupprimerJudoka(MDIForm1& mdi)
{
    mdi.showChildOnce<Form16>();
}

} // namespace vako::gui
