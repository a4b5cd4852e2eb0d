/*
 * Opens the reference-data windows over Classe6: Form98, Form99 and Form101 modally, Form2 as a
 * child, and the password change through Classe6.
 */
#include "app/gui/FenetresReferences.h"

#include "app/gui/MDIForm1.h"
#include "competition/db/gui/Form101.h"
#include "competition/db/gui/Form2.h"
#include "competition/db/gui/Form98.h"
#include "competition/db/gui/Form99.h"

namespace vako::gui {

namespace {
template <class Fenetre>
void modale(MDIForm1& mdi)
{
    // A fresh window for each call, on the stack with mdi as parent, destroyed when modale
    // returns.
    Fenetre fenetre(mdi.Classe6, &mdi);
    mdi.runModal(fenetre);
}
} // namespace

void ouvreAnnees(MDIForm1& mdi)
{
    modale<Form98>(mdi);
}

void ouvreCategoriesAge(MDIForm1& mdi)
{
    modale<Form99>(mdi);
}

void ouvreCategoriesPoids(MDIForm1& mdi)
{
    modale<Form101>(mdi);
}

void ouvreGestionClubs(MDIForm1& mdi)
{
    mdi.showChildOnce<Form2>();
}

void changeMotDePasse(MDIForm1& mdi)
{
    mdi.Classe6.Menu_Changer_Mot_De_Passe();
}

} // namespace vako::gui
