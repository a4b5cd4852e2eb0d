/*
 * Reads and writes the competition's reference tables: birth years tied to age categories
 * (Annees), age categories (Cata), weight categories (Catp), belts (Ceintures) and fight times
 * (Temps). Rows come back as lists of texts, and each list method leaves its row count in the
 * matching Nb_ member. Inserts and renames first run the matching Cherche_*_Existe check, which
 * refuses duplicates with a message. New identifiers come from nextId. Most writes catch engine
 * errors, report them through the dialogs and answer false.
 */
#include "competition/db/ReferenceData.h"

#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "common/LeadingNumber.h"
#include "common/NameCase.h"
#include "competition/db/RecordNumbers.h"
#include "competition/db/RowChange.h"
#include "competition/db/CategoriesDePoids.h"
#include "platform/db/Recordset.h"

#include <cmath>

namespace vako {

using dao::DaoError;

namespace {

// Shared by the refusals of Enregistre_Cata and Enregistre_Catp, each of which appends its own
// advice.
const QString kCataExiste = QStringLiteral("La catégorie que vous voulez créer existe déjà !");

// Rows CP_ID, CP_Poids, CP_Moins of one age category and sex, in `order`.
TextRows catpRows(dao::Database& db, int cata, bool sexe, const QString& order)
{
    // The sex filter runs in code, not in the query, so every row of the age category is fetched.
    // Liste_Catp_fct_Cata, Charge_catP and Count_CatpP differ only in the `order` they pass.
    TextRows rows;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Catp WHERE CP_Cata = ? ORDER BY ") + order,
                               {cata});
    for (; !rs->eof(); rs->moveNext()) {
        if (rs->value(QStringLiteral("CP_Sexe")).toBool() != sexe)
            continue;
        rows << TextRow{fieldText(*rs, QStringLiteral("CP_ID")), fieldText(*rs, QStringLiteral("CP_Poids")),
                        fieldFlag(*rs, QStringLiteral("CP_Moins"))};
    }
    return rows;
}

TextRow cataRow(const dao::Recordset& rs)
{
    // Four columns: identifier, name, male name, female name. Cherche_Cata_fct_Annee returns this
    // row as is, while Liste_Cata and Cherche_Cata append further columns to it.
    return {fieldText(rs, QStringLiteral("CA_ID")), fieldText(rs, QStringLiteral("CA_Nom")),
            fieldText(rs, QStringLiteral("CA_Nom_M")), fieldText(rs, QStringLiteral("CA_Nom_F"))};
}

} // namespace

// ---- Years ------------------------------------------------------------------

TextRows ReferenceData::Liste_Annees()
{
    TextRows rows;
    // Newest year first. The count is kept in Nb_Annees.
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Annees ORDER BY A_Annee DESC"));
    for (; !rs->eof(); rs->moveNext())
        rows << TextRow{fieldText(*rs, QStringLiteral("A_ID")), fieldText(*rs, QStringLiteral("A_Annee")),
                        fieldText(*rs, QStringLiteral("A_Cata")), fieldFlag(*rs, QStringLiteral("A_EtMoins"))};
    Nb_Annees = rows.size();
    return rows;
}

