// Candidates of a pool creation: the judokas of an age category and sex,
// present (or all), of one weight category (or all), not yet placed (or
// all), grouped by weight category, then club name, then surname. The
// judokas, clubs, weight categories and pool members are each read once.
#include "competition/pools/PoolStore.h"

#include "common/FieldText.h"
#include "common/NameCase.h"
#include "competition/db/CategoriesDePoids.h"
#include "competition/entries/JudokaRegister.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QSet>

namespace vako {

namespace {

struct Candidat {
    int club = 0;
    int catp = -1;
    TextRow ligne;
};

// Columns read, in this order; the row texts follow JudokaRegister::Cherche_Judoka.
const QString kColonnes = QStringLiteral("J_ID, J_nom, J_Prenom, J_licence, J_club, J_sexe, J_poids, J_cata, "
                                         "J_ceinture, J_present");
enum Colonne { ID, Nom, Prenom, Licence, Club, Sexe, Poids, Cata, Ceinture, Present };

QString texte(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
QString drapeau(const QVariant& v) { return boolText(v.toBool()); }

TextRow ligneJudoka(const dao::Recordset& rs, int catp)
{
    return {texte(rs.value(ID)),
            texte(rs.value(Nom)).toUpper(),
            nameCase(texte(rs.value(Prenom))),
            texte(rs.value(Licence)).toUpper(),
            texte(rs.value(Club)),
            drapeau(rs.value(Sexe)),
            QString::number(rs.value(Poids).toFloat(), 'g', 7),
            QString::number(catp),
            texte(rs.value(Cata)),
            texte(rs.value(Ceinture)),
            drapeau(rs.value(Present))};
}

// Judokas of the age category placed in a pool: those whose first member
// row (by JTAB_ID) names a pool.
QSet<int> judokasPlaces(dao::Database& db, int cata)
{
    QSet<int> places, vus;
    auto rs = db.openRecordset(QStringLiteral("SELECT JTAB_Judoka, JTAB_Stableau FROM Judoka_ds_Stab WHERE JTAB_Judoka IN "
                                              "(SELECT J_ID FROM Judokas WHERE J_cata = ?) ORDER BY JTAB_Judoka, JTAB_ID"),
                               {cata});
    for (; !rs->eof(); rs->moveNext()) {
        const int judoka = rs->value(0).toInt();
        if (vus.contains(judoka))
            continue;
        vus.insert(judoka);
        if (rs->value(1).toInt() != 0)
            places.insert(judoka);
    }
    return places;
}

} // namespace

TextRows PoolStore::Lst_Judoka_Pour_Crea_Poule(int cata, bool sexe, int poids, bool inclure_deja_places, bool tous)
{
    dao::Database& base = db();
    const CategoriesDePoids categories = CategoriesDePoids::lire(base, cata, sexe);
    const QSet<int> places = inclure_deja_places ? QSet<int>() : judokasPlaces(base, cata);

    QList<int> clubs;   // by name
    {
        auto rs = base.openRecordset(QStringLiteral("SELECT C_ID FROM Clubs ORDER BY C_Nom"));
        for (; !rs->eof(); rs->moveNext())
            clubs << rs->value(0).toInt();
    }

    // Candidates by (weight category, club), each group in surname order.
    QHash<QPair<int, int>, TextRows> groupes;
    int nombre = 0;
    {
        // Sex and presence are filtered here as a yes/no field reads: Null
        // is false.
        QString sql = QStringLiteral("SELECT %1 FROM Judokas WHERE J_cata = ? AND ").arg(kColonnes)
                      + (sexe ? QStringLiteral("J_sexe <> 0") : QStringLiteral("(J_sexe = 0 OR J_sexe IS NULL)"));
        if (!tous)
            sql += QStringLiteral(" AND J_present <> 0");
        auto rs = base.openRecordset(sql + QStringLiteral(" ORDER BY J_club, J_nom"), {cata});
        for (; !rs->eof(); rs->moveNext()) {
            const int catp = categories.trouve(rs->value(Poids).toDouble());
            if (poids != -2 && catp != poids)
                continue;
            if (places.contains(rs->value(ID).toInt()))
                continue;
            ++nombre;
            groupes[qMakePair(catp, rs->value(Club).toInt())] << ligneJudoka(*rs, catp);
        }
    }

    auto progression = m_services.dialogs.progress(QStringLiteral("Form13"), QStringLiteral("Recherche...."));
    progression->setRange(0, nombre);
    TextRows liste;
    if (nombre == 0) {
        progression.reset();
        m_judokas.Nb_Judokas = 0;
        m_services.dialogs.inform(QStringLiteral("Aucun judoka validé comme présent dans cette catégorie"),
                                  MsgIcon::Exclamation);
        return liste;
    }
    for (const CategoriePoids& categorie : categories.liste()) {
        if (poids != -2 && categorie.id != poids)
            continue;
        for (const int club : clubs) {
            // Taken out, so that a club or category listed twice is not
            // listed twice.
            for (const TextRow& ligne : groupes.take(qMakePair(categorie.id, club))) {
                liste << ligne;
                progression->setValue(int(liste.size()));
            }
        }
    }
    progression.reset();
    m_judokas.Nb_Judokas = int(liste.size());
    return liste;
}

} // namespace vako
