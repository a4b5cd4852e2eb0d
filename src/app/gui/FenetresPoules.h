#pragma once
// The competition window's menu items of the tables and pools: "&Tableaux" ›
// "Nouveau", "Gestion", "Imprimer toutes les feuilles" and "Paramètres", and "&Outils" › "Raz base de
// registres".

#include "competition/entries/PoolScreens.h"

namespace vako::gui {

class MDIForm1;

// The pool screens the judoka windows open: the competition window's pool
// view and its table management window.
class EcransPoules : public PoolScreens {
public:
    explicit EcransPoules(MDIForm1& mdi) : m_mdi(mdi) {}
    void Visualise_Poule(int pool) override;
    void Modifie_Tableau(int table, int pool, int judoka) override;

private:
    MDIForm1& m_mdi;
};

void ouvreNouvellePoule(MDIForm1& mdi);      // Form19, once
void ouvreGestionTableaux(MDIForm1& mdi);    // Form24, once
void ouvreParametresPoules(MDIForm1& mdi);   // Form103, modal
void imprimeToutesLesFeuilles(MDIForm1& mdi); // "Imprimer toutes les feuilles", modal
void razBaseRegistres(MDIForm1& mdi);        // every pool parameter back to its default

} // namespace vako::gui
