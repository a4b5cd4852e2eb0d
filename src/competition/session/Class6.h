#pragma once
// Class6: access to the open competition database. One instance lives as
// long as the program (the competition session's Classe6). It keeps every
// operation of the competition database under its name, each forwarding to
// the class of its subject; the layers below receive the part of it that
// stands at their level: CompetitionFile (the file, reference data,
// geography), CompetitionEntries (the judokas), CompetitionPools (tables and
// pools). Here stand the operations that span several subjects, the club
// scores (ClubScores), and what the judoka lists read of the pools
// (PoolQueries, handed down to the judoka layer).

#include "competition/entries/PoolQueries.h"
#include "competition/pools/CompetitionPools.h"

namespace vako {

class Class6 : public CompetitionPools, public PoolQueries {
public:
    explicit Class6(Services& services, CompetitionWindow* window = nullptr);

    // ---- Bulk deletions (menu "&Outils") -----------------------------------
    void Supprime_Tous_Les_Sportifs();
    // The menu items: confirmation with ConfimSuppression, then the deletion
    // and its message.
    void Menu_Supprimer_Tous_Les_Sportifs();
    void Menu_Supprimer_Toutes_Les_Poules();

    // ---- Club scores (ClubScores.h) -------------------------------------------
    // The present clubs best first as (C_ID, C_Nom, score); sets Nb_Clubs.
    TextRows Calcule_Pts_Clubs();

    // ---- PoolQueries, forwarded to the pool layer -----------------------------
    using CompetitionPools::Cherche_Judokas_Deja_ds_Tab;
    TextRows Lst_Judoka_Pour_Crea_Poule(int cata, bool sexe, int poids, bool inclure_deja_places,
                                        bool tous) override;
    TextRows Cherche_Judokas_Deja_ds_Tab(int judoka, bool detail) override;
    TextRow Cherche_STab_proprietes(int pool) override;
    TextRow Cherche_Tab(int table) override;
    QString Type_Tableau(int type) override;
};

} // namespace vako
