// Rules of the management of tables: lists, views, additions and deletions.
#include "competition/pools/TableManagement.h"

#include "app/ProgramFolders.h"
#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "competition/pools/Class8.h"
#include "competition/pools/Class9.h"
#include "competition/pools/CompetitionPools.h"
#include "competition/pools/PoolStore.h"
#include "platform/db/Recordset.h"
#include "settings/PoolDisplaySetting.h"

namespace vako {

// m_vue may be nullptr, which is why Visualise tests it before every use.
GestionTableaux::GestionTableaux(CompetitionPools& c6, Class8& poules, Class9* vue)
    : m_c6(c6), m_poules(poules), m_vue(vue)
{
}

Dialogs& GestionTableaux::ui() const { return m_c6.services().dialogs; }

// ---- Lists ----------------------------------------------------------------------------

QList<LigneListe> GestionTableaux::Tableaux(int cata, bool sexe) { return Lignes_Tableaux(m_c6, cata, sexe); }

QList<LigneListe> GestionTableaux::Poules(int table)
{
    // true leaves out the pools whose member count is 0, so a pool that has just been emptied
    // drops off the list.
    return Lignes_Poules(m_c6.Cherche_STab_ds_Tab(table), true);
}

QList<LigneListe> GestionTableaux::Membres(int table, int pool)
{
    return Lignes_Membres(m_c6.Cherche_Judokas_ds_STab(table, pool));
}

bool GestionTableaux::Visualisation_Auto() { return Visualise_poules_auto(ProgramFolders::settingsFile()); }

void GestionTableaux::Visualisation_Auto_Sauv(bool valeur)
{
    Visualise_poules_auto_Sauv(valeur, ProgramFolders::settingsFile());
}

// ---- Actions ----------------------------------------------------------------------------

void GestionTableaux::Visualise(int pool, bool classement)
{
    // A negative pool, meaning nothing is selected, or a missing view does nothing.
    if (pool < 0 || !m_vue)
        return;
    m_vue->Visualise_Poule(pool, classement);
}

void GestionTableaux::Imprime(int table)
{
    // The id is narrowed to qint16 for Impr_Tableau. A negative table prints nothing.
    if (table >= 0)
        m_poules.Impr_Tableau(qint16(table));
}

// The order matters: pools without members go first, so a table whose last pool has just been
// removed is pool-less when the second call runs. Example: a table whose only pool was emptied
// loses the pool, then itself, in one purge.
void GestionTableaux::purge()
{
    m_c6.poolStore().Supprime_STableau_Sans_Judokas();
    m_c6.poolStore().Supprime_Tableau_Sans_Stab();
}

void GestionTableaux::Purger()
{
    // The commit is only reached when both purges succeed; on a DaoError the engine's message is
    // shown instead.
    try {
        dao::Transaction transaction(m_c6.db());
        purge();
        transaction.commit();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui(), e);
    }
}

