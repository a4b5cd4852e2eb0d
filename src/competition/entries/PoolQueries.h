#pragma once
// What the judoka lists read of the tables and pools. The pool layer sits
// above the judokas, so the lists reach it through this interface, which
// the competition facade implements; a window finds it through
// CompetitionEntries::poolQueries() (nullptr while none is set).

#include "competition/db/TextRows.h"

#include <QString>

namespace vako {

class PoolQueries {
public:
    virtual ~PoolQueries() = default;
    // Candidates of a pool creation: eleven-field judoka rows grouped by
    // weight category, club name, surname (poids -2: every weight category).
    virtual TextRows Lst_Judoka_Pour_Crea_Poule(int cata, bool sexe, int poids, bool inclure_deja_places,
                                                bool tous) = 0;
    // detail true: row 1 holds the number m of the judoka's member rows,
    // then m rows (pool, table of the pool, rank).
    virtual TextRows Cherche_Judokas_Deja_ds_Tab(int judoka, bool detail) = 0;
    // STAB_ID, STAB_Tableau, STAB_Type.
    virtual TextRow Cherche_STab_proprietes(int pool) = 0;
    // TAB_ID, TAB_Cata, TAB_Sexe, TAB_Catp.
    virtual TextRow Cherche_Tab(int table) = 0;
    // Label of a pool type on the sheets and screens.
    virtual QString Type_Tableau(int type) = 0;
};

} // namespace vako
