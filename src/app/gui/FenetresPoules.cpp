/*
 * Opens the pool windows over the competition window's Classe6 and session pools, and lets judoka
 * windows reach the pool view and the table window through EcransPoules.
 */
#include "app/gui/FenetresPoules.h"

#include "app/gui/MDIForm1.h"
#include "competition/pools/Class10.h"
#include "competition/pools/Class9.h"
#include "competition/pools/gui/Form19.h"
#include "competition/pools/gui/Form24.h"
#include "competition/pools/gui/ImprimerFeuilles.h"
#include "platform/dialogs/Services.h"

namespace vako::gui {

namespace {
// The window W over the session's pool classes, brought forward when open.
template <class W>
void ouvreUneFois(MDIForm1& mdi)
{
    // An open W is only brought forward, so no second one is built.
    if (mdi.bringChildForward(W::staticMetaObject))
        return;
    mdi.showChild(new W(mdi.Classe6, mdi.Session.Poules, mdi.Session.Poules_Form));
}
} // namespace

void EcransPoules::Visualise_Poule(int pool)
{
    m_mdi.Poules_Form().Visualise_Poule(pool, false);
}

void EcransPoules::Modifie_Tableau(int table, int pool, int judoka)
{
    // Reuses the open Form24 when there is one, else opens a new one; either way it is then
    // narrowed to the given table, pool and judoka.
    auto* fenetre = static_cast<Form24*>(m_mdi.bringChildForward(Form24::staticMetaObject));
    if (!fenetre) {
        fenetre = new Form24(m_mdi.Classe6, m_mdi.Session.Poules, m_mdi.Session.Poules_Form);
        m_mdi.showChild(fenetre);
    }
    fenetre->Restreint(table, pool, judoka);
}

void ouvreNouvellePoule(MDIForm1& mdi)
{
    ouvreUneFois<Form19>(mdi);
}

void ouvreGestionTableaux(MDIForm1& mdi)
{
    // A window reduced to one judoka's table goes back to every table.
    if (auto* ouverte = static_cast<Form24*>(mdi.bringChildForward(Form24::staticMetaObject))) {
        if (ouverte->estRestreint())
            ouverte->Libere();
        return;
    }
    ouvreUneFois<Form24>(mdi);
}

void imprimeToutesLesFeuilles(MDIForm1& mdi)
{
    // Built on the stack, so it is destroyed when this function returns.
    ImprimerFeuilles fenetre(mdi.Classe6, mdi.Session.Poules);
    mdi.runModal(fenetre);
}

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