bool ReferenceData::Supprime_Annee_Tout()
{
    try {
        // The always-true condition removes every row of Annees.
        db().execute(QStringLiteral("DELETE FROM Annees Where 1"));
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool ReferenceData::Enregistre_annee_serie(int annee_debut, int annee_fin)
{
    // Years run from annee_fin up to annee_debut inclusive, so annee_debut is the most recent. For
    // example, 2010 and 1990 write 21 rows. When annee_fin is greater than annee_debut, the loop
    // writes nothing and the commit leaves the table empty.
    dao::Database& base = db();
    // The old years come back when the new series cannot be written whole.
    dao::Transaction trans(base);
    // Supprime_Annee_Tout already reports an engine error itself, so on failure this message
    // follows that report.
    if (!Supprime_Annee_Tout()) {
        m_services.dialogs.message(QStringLiteral("Erreur lors de la suppression des années existantes !"),
                                   MsgIcon::Exclamation);
        return false;
    }
    try {
        auto rs = base.openRecordset(QStringLiteral("SELECT * FROM Annees"));
        for (int y = annee_fin; y <= annee_debut; ++y) {
            // Asked afresh for each row after the previous update, so each new year gets the
            // number above the one just written.
            const qint16 id = nextId(base, QStringLiteral("Annees"), QStringLiteral("A_ID"));
            rs->addNew();
            rs->setValue(QStringLiteral("A_ID"), id);
            rs->setValue(QStringLiteral("A_Annee"), y);
            // -1 marks a year not yet tied to an age category. It is also the fallback fieldInt
            // uses for this field in Modifie_Annee_Cata and Cherche_Cata_fct_Annee.
            rs->setValue(QStringLiteral("A_Cata"), -1);
            // Only the oldest year is flagged, so that it stands for itself and every earlier year
            // in Cherche_Cata_fct_Annee.
            rs->setValue(QStringLiteral("A_EtMoins"), y == annee_fin);
            rs->update();
        }
        rs->close();
        trans.commit();
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
    return true;
}

bool ReferenceData::Modifie_Annee_Cata(int id, int cata)
{
    // Works as a toggle: giving the category a year already has clears it back to -1. With A_Cata
    // 3, cata 3 stores -1 and cata 5 stores 5. An unknown id answers false without a message.
    try {
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Annees WHERE A_ID = ?"), {id});
        if (rs->eof())
            return false;
        const int actuelle = fieldInt(*rs, QStringLiteral("A_Cata"), -1);
        rs->edit();
        rs->setValue(QStringLiteral("A_Cata"), actuelle == cata ? -1 : cata);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

TextRow ReferenceData::Cherche_Cata_fct_Annee(int annee)
{
    // -1 is the caller's "no year" value and gets its own "Non trouvée" row without touching the
    // tables.
    if (annee == -1)
        return {QStringLiteral("-1"), QStringLiteral("Non trouvée"), QString(), QString()};
    // Years are read oldest first, so the flagged oldest year is tried first. With 1990 flagged,
    // 1985 matches the 1990 row, while 1995 only matches its own row.
    auto annees = db().openRecordset(QStringLiteral("SELECT * FROM Annees ORDER BY A_Annee ASC"));
    for (; !annees->eof(); annees->moveNext()) {
        const int a = fieldInt(*annees, QStringLiteral("A_Annee"));
        const bool etMoins = annees->value(QStringLiteral("A_EtMoins")).toBool();
        if (a != annee && !(etMoins && annee <= a))
            continue;
        // A matching year without category lets the next matching one answer.
        auto cata = db().openRecordset(QStringLiteral("SELECT * FROM Cata WHERE CA_ID = ?"),
                                       {fieldInt(*annees, QStringLiteral("A_Cata"), -1)});
        if (!cata->eof())
            return cataRow(*cata);
    }
    // Reached when no matching year leads to an existing age category. The short names then read
    // "IC".
    return {QStringLiteral("-1"), QStringLiteral("Inconnue"), QStringLiteral("IC"), QStringLiteral("IC")};
}

// ---- Age categories ---------------------------------------------------------

TextRows ReferenceData::Liste_Cata()
{
    TextRows rows;
    // Sorted by name in descending order, and the two fight times are appended as columns 4 and 5.
    // Charge_Cata below gives the same four name columns, ascending and without times. Both set
    // Nb_Cata.
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Cata ORDER BY CA_Nom DESC"));
    for (; !rs->eof(); rs->moveNext())
        rows << (cataRow(*rs) << fieldText(*rs, QStringLiteral("CA_Tps_M"))
                              << fieldText(*rs, QStringLiteral("CA_Tps_F")));
    Nb_Cata = rows.size();
    return rows;
}

TextRows ReferenceData::Charge_Cata()
{
    TextRows rows;
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Cata ORDER BY CA_Nom ASC"));
    for (; !rs->eof(); rs->moveNext())
        rows << cataRow(*rs);
    Nb_Cata = rows.size();
    return rows;
}

TextRow ReferenceData::Cherche_Cata(int id, bool sexe)
{
    // -1 answers "Non trouvée", and an identifier absent from Cata answers "Inconnue". Both rows
    // have five columns, like a found row.
    if (id == -1)
        return {QStringLiteral("-1"), QStringLiteral("Non trouvée"), QString(), QString(), QString()};
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Cata WHERE CA_ID = ?"), {id});
    if (rs->eof()) {
        const QString ic = QStringLiteral("IC");
        return {QStringLiteral("-1"), QStringLiteral("Inconnue"), ic, ic, ic};
    }
    TextRow row = cataRow(*rs);
    row << (sexe ? col(row, 4) : col(row, 3));
    return row;
}

bool ReferenceData::Cherche_Cata_Existe(const QString& nom, int id)
{
    // The comparison ignores case because both sides are upper-cased. The row whose CA_ID equals
    // id is skipped, so a category may keep its own name on rename, and -1 skips no row.
    const QString cherche = nom.toUpper();
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Cata ORDER BY CA_ID"));
    for (; !rs->eof(); rs->moveNext())
        if (fieldInt(*rs, QStringLiteral("CA_ID")) != id
            && fieldText(*rs, QStringLiteral("CA_Nom")).toUpper() == cherche)
            return true;
    return false;
}

bool ReferenceData::Enregistre_Cata(const QString& nom, const QString& nom_m, const QString& nom_f,
                             int tps_m, int tps_f)
{
    try {
        if (Cherche_Cata_Existe(nom, -1)) {
            m_services.dialogs.message(kCataExiste + QStringLiteral("\nChoisissez un autre nom."),
                                       MsgIcon::Exclamation);
            return false;
        }
        // nextId throws past 32767 free numbers. The catch below turns that into a reported error
        // and false.
        const qint16 id = nextId(db(), QStringLiteral("Cata"), QStringLiteral("CA_ID"));
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Cata"));
        rs->addNew();
        rs->setValue(QStringLiteral("CA_ID"), id);
        // Names are stored through nameCase, whatever case the user typed.
        rs->setValue(QStringLiteral("CA_Nom"), nameCase(nom));
        rs->setValue(QStringLiteral("CA_Nom_M"), nameCase(nom_m));
        rs->setValue(QStringLiteral("CA_Nom_F"), nameCase(nom_f));
        rs->setValue(QStringLiteral("CA_Tps_M"), tps_m);
        rs->setValue(QStringLiteral("CA_Tps_F"), tps_f);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool ReferenceData::Modifie_Cata(int id, const QString& nom, const QString& nom_m, const QString& nom_f,
                          int tps_m, int tps_f)
{
    // Passing -1 for a fight time keeps the stored one. An unknown id answers false without a
    // message, after the name check has already run.
    try {
        if (Cherche_Cata_Existe(nom, id)) {
            m_services.dialogs.message(QStringLiteral("Le nom que vous voulez donner existe déjà !"),
                                       MsgIcon::Exclamation);
            return false;
        }
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Cata WHERE CA_ID = ?"), {id});
        if (rs->eof())
            return false;
        rs->edit();
        rs->setValue(QStringLiteral("CA_Nom"), nameCase(nom));
        rs->setValue(QStringLiteral("CA_Nom_M"), nameCase(nom_m));
        rs->setValue(QStringLiteral("CA_Nom_F"), nameCase(nom_f));
        if (tps_m != -1)
            rs->setValue(QStringLiteral("CA_Tps_M"), tps_m);
        if (tps_f != -1)
            rs->setValue(QStringLiteral("CA_Tps_F"), tps_f);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool ReferenceData::Supprime_Cata(int id)
{
    return changesRows(m_services.dialogs, db(), QStringLiteral("DELETE FROM Cata WHERE CA_ID = ?"), {id});
}

// ---- Weight categories ------------------------------------------------------

CatpTrouvee ReferenceData::Trouve_Catp(int cata, bool sexe, double poids)
{
    // When no category covers the weight, the answer is a default-built CatpTrouvee. The limit is
    // cut to an int, and the up-to flag becomes -1 for true or 0 for false. For example, an up-to
    // 60 category gives {id, 60, -1}.
    const CategoriesDePoids categories = CategoriesDePoids::lire(db(), cata, sexe);
    const CategoriePoids* c = categories.categorie(poids);
    if (!c)
        return {};
    return {c->id, int(c->limite), c->moins ? -1 : 0};
}

TextRow ReferenceData::Cherche_Catp(int id)
{
    // -2 stands for all categories and gets a fixed six-column row. An unknown id gets an empty
    // row.
    if (id == -2)
        return {QStringLiteral("-2"), QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("-1"),
                QStringLiteral("-1"), QStringLiteral("Toutes catégories")};
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Catp WHERE CP_ID = ?"), {id});
    if (rs->eof())
        return {};
    const bool moins = rs->value(QStringLiteral("CP_Moins")).toBool();
    const QString poids = fieldText(*rs, QStringLiteral("CP_Poids"));
    // Six columns: the stored fields, the up-to flag as text, and the label built by
    // texteCategoriePoids from the flag and the weight.
    return {fieldText(*rs, QStringLiteral("CP_ID")), poids, fieldText(*rs, QStringLiteral("CP_Cata")),
            fieldFlag(*rs, QStringLiteral("CP_Sexe")), boolText(moins),
            texteCategoriePoids(moins, poids)};
}

// Three rules refuse a weight category within the same age category and sex. The first refuses the
// same limit and kind under another identifier. The second refuses a second over category,
// whatever its identifier. The third refuses an up-to limit above an existing over one; only this
// rule shows its own message, and Enregistre_Catp then adds another.
bool ReferenceData::Cherche_Catp_Existe(int id, int poids, bool moins, bool sexe, int cata)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Catp WHERE CP_Cata = ? ORDER BY CP_ID"),
                                 {cata});
    for (; !rs->eof(); rs->moveNext()) {
        if (rs->value(QStringLiteral("CP_Sexe")).toBool() != sexe)
            continue;
        const QString texte = fieldText(*rs, QStringLiteral("CP_Poids"));
        // CP_Poids is stored as text, so it is read back through valOf. "81" gives 81, which
        // compares exactly with the whole-number poids.
        const double limite = valOf(texte);
        const bool rowMoins = rs->value(QStringLiteral("CP_Moins")).toBool();
        if (limite == poids && rowMoins == moins && fieldInt(*rs, QStringLiteral("CP_ID")) != id)
            return true;
        // One over category per age category and sex.
        if (!moins && !rowMoins)
            return true;
        // An up-to category cannot lie above the over one.
        if (moins && !rowMoins && limite < poids) {
            m_services.dialogs.message(
                QStringLiteral("Le poids en '-...' ne peux pas être plus grand que %1 !").arg(texte),
                MsgIcon::Exclamation);
            return true;
        }
    }
    return false;
}

TextRows ReferenceData::Liste_Catp_fct_Cata(int id_cata, bool sexe)
{
    // The two listings differ only in the sort expression on the weight text. Each leaves its
    // count in Nb_Catp.
    TextRows rows = catpRows(db(), id_cata, sexe, QStringLiteral("val(cp_poids), cp_moins asc"));
    Nb_Catp = rows.size();
    return rows;
}

TextRows ReferenceData::Charge_catP(int cata, bool sexe)
{
    TextRows rows = catpRows(db(), cata, sexe, QStringLiteral("abs(cp_poids),cp_moins"));
    Nb_Catp = rows.size();
    return rows;
}

qint16 ReferenceData::Count_CatpP(int id_cata, bool sexe)
{
    // Counts by reading the rows, since the sex filter is applied in code. Nb_Catp is left
    // untouched.
    return qint16(catpRows(db(), id_cata, sexe, QStringLiteral("CP_ID")).size());
}

bool ReferenceData::Enregistre_Catp(int poids, bool moins, bool sexe, int cata)
{
    try {
        // Passing -1 as the identifier lets every stored row count as a possible duplicate.
        if (Cherche_Catp_Existe(-1, poids, moins, sexe, cata)) {
            m_services.dialogs.message(
                kCataExiste
                    + QStringLiteral("\nChoisissez un autre poids ou vérifiez qu'il n'existe pas déjà une "
                                     "catégorie en '+...'"),
                MsgIcon::Exclamation);
            return false;
        }
        const qint16 id = nextId(db(), QStringLiteral("Catp"), QStringLiteral("CP_ID"));
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Catp"));
        rs->addNew();
        rs->setValue(QStringLiteral("CP_ID"), id);
        // The limit is written as the text of a whole number, which valOf reads back in the checks
        // above.
        rs->setValue(QStringLiteral("CP_Poids"), QString::number(poids));
        rs->setValue(QStringLiteral("CP_Sexe"), sexe);
        rs->setValue(QStringLiteral("CP_Cata"), cata);
        rs->setValue(QStringLiteral("CP_Moins"), moins);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool ReferenceData::Supprime_Catp(int id)
{
    return changesRows(m_services.dialogs, db(), QStringLiteral("DELETE FROM Catp WHERE CP_ID = ?"), {id});
}

// ---- Belts and fight times --------------------------------------------------

TextRows ReferenceData::Charge_Ceintures()
{
    TextRows rows;
    // Ordered by rank, not by identifier. The count is kept in Nb_ceintures.
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Ceintures ORDER BY CE_Rang"));
    for (; !rs->eof(); rs->moveNext())
        rows << TextRow{fieldText(*rs, QStringLiteral("CE_ID")), fieldText(*rs, QStringLiteral("CE_Grade")),
                        fieldText(*rs, QStringLiteral("CE_Rang")), fieldText(*rs, QStringLiteral("CE_PtsCompet")),
                        fieldText(*rs, QStringLiteral("CE_Grade_court"))};
    Nb_ceintures = rows.size();
    return rows;
}

QString ReferenceData::Cherche_Ceinture_Texte(int id)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Ceintures WHERE CE_ID = ?"), {id});
    // An unknown belt gives an empty text. The stored grade passes through nameCase on reading.
    return rs->eof() ? QString() : nameCase(fieldText(*rs, QStringLiteral("CE_Grade")));
}

QString ReferenceData::Cherche_Ceinture_Texte_Court(int id)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Ceintures WHERE CE_ID = ?"), {id});
    return rs->eof() ? QString() : nameCase(fieldText(*rs, QStringLiteral("CE_Grade_court")));
}

TextRow ReferenceData::Cherche_Temps(int id)
{
    static const QStringList champs{QStringLiteral("T_ID"),   QStringLiteral("T_Combat"),
                                    QStringLiteral("T_Ippon"), QStringLiteral("T_Waza"),
                                    QStringLiteral("T_Yuko"), QStringLiteral("T_Koka")};
    // The row always has six columns, one per entry of champs. For an unknown id every column is
    // empty, so callers can index it without checking its size.
    TextRow row;
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Temps WHERE T_ID = ?"), {id});
    for (const QString& champ : champs)
        row << (rs->eof() ? QString() : fieldText(*rs, champ));
    return row;
}

} // namespace vako
