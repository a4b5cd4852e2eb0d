#pragma once
// Opening of the reference-data, club and password windows from the
// competition window's menus "&Catégories", "&Clubs" and "&Fichier".

namespace vako::gui {

class MDIForm1;

void ouvreAnnees(MDIForm1& mdi);            // Form98, modal
void ouvreCategoriesAge(MDIForm1& mdi);     // Form99, modal
void ouvreCategoriesPoids(MDIForm1& mdi);   // Form101, modal
void ouvreGestionClubs(MDIForm1& mdi);      // Form2, child window, opened once
void changeMotDePasse(MDIForm1& mdi);       // frmLogin1, then the change

} // namespace vako::gui
