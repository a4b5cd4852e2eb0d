#pragma once
// Opening of the judoka windows from the competition window's "&Judokas"
// menu: each window is opened once; asking for it again brings it forward.

namespace vako::gui {

class MDIForm1;

void ouvreNouveauJudoka(MDIForm1& mdi);     // Form15, kept in Form15Window
void ouvreImporterJudokas(MDIForm1& mdi);   // Importer_Judokas
void ouvreModifierJudoka(MDIForm1& mdi);    // Form17
void ouvreSupprimerJudoka(MDIForm1& mdi);   // Form16
void ouvreValiderPresence(MDIForm1& mdi);   // Form65; keeps Valider_Presence up to date
void ouvreListeCataParClubs(MDIForm1& mdi); // Form27
void ouvreListeCataParPoids(MDIForm1& mdi); // Form34
void ouvreListeParClub(MDIForm1& mdi);      // Form39

} // namespace vako::gui