bool GestionTableaux::Ajoute_Judoka(int pool, const std::function<int()>& choisit)
{
    if (pool < 0)
        return false;
    // The test below compares m_c6.Nb_Judokas with m_poules.NB_Max_J_Ds_Tab as they stand after
    // these two calls for this pool. Equality already counts as full: with a maximum of 5 and 5
    // members, nothing is added.
    m_poules.Type_Tableau_ID(pool);
    m_c6.Cherche_STab(pool);
    if (m_c6.Nb_Judokas >= m_poules.NB_Max_J_Ds_Tab) {
        ui().inform(QStringLiteral("Le nombre maximum de judokas est atteind."), MsgIcon::Exclamation);
        return false;
    }
    // The judoka is only asked for once there is room. A result of 0 or below means none was
    // chosen.
    const int judoka = choisit();
    if (judoka <= 0)
        return false;
    if (m_c6.Cherche_Judokas_Deja_ds_Tab_Precis(judoka, pool)) {
        ui().inform(QStringLiteral("Le judoka pas été enregistré dans la poule car il y est déjà !"),
                    MsgIcon::Exclamation);
        return false;
    }
    // Twice in one table he would fight twice and score twice.
    const QString table = col(m_c6.Cherche_STab_proprietes(pool), 2);
    const TextRows places = m_c6.Cherche_Judokas_Deja_ds_Tab(judoka, true);
    for (qsizetype i = 1; i < places.size(); ++i) {
        if (col(places.at(i), 2) != table)
            continue;
        ui().inform(QStringLiteral("Le judoka n'a pas été enregistré dans la poule : il est déjà dans la poule n° %1 "
                                   "de ce tableau.\nRetirez-le de cette poule avant de le placer dans une autre.")
                        .arg(col(places.at(i), 1)),
                    MsgIcon::Exclamation);
        return false;
    }
    int position = 0;
    try {
        // The new member goes one past the pool's highest position: highest 3 gives 4. A read
        // error is reported and nothing is added.
        position = m_c6.poolStore().Derniere_Position(pool) + 1;
    } catch (const dao::DaoError& e) {
        reportEngineError(ui(), e);
        return false;
    }
    if (!m_c6.Enregistre_Judoka_ds_STableau(pool, position, judoka)) {
        ui().inform(QStringLiteral("Le judoka pas été enregistré dans la poule !"), MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool GestionTableaux::tableauExiste(int table)
{
    // A table exists while column 1 of its row is not empty.
    return !col(m_c6.Cherche_Tab(table), 1).isEmpty();
}

namespace {

// Rows read for a deletion: an engine error is thrown so that the deletion
// is cancelled rather than carried on over what could not be read.
QList<int> ids(dao::Database& db, const QString& sql, int param)
{
    // Returns column 0 of each row, and an empty list when there are no rows. A read error
    // propagates as an exception.
    QList<int> found;
    for (auto rs = db.openRecordset(sql, {param}); !rs->eof(); rs->moveNext())
        found << rs->value(0).toInt();
    return found;
}

QList<int> lignesDePoule(dao::Database& db, int pool)
{
    // Ordered by JTAB_Indice then JTAB_ID, so the members are deleted from the top of the pool's
    // list.
    return ids(db, QStringLiteral("SELECT JTAB_ID FROM Judoka_ds_Stab WHERE JTAB_Stableau = ? ORDER BY JTAB_Indice, JTAB_ID"),
               pool);
}

QList<int> poulesDuTableau(dao::Database& db, int table)
{
    // Ascending STAB_ID, so Supprime_Tableau empties the lowest-numbered pool first.
    return ids(db, QStringLiteral("SELECT STAB_ID FROM SousTableaux WHERE STAB_Tableau = ? ORDER BY STAB_ID"), table);
}

} // namespace

void GestionTableaux::videPoule(const QList<int>& lignes, const std::function<void()>& avance)
{
    // Members from the top of the list, one by one.
    for (const int ligne : lignes) {
        // One DELETE per membership row; avance runs after each so the progress moves one member
        // at a time. An empty avance is skipped.
        m_c6.db().execute(QStringLiteral("DELETE FROM Judoka_ds_Stab WHERE JTAB_ID = ?"), {ligne});
        if (avance)
            avance();
    }
}

GestionTableaux::Recharge GestionTableaux::Supprime_Judoka(int table, int pool, int judoka)
{
    // Negative ids return Rien without asking anything.
    if (pool < 0 || judoka < 0)
        return Recharge::Rien;
    if (!ui().askYesNo(QStringLiteral("Supprimer définitivement ce judoka du sous-tableau ?"), MsgIcon::Exclamation))
        return Recharge::Rien;
    try {
        dao::Transaction transaction(m_c6.db());
        // Only rows matching both the judoka and the pool are deleted. A count of 0 returns Rien
        // before the commit.
        const int supprimes = m_c6.db().execute(
            QStringLiteral("DELETE FROM Judoka_ds_Stab WHERE JTAB_Judoka = ? AND JTAB_Stableau = ?"), {judoka, pool});
        if (supprimes == 0) {
            ui().inform(QStringLiteral("Le judoka n'a pas été supprimé de la poule !"), MsgIcon::Exclamation);
            return Recharge::Rien;
        }
        // The purge runs in the same transaction, so removing the last member also removes the
        // pool, and the table too if that pool was its last.
        purge();
        transaction.commit();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui(), e);
        return Recharge::Rien;
    }
    // The reload is chosen after the commit. Table gone gives Tableaux; pool gone, shown by column
    // 1 of its properties being empty, gives Poules; otherwise Membres.
    if (!tableauExiste(table))
        return Recharge::Tableaux;
    return col(m_c6.Cherche_STab_proprietes(pool), 1).isEmpty() ? Recharge::Poules : Recharge::Membres;
}

GestionTableaux::Recharge GestionTableaux::Supprime_Poule(int pool)
{
    if (pool < 0)
        return Recharge::Rien;
    if (!ui().askYesNo(QStringLiteral("Supprimer définitivement ce sous-tableau ?"), MsgIcon::Exclamation))
        return Recharge::Rien;
    // The table is read before the deletion, since the purge may remove the pool's row.
    const int table = col(m_c6.Cherche_STab_proprietes(pool), 2).toInt();
    try {
        dao::Transaction transaction(m_c6.db());
        const QList<int> lignes = lignesDePoule(m_c6.db(), pool);
        auto progression = ui().progress(QStringLiteral("Form13"), QStringLiteral("Suppression des sous-Tableaux"));
        // The range is the member count, so 4 members give steps 1 to 4.
        progression->setRange(0, int(lignes.size()));
        int fait = 0;
        videPoule(lignes, [&] { progression->setValue(++fait); });
        // The progress object is released before the purge and the commit.
        progression.reset();
        purge();
        transaction.commit();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui(), e);
        return Recharge::Rien;
    }
    // If this was the table's last pool, the purge removed the table as well, so the table list is
    // reloaded.
    return tableauExiste(table) ? Recharge::Poules : Recharge::Tableaux;
}

GestionTableaux::Recharge GestionTableaux::Supprime_Tableau(int table)
{
    if (table < 0)
        return Recharge::Rien;
    if (!ui().askYesNo(QStringLiteral("Supprimer définitivement ce Tableau ?"), MsgIcon::Exclamation))
        return Recharge::Rien;
    try {
        dao::Transaction transaction(m_c6.db());
        QList<int> poules = poulesDuTableau(m_c6.db(), table);
        auto progression = ui().progress(QStringLiteral("Form13"), QStringLiteral("Suppression des Tableaux"));
        progression->setRange(0, int(poules.size()));
        int fait = 0;
        // Each pass empties the first pool, purges, then reads the remaining pools again. Example:
        // 3 pools leave 2 after the first pass and the progress shows 1 of 3.
        while (!poules.isEmpty()) {
            const int premiere = poules.first();
            videPoule(lignesDePoule(m_c6.db(), premiere), {});
            purge();
            const QList<int> restantes = poulesDuTableau(m_c6.db(), table);
            // A pass that removed nothing would loop for ever: the deletion
            // stops and is cancelled.
            if (restantes.size() >= poules.size()) {
                // The progress is released before the message, and the return skips the commit.
                progression.reset();
                ui().inform(QStringLiteral("La poule n°%1 n'a pas pu être supprimée : le tableau n°%2 n'a pas été "
                                           "supprimé.")
                                .arg(premiere)
                                .arg(table),
                            MsgIcon::Exclamation);
                return Recharge::Rien;
            }
            poules = restantes;
            progression->setValue(++fait);
        }
        // After the last pool is gone, this purge removes the now pool-less table.
        purge();
        transaction.commit();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui(), e);
        return Recharge::Rien;
    }
    return Recharge::Tableaux;
}

} // namespace vako
