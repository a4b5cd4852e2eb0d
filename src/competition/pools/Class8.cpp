// Automatic creation of tables and pools: the friendly rule, the youth
// grand-prix rule, and the writing of a creation in one transaction.
#include "competition/pools/Class8.h"

#include "app/pagekit/Class7.h"
#include "common/EngineErrors.h"
#include "competition/pools/CompetitionPools.h"
#include "competition/pools/PoolParameterBounds.h"
#include "competition/pools/PoolStore.h"
#include "platform/db/Database.h"

#include <QHash>

namespace vako {

namespace {

// Title of the critical message shown when a creation fails.
const QString kTitreErreur = QStringLiteral("ERREUR !");

} // namespace

// The sheet layer fetches the page kit on every use, so it sees null until setPageKit is called.
// Its lambda captures this, so the layer depends on this Class8 staying alive.
Class8::Class8(CompetitionPools& classe6)
    : m_classe6(classe6), m_services(classe6.services()), m_regedit(classe6.services()),
      m_feuille([this] { return m_kit ? m_kit->dessin() : nullptr; }, classe6.services().clock,
                SheetUnits::millimetres())
{
}

// ---- Parameters ---------------------------------------------------------------

void Class8::Parametre_Creation() { m_regedit.Parametre_Creation(); }
int Class8::Typ_Compet() { return m_regedit.Typ_Compet(); }
int Class8::Nb_Max_Poules_ds_Tab() { return m_regedit.Nb_Max_Poules_ds_Tab(); }

// Any type other than 1, 2 or 3 gets the neutral title.
QString Class8::Type_Competition(int type)
{
    switch (type) {
    case Class10::Amicale: return QStringLiteral("Compétition Amicale");
    case Class10::Officielle: return QStringLiteral("Compétition Officielle");
    case Class10::GrandPrixJeunes: return QStringLiteral("Grand prix des Jeunes");
    default: return QStringLiteral("--Compétition--");
    }
}

CasesTableau Class8::Cases_Tableau(int n)
{
    // The grid's line and column counts are also kept for the drawing code.
    CasesTableau grille = vako::Cases_Tableau(n);
    NB_Lignes = grille.NB_Lignes;
    Nb_Col = grille.Nb_Col;
    return grille;
}

QString Class8::Type_Tableau_ID(int pool)
{
    // This call can throw dao::DaoError, in which case NB_Max_J_Ds_Tab keeps its old value.
    const TypeTableauPoule type = vako::Type_Tableau_ID(m_classe6.poolStore(), pool);
    NB_Max_J_Ds_Tab = type.taille;
    return type.libelle;
}

// ---- Creation ---------------------------------------------------------------------

QList<qint16> Class8::Creation_Auto(const TextRows& list, qint16 cata, qint16 catp, bool sexe)
{
    // An empty list returns before any dialog is shown.
    if (list.isEmpty())
        return {};
    const int n = int(list.size());
    // When the setting asks for it, the confirmation window opens first. The creation that follows
    // reads its parameters afresh from the settings file.
    if (m_regedit.Confirm_Nb_Param_Poules())
        m_services.dialogs.confirmPoolCreation(QStringLiteral("Création des poules, Choix des paramètres"), n);
    const QList<qint16> tableaux = Crea_Poules_Auto(list, n, cata, catp, sexe);
    // The print offer is made only when tables were created and an ImpressionTableaux has been
    // set.
    if (!tableaux.isEmpty() && m_impressions
        && m_services.dialogs.askYesNo(QStringLiteral("Imprimer le ou les tableaux créés ?"), MsgIcon::Information))
        m_impressions->Impr_Tableaux(tableaux);
    return tableaux;
}

QList<qint16> Class8::Crea_Poules_Auto(const TextRows& list, int n, qint16 cata, qint16 catp, bool sexe)
{
    // The type is read at every creation; Officielle and any unknown type end with a message and
    // no tables.
    switch (m_regedit.Typ_Compet()) {
    case Class10::Amicale: return Crea_Poules_Comp_Typ_1(list, n, cata, catp, sexe);
    case Class10::GrandPrixJeunes: return Crea_Poules_Comp_Typ_3(list, n, cata, catp, sexe);
    default:
        m_services.dialogs.inform(QStringLiteral("Opération impossible"), MsgIcon::Exclamation);
        return {};
    }
}

QList<qint16> Class8::Crea_Poules_Comp_Typ_1(const TextRows& list, int n, qint16 cata, qint16 catp, bool sexe)
{
    // judokasParPoule and poulesParTableau bound the stored counts before the layout is built.
    const int m = judokasParPoule(m_regedit.Nb_Max_Judokas_ds_Poule());
    const int p = poulesParTableau(m_regedit.Nb_Max_Poules_ds_Tab());
    NB_Max_J_Ds_Tab = m;
    // n is limited to 0..list.size(), so n = 12 with 9 rows deals 9 judokas.
    n = borne(n, list.size());
    return creer(Disposition_Amicale(n, m, p), list, n, cata, catp, sexe);
}

QList<qint16> Class8::Crea_Poules_Comp_Typ_3(const TextRows& list, int n, qint16 cata, qint16 catp, bool sexe)
{
    n = borne(n, list.size());
    const PoolLayout layout = Disposition_Grand_Prix(n);
    // The pool size is taken from the first column's type, or 0 when the layout has no columns.
    NB_Max_J_Ds_Tab = layout.typeColonne.isEmpty() ? 0 : layout.typeColonne.first();
    const QList<qint16> tableaux = creer(layout, list, n, cata, catp, sexe);
    // Num_Tab is set only when exactly one table was made; otherwise it is 0.
    Num_Tab = tableaux.size() == 1 ? tableaux.first() : qint16(0);
    return tableaux;
}

QList<qint16> Class8::creer(const PoolLayout& layout, const TextRows& list, int n, qint16 cata, qint16 catp,
                            bool sexe)
{
    // The count is reset first, so an empty layout or a failure reports zero tables.
    Nb_Tableaux = 0;
    if (layout.tableaux == 0)
        return {};

    // The whole deal is made in memory first.
    GrilleRepartition grille;
    // A layout that is not distributed puts list rows 0 to lignes-1 into one column in list order.
    if (layout.distribue) {
        grille = Trie_Judokas(list, n, layout.lignes, layout.colonnes());
    } else {
        grille = GrilleRepartition(layout.lignes, 1);
        for (int r = 1; r <= layout.lignes; ++r)
            grille.set(r, 1, qint16(col(list[r - 1], 1).toInt()));
    }
    // Maps each of the n first ids (field 1) to its weight category (field 8); a repeated id keeps
    // the category of its last row.
    QHash<qint16, QString> categorieDe;
    for (int i = 0; i < n; ++i)
        categorieDe.insert(qint16(col(list[i], 1).toInt()), col(list[i], 8));

    // Tables, pools column by column, members; the weight rule applied from
    // the weight category the candidate list gives.
    PoolStore::LotTableaux lot;
    lot.cata = cata;
    lot.sexe = sexe;
    // Each table starts at catp; tableauColonne counts from 1, hence the - 1.
    lot.catp = QList<int>(layout.tableaux, catp);
    for (int c = 1; c <= layout.colonnes(); ++c)
        lot.poules << PoolStore::LotTableaux::Poule{layout.tableauColonne[c - 1] - 1, layout.typeColonne[c - 1]};
    for (int c = 1; c <= grille.colonnes(); ++c) {
        int& categorieTableau = lot.catp[layout.tableauColonne[c - 1] - 1];
        for (int r = 1; r <= grille.lignes(); ++r) {
            const qint16 judoka = grille.at(r, c);
            if (judoka == GrilleRepartition::Vide)
                continue;
            // A table keeps catp only while every member's category text equals it, and the first
            // mismatch sets it to -2 for good. For example, catp 5 with members in categories 5, 5
            // and 6 ends as -2.
            if (categorieTableau != -2 && categorieDe.value(judoka) != QString::number(categorieTableau))
                categorieTableau = -2;
            // Members are stored with the pool index counted from 0 and the position counted from
            // 1.
            lot.membres << PoolStore::LotTableaux::Membre{c - 1, r, judoka};
        }
    }

    // Written at once: a failure leaves nothing behind.
    QList<qint16> tableaux;
    try {
        // Commit is reached only after the whole batch is written; a DaoError skips it and leads
        // to the message below.
        dao::Transaction transaction(m_classe6.db());
        for (const int id : m_classe6.poolStore().Enregistre_Lot_Tableaux(lot).tableaux)
            tableaux << qint16(id);
        transaction.commit();
    } catch (const dao::DaoError& e) {
        logEngineError(e, "creer");
        m_services.dialogs.inform(QStringLiteral("Erreur n°%1 lors de la création des poules : %2\n"
                                                 "Aucun tableau n'a été créé.")
                                      .arg(e.number())
                                      .arg(e.description()),
                                  MsgIcon::Critical, kTitreErreur);
        // After a failure Nb_Tableaux stays 0 and no ids are returned.
        return {};
    }
    Nb_Tableaux = int(tableaux.size());
    return tableaux;
}

} // namespace vako
