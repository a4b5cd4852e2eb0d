#pragma once
// Class6: access to the open competition database. One instance lives as
// long as the program (the competition session's Classe6). It keeps every
// operation of the competition database under its name, each forwarding to
// the class of its subject; the layers below receive the part of it that
// stands at their level: CompetitionFile (the file, reference data,
// geography), CompetitionEntries (the judokas), CompetitionPools (tables and
// pools). Here stand the operations that span several subjects.

#include "competition/pools/CompetitionPools.h"

namespace vako {

class Class6 : public CompetitionPools {
public:
    using CompetitionPools::CompetitionPools;

    // ---- Bulk deletions (menu "&Outils") -----------------------------------
    void Supprime_Tous_Les_Sportifs();
    // The menu items: confirmation with ConfimSuppression, then the deletion
    // and its message.
    void Menu_Supprimer_Tous_Les_Sportifs();
    void Menu_Supprimer_Toutes_Les_Poules();
};

} // namespace vako
