#pragma once
// GestionTableaux: the rules of the window "Modification des tableaux",
// where the tables of an age category are browsed, printed, viewed,
// corrected, ranked and deleted. Every deletion runs in one transaction: a
// failure shows the engine's message and deletes nothing.

#include "competition/pools/TableScreenLines.h"

#include <functional>

namespace vako {

class Class8;
class Class9;
class CompetitionPools;
class Dialogs;

class GestionTableaux {
public:
    // vue: the pool view, nullptr when there is none.
    GestionTableaux(CompetitionPools& c6, Class8& poules, Class9* vue);
    virtual ~GestionTableaux() = default;

    // ---- Lists ---------------------------------------------------------------------
    QList<LigneListe> Tableaux(int cata, bool sexe);
    // The pools of the table that have members.
    QList<LigneListe> Poules(int table);
    QList<LigneListe> Membres(int table, int pool);

    // "Visualisation automatique des poules", kept in the registry (true
    // when never set).
    static bool Visualisation_Auto();
    static void Visualisation_Auto_Sauv(bool valeur);

    // ---- Actions -------------------------------------------------------------------
    // The pool in the pool view; in rank entry mode with `classement`.
    void Visualise(int pool, bool classement);
    // "Imprimer": the sheets of the table.
    void Imprime(int table);
    // "Purger": every pool without members, then every table without pools.
    void Purger();

    // "Ajouter Judoka": when the pool has room for one more (its size class),
    // `choisit` gives the judoka (-1 or 0: none); he goes after the pool's
    // highest position unless he is already a member. True when added.
    bool Ajoute_Judoka(int pool, const std::function<int()>& choisit);

    // What a window reloads after a deletion.
    enum class Recharge { Rien, Membres, Poules, Tableaux };
    // "Supprimer Judoka": after the question, the judoka leaves the pool,
    // then empty pools and pool-less tables are purged. The member list is
    // reloaded while the pool keeps members, the pool list when the pool is
    // gone from a table that keeps others, the table list when the table is
    // gone.
    Recharge Supprime_Judoka(int table, int pool, int judoka);
    // "Supprimer S-tableau": after the question, the members leave one by
    // one under a progress window, then the purges.
    Recharge Supprime_Poule(int pool);
    // "Supprimer Tableau": after the question, its pools are emptied and
    // purged one after the other under a progress window. A pass that
    // removes no pool stops the deletion and cancels it.
    Recharge Supprime_Tableau(int table);

protected:
    // Deletes every pool without members, then every table without pools;
    // throws dao::DaoError.
    virtual void purge();

private:
    Dialogs& ui() const;
    // Deletes the membership rows one by one; throws dao::DaoError.
    void videPoule(const QList<int>& lignes, const std::function<void()>& avance);
    bool tableauExiste(int table);

    CompetitionPools& m_c6;
    Class8& m_poules;
    Class9* m_vue;
};

} // namespace vako
