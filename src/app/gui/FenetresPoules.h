#pragma once
// The competition window's menu items of the pool parameters: "&Tableaux" ›
// "Paramètres" and "&Outils" › "Raz base de registres".

namespace vako::gui {

class MDIForm1;

void ouvreParametresPoules(MDIForm1& mdi);   // Form103, modal
void razBaseRegistres(MDIForm1& mdi);        // every pool parameter back to its default

} // namespace vako::gui
