/*
 * Each function opens one judoka window as a child of the competition window through
 * showChildOnce.
 */
#include "app/gui/FenetresJudokas.h"

#include "app/gui/MDIForm1.h"
#include "competition/entries/gui/Form15.h"
#include "competition/entries/gui/Form16.h"
#include "competition/entries/gui/Form17.h"
#include "competition/entries/gui/Form27.h"
#include "competition/entries/gui/Form34.h"
#include "competition/entries/gui/Form39.h"
#include "competition/entries/gui/Form65.h"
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

void ouvreValiderPresence(MDIForm1& mdi)
{
    // Checked first so that an open Form65 is only brought forward and its signal is not connected
    // a second time.
    if (mdi.bringChildForward(Form65::staticMetaObject))
        return;
    Form65* w = mdi.showChildOnce<Form65>();
    // Each presenceEnCours from the window sets Valider_Presence; mdi is the connection's context
    // object.
    QObject::connect(w, &Form65::presenceEnCours, &mdi, [&mdi](bool enCours) { mdi.Valider_Presence = enCours; });
}

void ouvreListeCataParClubs(MDIForm1& mdi)
{
    mdi.showChildOnce<Form27>();
}

void ouvreListeCataParPoids(MDIForm1& mdi)
{
    mdi.showChildOnce<Form34>();
}

void ouvreListeParClub(MDIForm1& mdi)
{
    mdi.showChildOnce<Form39>();
}

} // namespace vako::gui
