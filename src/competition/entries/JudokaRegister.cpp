/*
 * Keeps the judokas table of the competition. It adds a judoka after a duplicate check; reads,
 * changes and deletes one; shows his information box; and builds the name-search and
 * club/département/region lists. Rows come back as texts: surnames in capitals, first names in
 * name case, booleans through boolText. Geography supplies club names and places, ReferenceData
 * the age and weight categories and belts, and the dialogs service carries every message. The list
 * methods leave their row count in Nb_Judokas, which JudokaLists also writes.
 */
#include "competition/entries/JudokaRegister.h"

#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "common/NameCase.h"
#include "competition/db/Geography.h"
#include "competition/db/RecordNumbers.h"
#include "competition/db/ReferenceData.h"
#include "competition/entries/JudokaEntry.h"
#include "competition/entries/LicenceNumber.h"
#include "competition/entries/NameSimilarity.h"
#include "competition/entries/WeightText.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <algorithm>

namespace vako {

namespace {

// A weight or a score as a text of digits ("32.5").
QString numberText(double value)
{
    // A float weight widened to double, such as 32.1, prints as "32.1" rather than its long binary
    // expansion.
    return QString::number(value, 'g', 7);
}

} // namespace

qint16 JudokaRegister::ID_Nouveau_Judoka()
{
    // The id is kept in ID_New_Judoka as well as returned, so callers can read the number of the
    // judoka just added.
    ID_New_Judoka = nextId(db(), QStringLiteral("Judokas"), QStringLiteral("J_ID"));
    return ID_New_Judoka;
}

QString JudokaRegister::Cherche_sexe(bool sexe)
{
    return sexe ? QStringLiteral("Fille") : QStringLiteral("Garçon");
}

TextRow JudokaRegister::Decompose_num_Licence(const QString& licen)
{
    const LicenceParts parts = decomposeLicence(licen);
    return {parts.sexCode, parts.birthDate, parts.birthYear};
}

QString JudokaRegister::Normalise_Nom(const QString& text)
{
    return normaliseNom(text);
}

float JudokaRegister::Ressemblance(const QString& typed, const QString& stored)
{
    return ressemblance(typed, stored);
}

// ---- Adding, changing, deleting ---------------------------------------------

TextRow JudokaRegister::Cherche_Judoka_Existe(const QString& nom, const QString& prenom, const QString& licence,
                                      bool sexe)
{
    Q_UNUSED(sexe);
    // When there is no duplicate, six empty texts come back, and callers test column 1 for
    // emptiness.
    const auto d = chercheDoublon(db(), nom, prenom, licence);
    if (!d)
        return TextRow(6);
    // The club column is the second text of Geography's club row, not the club number.
    return {QString::number(d->id), d->nom.toUpper(), nameCase(d->prenom), d->licence.toUpper(),
            col(m_geography.Cherche_Club(d->club), 2), Cherche_sexe(d->sexe)};
}

bool JudokaRegister::Enregistre_Judoka(const QString& nom, const QString& prenom, int ceinture, float poids,
                               const QString& licence, int club, bool sexe, int cata, int catp,
                               bool present)
{
    JudokaSaisi j;
    j.nom = nom;
    j.prenom = nameCase(prenom);
    j.ceinture = ceinture;
    j.poids = poids;
    j.licence = licence;
    j.club = club;
    j.sexe = sexe;
    j.cata = cata;
    j.catp = catp;
    j.present = present;
    // The duplicate check and the insert both use the values returned by stored(), not the raw
    // arguments.
    j = j.stored();

    try {
        // When a duplicate exists the user decides. A refusal returns false before any id is
        // taken.
        if (const auto d = chercheDoublon(db(), j.nom, j.prenom, j.licence)) {
            if (!accepteMalgreDoublon(m_services.dialogs, *d, col(m_geography.Cherche_Club(d->club), 2)))
                return false;
        }
        // The id is taken just before the insert, so a refused duplicate leaves ID_New_Judoka
        // unchanged.
        ecritNouveauJudoka(db(), ID_Nouveau_Judoka(), j);
        return true;
    } catch (const dao::DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

TextRow JudokaRegister::Cherche_Judoka(int id)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Judokas WHERE J_ID = ?"), {id});
    // Eleven empty texts come back for an unknown id. Infos_Judoka relies on this by testing the
    // surname column.
    if (rs->eof())
        return TextRow(11);
    // The fallback passed to fieldInt for J_cata is -1.
    const int cata = fieldInt(*rs, QStringLiteral("J_cata"), -1);
    const bool sexe = rs->value(QStringLiteral("J_sexe")).toBool();
    const double poids = rs->value(QStringLiteral("J_poids")).toDouble();
    TextRow row{fieldText(*rs, QStringLiteral("J_ID")),
                fieldText(*rs, QStringLiteral("J_nom")).toUpper(),
                nameCase(fieldText(*rs, QStringLiteral("J_Prenom"))),
                fieldText(*rs, QStringLiteral("J_licence")).toUpper(),
                fieldText(*rs, QStringLiteral("J_club")),
                boolText(sexe),
                numberText(static_cast<float>(poids)),
                QString(),
                fieldText(*rs, QStringLiteral("J_cata")),
                fieldText(*rs, QStringLiteral("J_ceinture")),
                fieldFlag(*rs, QStringLiteral("J_present"))};
    rs->close();
    // Position 7 is filled only after the record is closed. It comes from the weight, age category
    // and sex rather than the stored J_catp.
    row[7] = QString::number(m_referenceData.Trouve_Catp(cata, sexe, poids).CP_ID);
    return row;
}

bool JudokaRegister::Modifie_Judoka(int id, const QString& nom, const QString& prenom, int ceinture, float poids,
                            const QString& licence, int club, bool sexe, int cata, int catp, bool present)
{
    // The surname and licence are upper-cased and the first name name-cased, matching the forms
    // the reads return.
    const int changed = db().execute(
        QStringLiteral("UPDATE Judokas SET J_nom = ?, J_Prenom = ?, J_ceinture = ?, J_poids = ?, J_licence = ?, "
                       "J_club = ?, J_sexe = ?, J_cata = ?, J_catp = ?, J_present = ? WHERE J_ID = ?"),
        {nom.toUpper(), nameCase(prenom), ceinture, poids, licence.toUpper(), club, sexe, cata, catp, present,
         id});
    // Returns false when no row has this id.
    return changed > 0;
}

int JudokaRegister::Cherche_Judokas_Deja_ds_Tab(int judoka)
{
    auto rs = db().openRecordset(
        QStringLiteral("SELECT JTAB_Stableau FROM Judoka_ds_Stab WHERE JTAB_Judoka = ? ORDER BY JTAB_Judoka, JTAB_ID"),
        {judoka});
    // The first row by JTAB_ID decides the pool returned. 0 stands for no membership at all.
    return rs->eof() ? 0 : fieldInt(*rs, QStringLiteral("JTAB_Stableau"));
}

bool JudokaRegister::Supprime_Judoka(int id)
{
    // A judoka still in a pool is never deleted; the message names that pool.
    const int pool = Cherche_Judokas_Deja_ds_Tab(id);
    if (pool != 0) {
        m_services.dialogs.inform(QStringLiteral("Le judoka est inscrit dans le sous-tableau %1. Il doit être effacé de ce "
                                                 "tableau avant de faire cette opération")
                                      .arg(pool),
                                  MsgIcon::Exclamation);
        return false;
    }
    // Returns true only when a row was actually removed.
    return db().execute(QStringLiteral("DELETE FROM Judokas WHERE J_ID = ?"), {id}) > 0;
}

void JudokaRegister::Infos_Judoka(int id)
{
    if (id == -1)
        return;
    const TextRow j = Cherche_Judoka(id);
    // An empty surname column means Cherche_Judoka found no row.
    if (col(j, 1).isEmpty())
        return;
    // col counts from 1. So col(j, 6) is row position 5, the sex text "-1" or "0", and col(j, 9)
    // is J_cata.
    const bool sexe = col(j, 6) == QLatin1String("-1");
    const int cata = col(j, 9).toInt();
    // Continuing that numbering: 7 is the weight, 8 the weight category, 10 the belt and 11 the
    // presence flag. The club and category names are looked up through Geography and
    // ReferenceData.
    const QStringList lines{
        QStringLiteral("Numéro : ") + col(j, 1),
        QStringLiteral("Nom : ") + col(j, 2),
        QStringLiteral("Prénom : ") + col(j, 3),
        QStringLiteral("Licence : ") + col(j, 4),
        QStringLiteral("Club : ") + col(m_geography.Cherche_Club(col(j, 5).toInt()), 2),
        QStringLiteral("Sexe : ") + Cherche_sexe(sexe),
        QStringLiteral("Catégorie d'âge : ") + col(m_referenceData.Cherche_Cata(cata, sexe), 5),
        QStringLiteral("Poids exact : ") + texteNombre(col(j, 7).toDouble()) + QStringLiteral("Kg"),
        QStringLiteral("Catégorie de poids : ") + col(m_referenceData.Cherche_Catp(col(j, 8).toInt()), 6),
        QStringLiteral("Ceinture : ") + m_referenceData.Cherche_Ceinture_Texte(col(j, 10).toInt()),
        QStringLiteral("Présent : ") + (col(j, 11) == QLatin1String("-1") ? QStringLiteral("Oui") : QStringLiteral("Non")),
    };
    m_services.dialogs.inform(lines.join(QChar(u'\n')), MsgIcon::Information, QStringLiteral("Infos Judoka"));
}

// ---- Lists -------------------------------------------------------------------

TextRows JudokaRegister::Charge_Judokas_fct_nom(const QString& nom, const QString& prenom)
{
    TextRows rows;
    auto rs = db().openRecordset(QStringLiteral("SELECT J_ID, J_nom, J_Prenom, J_licence, J_sexe, J_club, C_Nom "
                                                "FROM Judokas LEFT JOIN Clubs ON Clubs.C_ID = Judokas.J_club "
                                                "ORDER BY J_club, J_nom"));
    for (; !rs->eof(); rs->moveNext()) {
        const QString jNom = fieldText(*rs, QStringLiteral("J_nom"));
        const QString jPrenom = fieldText(*rs, QStringLiteral("J_Prenom"));
        // Both scores are computed for every row even when one name is empty, because both go into
        // the output row.
        const float scoreNom = Ressemblance(nom, jNom);
        const float scorePrenom = Ressemblance(prenom, jPrenom);
        bool keep;
        // With both names typed, a row must score at least 5 on each. With only the surname typed,
        // only its score counts. Otherwise the first-name score alone decides.
        if (!nom.isEmpty() && !prenom.isEmpty())
            keep = scoreNom >= 5 && scorePrenom >= 5;
        else if (!nom.isEmpty())
            keep = scoreNom >= 5;
        else
            keep = scorePrenom >= 5;
        if (!keep)
            continue;
        rows.append({fieldText(*rs, QStringLiteral("J_ID")), jNom.toUpper(), nameCase(jPrenom),
                     fieldText(*rs, QStringLiteral("J_licence")).toUpper(),
                     Cherche_sexe(rs->value(QStringLiteral("J_sexe")).toBool()),
                     fieldText(*rs, QStringLiteral("C_Nom")), numberText(scoreNom), numberText(scorePrenom)});
    }
    // Holds the count of kept rows, not of rows read.
    Nb_Judokas = rows.size();
    return rows;
}

TextRows JudokaRegister::Charge_Judokas_liste(int club, int departement, int region, bool tous)
{
    struct ClubPlace {
        QString nom, departement, region;
        int id, idDepartement, idRegion;
    };
    // Indexed by club id. Each entry holds the club's name, département and region texts with
    // their ids, taken from Geography's club row at col positions 2, 6, 10, 1, 5 and 9.
    QHash<int, ClubPlace> clubs;
    for (const TextRow& c : m_geography.Cherche_Club_Tous())
        clubs.insert(col(c, 1).toInt(), {col(c, 2), col(c, 6), col(c, 10), col(c, 1).toInt(), col(c, 5).toInt(),
                                          col(c, 9).toInt()});

    // -1 stands for "none" in the three selections.
    auto kept = [&](const ClubPlace& p) {
        // tous keeps every club. Otherwise a club is kept when it is the chosen one or lies in the
        // chosen département or region, and the last two tests are skipped for -1. Example: club
        // 12, département -1, region 3 keeps club 12 and every club of region 3.
        return tous || p.id == club || (departement != -1 && p.idDepartement == departement)
            || (region != -1 && p.idRegion == region);
    };

    struct Line {
        // Points into clubs, which is not modified after it is filled, so the pointers stay valid
        // through the sort.
        const ClubPlace* club;
        TextRow row;
    };
    QList<Line> lines;
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Judokas ORDER BY J_club, J_nom"));
    for (; !rs->eof(); rs->moveNext()) {
        const int jClub = fieldInt(*rs, QStringLiteral("J_club"), -1);
        const auto it = clubs.constFind(jClub);
        // A judoka whose club is not found gets a critical message, one per such judoka, and is
        // left out of the list.
        if (it == clubs.cend()) {
            m_services.dialogs.inform(QStringLiteral("Impossible de trouver le club n° %1").arg(jClub),
                                      MsgIcon::Critical);
            continue;
        }
        if (!kept(*it))
            continue;
        lines.append({&*it,
                      {fieldText(*rs, QStringLiteral("J_ID")), fieldText(*rs, QStringLiteral("J_nom")).toUpper(),
                       nameCase(fieldText(*rs, QStringLiteral("J_Prenom"))),
                       fieldText(*rs, QStringLiteral("J_licence")).toUpper(),
                       Cherche_sexe(rs->value(QStringLiteral("J_sexe")).toBool()), it->nom, it->departement,
                       it->region, fieldText(*rs, QStringLiteral("J_cata")),
                       fieldText(*rs, QStringLiteral("J_catp"))}});
    }
    // Club by club in the order of their names; within a club the order read.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        // Clubs are compared by name ignoring case, then by id so that two clubs of one name stay
        // apart. stable_sort keeps the J_nom order of the query within each club.
        const int byName = a.club->nom.compare(b.club->nom, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.club->id < b.club->id;
    });
    TextRows rows;
    rows.reserve(lines.size());
    for (const Line& l : lines)
        rows.append(l.row);
    Nb_Judokas = rows.size();
    return rows;
}

} // namespace vako
