/*
 * Implements the operations of the competition database that span several subjects: bulk deletion
 * of the judokas and of the pools, each behind a confirmation, the club scores, and the pool
 * queries that the judoka layer reads. The constructor registers this object as its own
 * PoolQueries, so the judoka lists reach the pool layer through the overrides at the end of the
 * file, each of which forwards to CompetitionPools.
 */
#include "competition/session/Class6.h"

#include "common/EngineErrors.h"
#include "competition/pools/PoolSheetGrid.h"
#include "competition/scoring/ClubScores.h"
#include "platform/db/Database.h"

namespace vako {

Class6::Class6(Services& services, CompetitionWindow* window) : CompetitionPools(services, window)
{
    setPoolQueries(this);
}

// ---- Bulk deletions --------------------------------------------------------

void Class6::Supprime_Tous_Les_Sportifs()
{
    // The commit comes only after both deletions, so a throw from either one skips it.
    dao::Transaction tr(db());
    // The condition 1 matches every row.
    db().execute(QStringLiteral("DELETE FROM Judokas Where 1"));
    Supprime_Tous_Les_Tableaux();
    tr.commit();
}

void Class6::Menu_Supprimer_Tous_Les_Sportifs()
{
    Dialogs& ui = services().dialogs;
    if (!ui.confirmDeletion(QStringLiteral("Confirmation de suppression de tous les sportifs"),
                            QStringLiteral("Vous allez supprimer tous les judokas du fichier compétition de façon définitive !")))
        return;
    // Only dao::DaoError is caught and reported; the success message appears only when the
    // deletion has returned.
    try {
        Supprime_Tous_Les_Sportifs();
        ui.inform(QStringLiteral("Judokas et Tableaux supprimés"));
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
    }
}

void Class6::Menu_Supprimer_Toutes_Les_Poules()
{
    Dialogs& ui = services().dialogs;
    if (!ui.confirmDeletion(QStringLiteral("Confirmation de suppression de toutes les poules"),
                            QStringLiteral("Vous allez supprimer toutes les poules du fichier compétition de façon définitive !")))
        return;
    try {
        // Only the tables go; the judokas stay in the file.
        Supprime_Tous_Les_Tableaux();
        ui.inform(QStringLiteral("Tableaux supprimés"));
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
    }
}

// ---- Club scores -------------------------------------------------------------

TextRows Class6::Calcule_Pts_Clubs()
{
    // Form23 runs the same computation; Nb_Clubs is handed on to ClubScores.
    return ClubScores(*this, services(), Nb_Clubs).Calcule_Pts_Clubs();
}

// ---- PoolQueries ---------------------------------------------------------------

TextRows Class6::Lst_Judoka_Pour_Crea_Poule(int cata, bool sexe, int poids, bool inclure_deja_places, bool tous)
{
    // The qualified call reaches the CompetitionPools version directly, so the override cannot
    // call itself.
    return CompetitionPools::Lst_Judoka_Pour_Crea_Poule(cata, sexe, poids, inclure_deja_places, tous);
}
TextRows Class6::Cherche_Judokas_Deja_ds_Tab(int judoka, bool detail)
{
    return CompetitionPools::Cherche_Judokas_Deja_ds_Tab(judoka, detail);
}
TextRow Class6::Cherche_STab_proprietes(int pool) { return CompetitionPools::Cherche_STab_proprietes(pool); }
TextRow Class6::Cherche_Tab(int table) { return CompetitionPools::Cherche_Tab(table); }
// vako::Type_Tableau names the free function; an unqualified call would reach this member and
// recurse.
QString Class6::Type_Tableau(int type) { return vako::Type_Tableau(type); }

} // namespace vako
