// Rules of the manual build of tables and pools.
#include "competition/pools/ManualBuild.h"

#include "common/EngineErrors.h"
#include "competition/pools/Class8.h"
#include "competition/pools/Class9.h"
#include "competition/pools/CompetitionPools.h"
#include "competition/pools/PoolParameterBounds.h"
#include "platform/db/Database.h"

namespace vako {

// vue may be null; Montre_Poule checks it before use.
ConstructionManuelle::ConstructionManuelle(CompetitionPools& c6, Class8& poules, Class9* vue)
    : m_c6(c6), m_poules(poules), m_vue(vue)
{
}

Dialogs& ConstructionManuelle::ui() const { return m_c6.services().dialogs; }
void ConstructionManuelle::warn(const QString& texte) { ui().inform(texte, MsgIcon::Exclamation); }
bool ConstructionManuelle::question(const QString& texte) { return ui().askYesNo(texte, MsgIcon::Information); }

// The limits are read from the parameters on every call and passed through judokasParPoule and
// poulesParTableau, so a change of parameter applies at the next check.
int ConstructionManuelle::maxJudokasParPoule() { return judokasParPoule(m_poules.Regedit().Nb_Max_Judokas_ds_Poule()); }
int ConstructionManuelle::maxPoulesParTableau() { return poulesParTableau(m_poules.Regedit().Nb_Max_Poules_ds_Tab()); }

// Resets only the current table and pool; Prem_Tab and Prem_STab are left to the caller.
void ConstructionManuelle::oubliePouleEtTableau()
{
    Tabl = -1;
    Stab = -1;
    Nb_Stab = 0;
    Nb_J_STab = 0;
    Nb_J_Tab = 0;
}

// ---- Candidates -------------------------------------------------------------------

QList<LigneListe> ConstructionManuelle::Charge_Candidats(int cata, bool sexe, int catp, bool inclureDejaPlaces)
{
    // The build in progress ends here.
    if (!Prem_Tab && Stab != -1 && question(QStringLiteral("Imprimer le tableau en cours ?")))
        m_poules.Impr_Tableau(Tabl);
    // The print offer above must come first, while Tabl still names the table in progress.
    oubliePouleEtTableau();
    Oublie_Candidats();

    // While this flag is set, Place_Judoka refuses every judoka.
    ChargeListe1 = true;
    Liste_Judokas = m_c6.Lst_Judoka_Pour_Crea_Poule(cata, sexe, catp, inclureDejaPlaces, false);
    Nb_Judokas = int(Liste_Judokas.size());
    QList<LigneListe> lignes = Lignes_Candidats(m_c6, Liste_Judokas);
    ChargeListe1 = false;

    m_charges = true;
    m_cata = cata;
    m_sexe = sexe;
    m_catp = catp;
    // With Prem_Tab set, Nouveau_Tableau will not ask for judokas in a previous table and will not
    // offer to print one.
    Prem_Tab = true;
    Prem_STab = true;
    return lignes;
}

// m_sexe is kept, but clearing m_charges blocks both Nouveau_Tableau and Creation_Auto until
// candidates are loaded again.
void ConstructionManuelle::Oublie_Candidats()
{
    Liste_Judokas.clear();
    Nb_Judokas = 0;
    m_charges = false;
    m_cata = -1;
    m_catp = -1;
}

QString ConstructionManuelle::Titre_Candidats(const QList<LigneListe>& lignes)
{
    return QStringLiteral("Judokas Trouvés : %1").arg(Nb_Lignes_Judokas(lignes));
}

// ---- Building -----------------------------------------------------------------------

bool ConstructionManuelle::Place_Judoka(int judoka)
{
    if (judoka < 0 || ChargeListe1)
        return false;
    if (Nb_J_STab >= maxJudokasParPoule()) {
        warn(QStringLiteral("Le nombre maximum de judokas est atteind. Créez une nouvelle poule."));
        return false;
    }
    if (Stab == -1) {
        warn(QStringLiteral("Aucune poule en cours. Créez une nouvelle poule."));
        return false;
    }
    // Positions in the pool count from 1: the third judoka placed is recorded with indice 3.
    if (!m_c6.Enregistre_Judoka_ds_STableau(Stab, Nb_J_STab + 1, judoka)) {
        warn(QStringLiteral("Le judoka pas été enregistré dans la poule !"));
        return false;
    }
    ++Nb_J_STab;
    ++Nb_J_Tab;
    // Only the first row whose column 1 holds the id is removed; if none matches, the list stays
    // as it was but both counts still rise.
    for (qsizetype i = 0; i < Liste_Judokas.size(); ++i)
        if (col(Liste_Judokas[i], 1).toInt() == judoka) {
            Liste_Judokas.removeAt(i);
            break;
        }
    Nb_Judokas = int(Liste_Judokas.size());
    return true;
}

bool ConstructionManuelle::Nouveau_Tableau()
{
    // Without candidates there are no criteria to make a table with.
    if (!m_charges)
        return false;
    // The first table of a build may be made at once; any later one needs at least one judoka in
    // the current table.
    if (!Prem_Tab && Nb_J_Tab == 0) {
        warn(QStringLiteral("Aucun judoka d'enregistré dans le tableau !\nImpossible de créer un nouveau tableau."));
        return false;
    }
    if (!question(QStringLiteral("Créer un nouveau tableau ?")))
        return false;
    if (!Prem_Tab && question(QStringLiteral("Imprimer le tableau en cours ?")))
        m_poules.Impr_Tableau(Tabl);
    if (!m_c6.Enregistre_Tableau(m_cata, m_sexe, m_catp)) {
        warn(QStringLiteral("Le Tableau n'a pas été enregistré !"));
        return false;
    }
    // Read right after the record, Id_Tableau is the last table kept by the pool store, which
    // becomes the current table.
    Tabl = m_c6.Id_Tableau;
    Stab = -1;
    Nb_Stab = 0;
    Nb_J_STab = 0;
    Nb_J_Tab = 0;
    Prem_Tab = false;
    Prem_STab = true;
    return true;
}

bool ConstructionManuelle::Nouvelle_Poule()
{
    if (Tabl == -1) {
        warn(QStringLiteral("Vous devez d'abord créer un nouveau tableau !\nImpossible de créer une nouvelle poule."));
        return false;
    }
    if (Nb_Stab >= maxPoulesParTableau()) {
        warn(QStringLiteral("Nombre maximum de poules atteint dans ce tableau. Créez un nouveau tableau"));
        return false;
    }
    // With Prem_STab set, the first pool of a table may be opened without closing a filled one.
    if (Nb_J_STab == 0 && !Prem_STab) {
        warn(QStringLiteral("Aucun judoka enregistré dans la poule !\nImpossible de créer une nouvelle poule."));
        return false;
    }
    // The purge, the new pool and the type of the pool it closes are
    // written together: a failure leaves the build as it was.
    const QString refus = QStringLiteral("La poule n'a pas été enregistrée !");
    qint16 nouvelle = -1;
    try {
        dao::Transaction transaction(m_c6.db());
        // The id is taken before the new pool is written, with true asking for the purge of empty
        // pools.
        nouvelle = m_c6.ID_Nouveau_STableau(true);
        // A new pool is written with type 6, and the pool it closes is retyped with its judoka
        // count: a pool of 4 judokas gets type 4.
        if (!m_c6.Enregistre_STableau(Tabl, 6)) {
            warn(refus);
            return false;
        }
        // The pool being closed is typed with the judokas it received.
        if (Stab != -1 && !m_c6.Modifie_STab(Stab, Tabl, Nb_J_STab)) {
            warn(refus);
            return false;
        }
        transaction.commit();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui(), e);
        warn(refus);
        return false;
    }
    // The build state changes only after the commit, so any refusal or error above leaves Stab and
    // the counts as they were.
    Stab = nouvelle;
    Nb_J_STab = 0;
    ++Nb_Stab;
    Prem_STab = false;
    return true;
}

