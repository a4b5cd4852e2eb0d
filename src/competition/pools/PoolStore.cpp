// Tables, pools and pool members of the competition database: creation with
// the weight rule, changes, deletions and purges, and the queries the pool
// screens and printouts read.
#include "competition/pools/PoolStore.h"

#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "common/NameCase.h"
#include "competition/db/CategoriesDePoids.h"
#include "competition/db/Geography.h"
#include "competition/db/RecordNumbers.h"
#include "competition/db/ReferenceData.h"
#include "competition/entries/JudokaRegister.h"
#include "competition/db/RowChange.h"
#include "platform/db/Recordset.h"

namespace vako {

namespace {
using dao::DaoError;

// The TAB_Catp text of a table of all weights. Modifie_Tab_Catp writes this as -2 when the weight
// rule fires.
const QString kToutesCategories = QStringLiteral("-2");

const QString kTableTableaux = QStringLiteral("Tableaux");
// Each column list matches the value order passed to insereLignes: four values per table row,
// three per pool row and four per member row.
const QString kChampsTableaux = QStringLiteral("TAB_ID, TAB_Cata, TAB_Sexe, TAB_Catp");
const QString kTablePoules = QStringLiteral("SousTableaux");
const QString kChampsPoules = QStringLiteral("STAB_ID, STAB_Tableau, STAB_Type");
const QString kTableMembres = QStringLiteral("Judoka_ds_Stab");
const QString kChampsMembres = QStringLiteral("JTAB_ID, JTAB_Stableau, JTAB_Indice, JTAB_Judoka");

// Inserts rows of `colonnes` values each into `table` (its column list in
// `champs`), a few hundred rows per statement.
void insereLignes(dao::Database& db, const QString& table, const QString& champs, int colonnes,
                  const QVariantList& valeurs)
{
    // The number of rows in each INSERT, so one statement holds at most 200 × 4 = 800 parameters.
    constexpr int kLignesParInstruction = 200;
    // One row's placeholder group; with 3 columns it is "(?, ?, ?)".
    const QString ligne = QLatin1Char('(') + QStringList(colonnes, QStringLiteral("?")).join(QStringLiteral(", "))
                          + QLatin1Char(')');
    // Values that do not fill a whole row are not inserted, and an empty list runs no statement.
    const int nbLignes = int(valeurs.size()) / colonnes;
    for (int premiere = 0; premiere < nbLignes; premiere += kLignesParInstruction) {
        const int n = qMin(kLignesParInstruction, nbLignes - premiere);
        // For example, 450 rows of 4 values give statements of 200, 200 and 50 rows. mid takes 800
        // values from index 0, 800 from index 800, then 200 from index 1600.
        db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, champs)
                       + QStringList(n, ligne).join(QStringLiteral(", ")),
                   valeurs.mid(premiere * colonnes, n * colonnes));
    }
}

} // namespace

// ---- Record numbers and purges -------------------------------------------------

qint16 PoolStore::ID_Nouveau_J_ds_STableau()
{
    return nextId(db(), QStringLiteral("Judoka_ds_Stab"), QStringLiteral("JTAB_ID"));
}

qint16 PoolStore::ID_Nouveau_Tableau(bool supprime_vides)
{
    if (supprime_vides)
        Supprime_Tableau_Sans_Stab();
    // Id_Tableau keeps the table number last handed out, for callers to read after a creation.
    Id_Tableau = nextId(db(), QStringLiteral("Tableaux"), QStringLiteral("TAB_ID"));
    return Id_Tableau;
}

qint16 PoolStore::ID_Nouveau_STableau(bool supprime_vides)
{
    if (supprime_vides)
        Supprime_STableau_Sans_Judokas();
    return nextId(db(), QStringLiteral("SousTableaux"), QStringLiteral("STAB_ID"));
}

void PoolStore::Supprime_Tous_Les_Tableaux()
{
    // The four deletions, including every Pts row, run inside one transaction and are committed
    // together at the end.
    dao::Transaction tr(db());
    db().execute(QStringLiteral("DELETE FROM Tableaux Where 1"));
    db().execute(QStringLiteral("DELETE FROM SousTableaux Where 1"));
    db().execute(QStringLiteral("DELETE FROM Judoka_ds_Stab Where 1"));
    db().execute(QStringLiteral("DELETE FROM Pts Where 1"));
    tr.commit();
}

