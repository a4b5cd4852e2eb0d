/*
 * Builds the judoka rows of whole lists with one query each: the judokas of one age category and
 * sex joined to their clubs, and the judokas of a list of numbers. Both paths read the kColonnes
 * columns by position through Colonne. Each record becomes the same eleven-text row through
 * ligneJudoka. Its weight category is looked up from weight categories read before the loop.
 * listeCategorie also collects the club names and leaves its row count in the register's
 * Nb_Judokas.
 */
#include "competition/entries/JudokaLists.h"

#include "common/FieldText.h"
#include "common/NameCase.h"
#include "competition/db/CategoriesDePoids.h"
#include "competition/entries/JudokaRegister.h"
#include "platform/db/Recordset.h"

namespace vako {

namespace {

// Columns read, in this order.
const QString kColonnes = QStringLiteral("J_ID, J_nom, J_Prenom, J_licence, J_club, J_sexe, J_poids, J_cata, "
                                         "J_ceinture, J_present");
// These are the positions of the columns in kColonnes, so the order must match that text. NomClub
// is the Clubs.C_Nom column that only listeCategorie appends after them.
enum Colonne { ID, Nom, Prenom, Licence, Club, Sexe, Poids, Cata, Ceinture, Present, NomClub };

QString texte(const dao::Recordset& rs, int c) { return Texte_Champ(rs.value(c)); }

// The row of Cherche_Judoka from the columns above; catp found again from
// the weight.
TextRow ligneJudoka(const dao::Recordset& rs, int catp)
{
    // Position 7 holds the catp passed in, not J_catp from the table. The weight keeps 7
    // significant digits, so a float 32.1 prints as "32.1".
    return {texte(rs, ID),
            texte(rs, Nom).toUpper(),
            nameCase(texte(rs, Prenom)),
            texte(rs, Licence).toUpper(),
            texte(rs, Club),
            boolText(rs.value(Sexe).toBool()),
            QString::number(rs.value(Poids).toFloat(), 'g', 7),
            QString::number(catp),
            texte(rs, Cata),
            texte(rs, Ceinture),
            boolText(rs.value(Present).toBool())};
}

} // namespace

ListeCategorie JudokaLists::listeCategorie(int cata, bool sexe)
{
    dao::Database& base = db();
    // The weight categories are read once, before the query, so each row's weight is matched
    // without another query.
    const CategoriesDePoids categories = CategoriesDePoids::lire(base, cata, sexe);
    ListeCategorie liste;
    // A yes/no field reads Null as false.
    const QString sql = QStringLiteral("SELECT %1, Clubs.C_Nom FROM Judokas INNER JOIN Clubs ON Clubs.C_ID = Judokas.J_club "
                                       "WHERE J_cata = ? AND %2 ORDER BY Clubs.C_Nom, Clubs.C_ID, J_nom")
                            .arg(kColonnes, sexe ? QStringLiteral("J_sexe <> 0")
                                                 : QStringLiteral("(J_sexe = 0 OR J_sexe IS NULL)"));
    auto rs = base.openRecordset(sql, {cata});
    for (; !rs->eof(); rs->moveNext()) {
        liste.judokas << ligneJudoka(*rs, categories.trouve(rs->value(Poids).toDouble()));
        // Every judoka of a club inserts the same key again, so clubs ends with one name per club
        // listed.
        liste.clubs.insert(rs->value(Club).toInt(), texte(*rs, NomClub));
    }
    // The count is stored in the shared JudokaRegister, in the same field its own lists set.
    m_judokas.Nb_Judokas = int(liste.judokas.size());
    return liste;
}

TextRows JudokaLists::Lst_Judoka_1Cata_Par_Club(int cata, bool sexe)
{
    return listeCategorie(cata, sexe).judokas;
}

TextRows JudokaLists::Cherche_Judokas(const QList<int>& ids)
{
    dao::Database& base = db();
    QHash<int, QString> textes;
    // All weight categories are keyed by the (age category, sex) pair and read once for the whole
    // table.
    const auto categories = CategoriesDePoids::lireToutes(base, textes);
    QHash<int, TextRow> parId;
    // Every judoka is read and the requested ones are picked from the hash afterwards. A number
    // given twice in ids gives its row twice.
    auto rs = base.openRecordset(QStringLiteral("SELECT %1 FROM Judokas").arg(kColonnes));
    for (; !rs->eof(); rs->moveNext()) {
        const int id = rs->value(ID).toInt();
        const auto c = categories.constFind(qMakePair(rs->value(Cata).toInt(), rs->value(Sexe).toBool()));
        // -1 when the judoka's age category and sex have no weight categories.
        const int catp = c == categories.cend() ? -1 : c->trouve(rs->value(Poids).toDouble());
        parId.insert(id, ligneJudoka(*rs, catp));
    }
    TextRows rows;
    rows.reserve(ids.size());
    for (const int id : ids) {
        const auto it = parId.constFind(id);
        if (it != parId.cend())
            rows << *it;
    }
    return rows;
}

} // namespace vako
