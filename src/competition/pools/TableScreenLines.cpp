// Lines of the table screens.
#include "competition/pools/TableScreenLines.h"

#include "common/FieldText.h"
#include "common/NameCase.h"
#include "competition/db/CategoriesDePoids.h"
#include "competition/pools/CompetitionPools.h"
#include "platform/db/Recordset.h"

#include <QHash>

namespace vako {

namespace {

// Display texts of the weight categories of an age category and sex.
QHash<int, QString> textesPoids(CompetitionPools& c6, int cata, bool sexe)
{
    QHash<int, QString> textes;
    for (const TextRow& r : c6.Charge_catP(cata, sexe))
        textes.insert(col(r, 1).toInt(), texteCategoriePoids(col(r, 3) == QLatin1String("-1"), col(r, 2)));
    return textes;
}

} // namespace

QList<LigneListe> Lignes_Candidats(CompetitionPools& c6, const TextRows& candidats, int cata, bool sexe)
{
    QList<LigneListe> lignes;
    if (candidats.isEmpty())
        return lignes;
    const QHash<int, QString> poids = textesPoids(c6, cata, sexe);
    QHash<int, QString> ceintures;
    for (const TextRow& r : c6.Charge_Ceintures())
        ceintures.insert(col(r, 1).toInt(), nameCase(col(r, 2)));
    QHash<int, QString> clubs;
    for (auto rs = c6.db().openRecordset(QStringLiteral("SELECT C_ID, C_Nom FROM Clubs")); !rs->eof(); rs->moveNext())
        clubs.insert(rs->value(0).toInt(), nameCase(fieldText(*rs, QStringLiteral("C_Nom"))));

    QString categorie, club;
    int dansCategorie = 0;
    auto fermeCategorie = [&] {
        if (dansCategorie > 0)
            lignes << LigneListe{QStringLiteral("  (%1 judokas)").arg(dansCategorie)};
        dansCategorie = 0;
    };
    bool premier = true;
    for (const TextRow& c : candidats) {
        if (premier || col(c, 8) != categorie) {
            fermeCategorie();
            categorie = col(c, 8);
            club.clear();
            lignes << LigneListe{QString()};
            lignes << LigneListe{QStringLiteral(" >>> %1 <<<").arg(poids.value(categorie.toInt()))};
        }
        if (premier || col(c, 5) != club) {
            club = col(c, 5);
            lignes << LigneListe{QStringLiteral("  --  %1  --").arg(clubs.value(club.toInt()))};
        }
        premier = false;
        ++dansCategorie;
        lignes << LigneListe{QStringLiteral("%1: %2 %3 %4 %5 %6")
                                 .arg(col(c, 1), col(c, 2), col(c, 3), poids.value(categorie.toInt()),
                                      ceintures.value(col(c, 10).toInt()), col(c, 4)),
                             col(c, 1).toInt(), col(c, 11) == QLatin1String("-1")};
    }
    fermeCategorie();
    return lignes;
}

QList<LigneListe> Lignes_Poules(const TextRows& poules, bool avecMembresSeulement)
{
    QList<LigneListe> lignes;
    for (const TextRow& p : poules) {
        const int n = col(p, 2).toInt();
        if (avecMembresSeulement && n == 0)
            continue;
        lignes << LigneListe{QStringLiteral("Poule n° %1, %2 Judoka(s)").arg(col(p, 1)).arg(n), col(p, 1).toInt()};
    }
    return lignes;
}

QList<LigneListe> Lignes_Tableaux(CompetitionPools& c6, int cata, bool sexe)
{
    QList<LigneListe> lignes;
    const TextRows tableaux = c6.Cherche_Tab_fct_Cata(cata, sexe);
    if (tableaux.isEmpty())
        return lignes;
    const QString categorie = col(c6.Cherche_Cata(cata, sexe), 5);
    QHash<int, QString> poids = textesPoids(c6, cata, sexe);
    poids.insert(-2, QStringLiteral("Toutes catégories"));
    for (const TextRow& t : tableaux)
        lignes << LigneListe{QStringLiteral("%1 : %2, %3").arg(col(t, 1), categorie, poids.value(col(t, 4).toInt())),
                             col(t, 1).toInt()};
    return lignes;
}

QList<LigneListe> Lignes_Membres(const TextRows& membres)
{
    QList<LigneListe> lignes;
    for (const TextRow& m : membres)
        lignes << LigneListe{QStringLiteral("%1 : %2 %3 %4").arg(col(m, 1), col(m, 2), col(m, 3), col(m, 4)),
                             col(m, 7).toInt()};
    return lignes;
}

int Nb_Lignes_Judokas(const QList<LigneListe>& lignes)
{
    int n = 0;
    for (const LigneListe& l : lignes)
        n += l.id != -1 ? 1 : 0;
    return n;
}

} // namespace vako