void PoolStore::Supprime_STableau_Sans_Judokas()
{
    // A pool left with no member row is deleted. Its table then has one pool fewer when
    // Supprime_Tableau_Sans_Stab runs.
    db().execute(QStringLiteral("DELETE FROM SousTableaux WHERE NOT EXISTS "
                                "(SELECT 1 FROM Judoka_ds_Stab WHERE JTAB_Stableau = SousTableaux.STAB_ID)"));
}

void PoolStore::Supprime_Tableau_Sans_Stab()
{
    db().execute(QStringLiteral("DELETE FROM Tableaux WHERE NOT EXISTS "
                                "(SELECT 1 FROM SousTableaux WHERE STAB_Tableau = Tableaux.TAB_ID)"));
}

// ---- Creation ------------------------------------------------------------------

bool PoolStore::Enregistre_Tableau(int cata, bool sexe, int catp)
{
    try {
        // A DaoError from numbering or inserting is reported to the user and turns into false.
        insereLignes(db(), kTableTableaux, kChampsTableaux, 4, {ID_Nouveau_Tableau(false), cata, sexe, catp});
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool PoolStore::Enregistre_STableau(int table, int type)
{
    try {
        insereLignes(db(), kTablePoules, kChampsPoules, 3, {ID_Nouveau_STableau(false), table, type});
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

PoolStore::IdsLot PoolStore::Enregistre_Lot_Tableaux(const LotTableaux& lot)
{
    IdsLot ids;
    dao::Database& base = db();
    QVariantList valeurs;
    // Table numbers run on consecutively from the first one taken: with first number 12, the
    // tables of lot.catp get 12, 13, and so on.
    const int premierTableau = ID_Nouveau_Tableau(false);
    for (int i = 0; i < lot.catp.size(); ++i) {
        ids.tableaux << premierTableau + i;
        valeurs << ids.tableaux.last() << lot.cata << lot.sexe << lot.catp[i];
    }
    insereLignes(base, kTableTableaux, kChampsTableaux, 4, valeurs);
    // Id_Tableau changes only when the batch holds at least one table.
    if (!ids.tableaux.isEmpty())
        Id_Tableau = qint16(ids.tableaux.last());

    valeurs.clear();
    // Pool numbers are taken after the tables are inserted, and member numbers after the pools. No
    // DaoError is caught here, so it reaches the caller.
    const int premierePoule = ID_Nouveau_STableau(false);
    for (int i = 0; i < lot.poules.size(); ++i) {
        ids.poules << premierePoule + i;
        // A pool names its table by its index in lot.catp, which is turned into that table's
        // number. An index out of range gives 0 through QList::value.
        valeurs << ids.poules.last() << ids.tableaux.value(lot.poules[i].tableau) << lot.poules[i].type;
    }
    insereLignes(base, kTablePoules, kChampsPoules, 3, valeurs);

    valeurs.clear();
    const int premierMembre = ID_Nouveau_J_ds_STableau();
    for (int i = 0; i < lot.membres.size(); ++i) {
        const LotTableaux::Membre& m = lot.membres[i];
        // A member likewise names its pool by its index in lot.poules.
        valeurs << premierMembre + i << ids.poules.value(m.poule) << m.indice << m.judoka;
    }
    insereLignes(base, kTableMembres, kChampsMembres, 4, valeurs);
    return ids;
}

bool PoolStore::Enregistre_Judoka_ds_STableau(int pool, int indice, int judoka)
{
    try {
        dao::Transaction tr(db());
        // Weight rule: a judoka of another weight category turns the table
        // into a table of all weights, for good.
        const int table = col(Cherche_STab_proprietes(pool), 2).toInt();
        const QString catp = col(Cherche_Tab(table), 4);
        // Nothing changes when the table is missing (empty text) or already covers all weights.
        // Otherwise the judoka's eighth text is compared to it: a table of category 3 receiving a
        // judoka of category 4 becomes -2 before the insertion, inside the same transaction.
        if (!catp.isEmpty() && catp != kToutesCategories && col(m_judokas.Cherche_Judoka(judoka), 8) != catp)
            Modifie_Tab_Catp(table, -2);
        insereLignes(db(), kTableMembres, kChampsMembres, 4, {ID_Nouveau_J_ds_STableau(), pool, indice, judoka});
        tr.commit();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

// ---- Changes ---------------------------------------------------------------------

bool PoolStore::Modifie_Tab_Catp(int table, int catp)
{
    return changesRows(m_services.dialogs, db(), QStringLiteral("UPDATE Tableaux SET TAB_Catp = ? WHERE TAB_ID = ?"), {catp, table});
}

bool PoolStore::Modifie_STab(int pool, int table, int type)
{
    return changesRows(m_services.dialogs, db(), QStringLiteral("UPDATE SousTableaux SET STAB_Tableau = ?, STAB_Type = ? WHERE STAB_ID = ?"),
                       {table, type, pool});
}

bool PoolStore::Modifie_Judoka_ds_STableau_Classem(int jtab_id, int rang)
{
    return changesRows(m_services.dialogs, db(), QStringLiteral("UPDATE Judoka_ds_Stab SET JTAB_Classement = ? WHERE JTAB_ID = ?"),
                       {rang, jtab_id});
}

// ---- Deletions -------------------------------------------------------------------

bool PoolStore::Supprime_Tableau(int table)
{
    // This call is made only to fill Nb_Stab; its rows are not used. If its query fails, the error
    // is reported and the count reads 0.
    Cherche_STab_ds_Tab(table);
    if (Nb_Stab > 0) {
        m_services.dialogs.inform(QStringLiteral("Impossible de supprimer le tableau car %1 sous-tableau(x) sont "
                                                 "enregistré(s) dans ce tableau")
                                      .arg(Nb_Stab),
                                  MsgIcon::Exclamation);
        return false;
    }
    return changesRows(m_services.dialogs, db(), QStringLiteral("DELETE FROM Tableaux WHERE TAB_ID = ?"), {table});
}

bool PoolStore::Supprime_Judoka_ds_STableau(int judoka, int pool)
{
    // Deletes every membership of this judoka in this pool, however many there are.
    return changesRows(m_services.dialogs, db(), QStringLiteral("DELETE FROM Judoka_ds_Stab WHERE JTAB_Judoka = ? AND JTAB_Stableau = ?"),
                       {judoka, pool});
}

// ---- Queries ---------------------------------------------------------------------

namespace {

TextRow ligneTableau(const dao::Recordset& rs)
{
    // TAB_Sexe comes out as the flag text, and the other three columns as plain texts.
    return {fieldText(rs, QStringLiteral("TAB_ID")), fieldText(rs, QStringLiteral("TAB_Cata")),
            fieldFlag(rs, QStringLiteral("TAB_Sexe")), fieldText(rs, QStringLiteral("TAB_Catp"))};
}

// Members of a pool by position: (JTAB_ID, JTAB_Judoka). A read error ends
// the list quietly with what was read so far.
QList<QPair<int, int>> membres(Dialogs& ui, dao::Database& db, int pool)
{
    QList<QPair<int, int>> found;
    try {
        // Rows at the same position keep their JTAB_ID order.
        auto rs = db.openRecordset(QStringLiteral("SELECT JTAB_ID, JTAB_Judoka FROM Judoka_ds_Stab "
                                                  "WHERE JTAB_Stableau = ? ORDER BY JTAB_Indice, JTAB_ID"),
                                   {pool});
        for (; !rs->eof(); rs->moveNext())
            found << qMakePair(fieldInt(*rs, QStringLiteral("JTAB_ID")), fieldInt(*rs, QStringLiteral("JTAB_Judoka")));
    } catch (const DaoError& e) {
        reportEngineError(ui, e);
    }
    return found;
}

bool existe(Dialogs& ui, dao::Database& db, const QString& sql, const QVariantList& params)
{
    try {
        // True when the query returns at least one row. A read error is reported and read as
        // false.
        return !db.openRecordset(sql, params)->eof();
    } catch (const DaoError& e) {
        reportEngineError(ui, e);
        return false;
    }
}

} // namespace

TextRow PoolStore::Cherche_Tab(int table)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Tableaux WHERE TAB_ID = ?"), {table});
    // A missing table gives four empty texts, so a lookup of its fourth text finds no category.
    return rs->eof() ? TextRow(4) : ligneTableau(*rs);
}

TextRows PoolStore::Cherche_Tab_fct_Cata(int cata, bool sexe)
{
    TextRows rows;
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Tableaux WHERE TAB_Cata = ? ORDER BY TAB_ID"), {cata});
    // Sex is compared in code by toBool, so a Null TAB_Sexe counts as false. Nb_Tab gets the
    // number of tables kept.
    for (; !rs->eof(); rs->moveNext())
        if (rs->value(QStringLiteral("TAB_Sexe")).toBool() == sexe)
            rows << ligneTableau(*rs);
    Nb_Tab = int(rows.size());
    return rows;
}

TextRow PoolStore::Cherche_STab_proprietes(int pool)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM SousTableaux WHERE STAB_ID = ?"), {pool});
    if (rs->eof())
        return TextRow(3);
    return {fieldText(*rs, QStringLiteral("STAB_ID")), fieldText(*rs, QStringLiteral("STAB_Tableau")),
            fieldText(*rs, QStringLiteral("STAB_Type"))};
}

TextRows PoolStore::Cherche_STab(int pool)
{
    BusyCursor busy(m_services.dialogs);
    const auto found = membres(m_services.dialogs, db(), pool);
    // Two parallel rows are built. For example, pool 7 holding judokas 40 and 41 in member rows 90
    // and 91 gives {"7", "2", "40", "41"} and {"", "", "90", "91"}.
    TextRow judokas{QString::number(pool), QString::number(found.size())};
    TextRow lignes{QString(), QString()};
    for (const auto& [jtab, judoka] : found) {
        judokas << QString::number(judoka);
        lignes << QString::number(jtab);
    }
    // The member count is also stored in the register's Nb_Judokas.
    m_judokas.Nb_Judokas = int(found.size());
    return {judokas, lignes};
}

TextRows PoolStore::Cherche_STab_ds_Tab(int table)
{
    TextRows rows;
    try {
        // The member count of each pool is read in the same query as its number.
        auto rs = db().openRecordset(
            QStringLiteral("SELECT STAB_ID, (SELECT COUNT(*) FROM Judoka_ds_Stab WHERE JTAB_Stableau = STAB_ID) AS n "
                           "FROM SousTableaux WHERE STAB_Tableau = ? ORDER BY STAB_ID"),
            {table});
        for (; !rs->eof(); rs->moveNext())
            rows << TextRow{fieldText(*rs, QStringLiteral("STAB_ID")), QString::number(fieldInt(*rs, QStringLiteral("n")))};
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
    }
    // Nb_Stab gets the number of pools read, even after a read error.
    Nb_Stab = int(rows.size());
    return rows;
}

TextRows PoolStore::Cherche_Judokas_ds_STab(int table, int pool)
{
    // The table covers all weights when its fourth text is "-2".
    const bool toutesCategories = col(Cherche_Tab(table), 4) == kToutesCategories;
    TextRows rows;
    try {
        // On a table of all weights each member shows his own weight category:
        // every category is read once here rather than once per member.
        QHash<int, QString> textesPoids;
        QHash<QPair<int, bool>, CategoriesDePoids> categories;
        if (toutesCategories)
            categories = CategoriesDePoids::lireToutes(db(), textesPoids);

        // Members with their judoka, club and belt. A membership whose judoka
        // or club has gone is kept with empty texts; a judoka who has gone
        // counts as club 0 and belt 0, the unknown belt.
        auto rs = db().openRecordset(
            QStringLiteral("SELECT JTAB_ID, JTAB_Judoka, J_ID, J_nom, J_Prenom, J_sexe, J_poids, J_cata, "
                           "C_Nom, C_Nomc, CE_ID, CE_Grade_court "
                           "FROM ((Judoka_ds_Stab LEFT JOIN Judokas ON Judokas.J_ID = Judoka_ds_Stab.JTAB_Judoka) "
                           "LEFT JOIN Clubs ON Clubs.C_ID = Nz(Judokas.J_club, 0)) "
                           "LEFT JOIN Ceintures ON Ceintures.CE_ID = Nz(Judokas.J_ceinture, 0) "
                           "WHERE JTAB_Stableau = ? ORDER BY JTAB_Indice, JTAB_ID"),
            {pool});
        for (; !rs->eof(); rs->moveNext()) {
            const QString judoka = QString::number(fieldInt(*rs, QStringLiteral("JTAB_Judoka")));
            const bool present = !rs->value(QStringLiteral("J_ID")).isNull();
            QString premier = judoka;
            if (toutesCategories) {
                int catp = 0;
                if (present) {
                    const bool sexe = rs->value(QStringLiteral("J_sexe")).toBool();
                    // A null J_cata reads as -1, and a judoka who has gone keeps catp 0.
                    catp = categories.value(qMakePair(fieldInt(*rs, QStringLiteral("J_cata"), -1), sexe))
                               .trouve(rs->value(QStringLiteral("J_poids")).toDouble());
                }
                // The first text becomes the judoka number followed by " ; " and the text
                // textesPoids holds for that weight category.
                premier += QStringLiteral(" ; ") + textesPoids.value(catp);
            }
            const bool ceinture = !rs->value(QStringLiteral("CE_ID")).isNull();
            // Row texts, in order: judoka (with weight on a table of all weights), surname in
            // capitals, first name, club name, club short name, belt, judoka number, membership
            // number.
            rows << TextRow{premier,
                            fieldText(*rs, QStringLiteral("J_nom")).toUpper(),
                            nameCase(fieldText(*rs, QStringLiteral("J_Prenom"))),
                            nameCase(fieldText(*rs, QStringLiteral("C_Nom"))),
                            fieldText(*rs, QStringLiteral("C_Nomc")),
                            ceinture ? nameCase(fieldText(*rs, QStringLiteral("CE_Grade_court"))) : QString(),
                            judoka,
                            QString::number(fieldInt(*rs, QStringLiteral("JTAB_ID")))};
        }
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
    }
    // The register's Nb_Judokas gets the number of rows, including after a read error.
    m_judokas.Nb_Judokas = int(rows.size());
    return rows;
}

TextRow PoolStore::Cherche_Judokas_ds_STab_ID(int jtab_id)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Judoka_ds_Stab WHERE JTAB_ID = ?"), {jtab_id});
    // A missing membership gives five empty texts.
    if (rs->eof())
        return TextRow(5);
    return {fieldText(*rs, QStringLiteral("JTAB_ID")), fieldText(*rs, QStringLiteral("JTAB_Stableau")),
            fieldText(*rs, QStringLiteral("JTAB_Indice")), fieldText(*rs, QStringLiteral("JTAB_Judoka")),
            fieldText(*rs, QStringLiteral("JTAB_Classement"))};
}

TextRows PoolStore::Cherche_Judokas_Deja_ds_Tab(int judoka, bool detail)
{
    // Without detail, the answer is a single text: the count from JudokaRegister.
    if (!detail)
        return {TextRow{QString::number(m_judokas.Cherche_Judokas_Deja_ds_Tab(judoka))}};

    // Row 0 holds the membership count, which is filled in once all rows are read.
    TextRows rows{TextRow{QStringLiteral("0")}};
    auto rs = db().openRecordset(QStringLiteral("SELECT JTAB_Stableau, JTAB_Classement FROM Judoka_ds_Stab "
                                                "WHERE JTAB_Judoka = ? ORDER BY JTAB_Judoka, JTAB_ID"),
                                 {judoka});
    for (; !rs->eof(); rs->moveNext()) {
        const QString pool = fieldText(*rs, QStringLiteral("JTAB_Stableau"));
        rows << TextRow{pool, QString(), fieldText(*rs, QStringLiteral("JTAB_Classement"))};
    }
    // The recordset is closed before the per-row lookups below, each of which opens its own query.
    rs->close();
    for (int i = 1; i < rows.size(); ++i)
        rows[i][1] = col(Cherche_STab_proprietes(rows[i][0].toInt()), 2);
    // For example, two memberships make three rows, so row 0 reads "2".
    rows[0][0] = QString::number(rows.size() - 1);
    return rows;
}

bool PoolStore::Cherche_Judokas_Deja_ds_Tab_Precis(int judoka, int pool)
{
    return existe(m_services.dialogs, db(),
                  QStringLiteral("SELECT JTAB_ID FROM Judoka_ds_Stab WHERE JTAB_Judoka = ? AND JTAB_Stableau = ?"),
                  {judoka, pool});
}

bool PoolStore::Cherche_Si_STab_ds_Tab(int table)
{
    return existe(m_services.dialogs, db(), QStringLiteral("SELECT STAB_ID FROM SousTableaux WHERE STAB_Tableau = ?"),
                  {table});
}

bool PoolStore::Cherche_Si_Judok_Ds_STab(int pool)
{
    BusyCursor busy(m_services.dialogs);
    return existe(m_services.dialogs, db(), QStringLiteral("SELECT JTAB_ID FROM Judoka_ds_Stab WHERE JTAB_Stableau = ?"),
                  {pool});
}

int PoolStore::Derniere_Position(int pool)
{
    // The highest position used in the pool, with 0 when no row comes back.
    auto rs = db().openRecordset(QStringLiteral("SELECT MAX(JTAB_Indice) AS m FROM Judoka_ds_Stab WHERE JTAB_Stableau = ?"),
                                 {pool});
    return rs->eof() ? 0 : fieldInt(*rs, QStringLiteral("m"));
}

} // namespace vako