QList<qint16> ConstructionManuelle::Creation_Auto()
{
    // No candidates or no criteria: nothing is created and the list is empty.
    if (!m_charges || Liste_Judokas.isEmpty())
        return {};
    const QList<qint16> tableaux
        = m_poules.Creation_Auto(Liste_Judokas, qint16(m_cata), qint16(m_catp), m_sexe);
    // The candidates are dropped after the call, whatever tables it made.
    Liste_Judokas.clear();
    Nb_Judokas = 0;
    return tableaux;
}

QList<LigneListe> ConstructionManuelle::Lignes_Poules()
{
    if (Tabl == -1)
        return {};
    return vako::Lignes_Poules(m_c6.Cherche_STab_ds_Tab(Tabl), false);
}

void ConstructionManuelle::Montre_Poule(int pool)
{
    // The clicked pool is shown only while the current pool has judokas, even when the click is on
    // another pool.
    if (pool < 0 || Nb_J_STab == 0 || !m_vue)
        return;
    m_vue->Visualise_Poule(pool, false);
}

QString ConstructionManuelle::texteTableau() const { return Tabl == -1 ? QStringLiteral("-") : QString::number(Tabl); }
QString ConstructionManuelle::textePoule() const { return Stab == -1 ? QStringLiteral("-") : QString::number(Stab); }
QString ConstructionManuelle::texteJudokas() const
{
    return Stab == -1 ? QStringLiteral("-") : QString::number(Nb_J_STab);
}

} // namespace vako
