#pragma once
// The competition window's menu items of the tables and pools: "&Tableaux" ›
// "Nouveau", "Gestion" and "Paramètres", and "&Outils" › "Raz base de
// registres".

namespace vako::gui {

class MDIForm1;

void ouvreNouvellePoule(MDIForm1& mdi);      // Form19, once
void ouvreGestionTableaux(MDIForm1& mdi);    // Form24, once
void ouvreParametresPoules(MDIForm1& mdi);   // Form103, modal
void razBaseRegistres(MDIForm1& mdi);        // every pool parameter back to its default

} // namespace vako::gui
