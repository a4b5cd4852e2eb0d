// Lines of the table screens.
#include "competition/pools/TableScreenLines.h"

#include "competition/entries/ListTexts.h"
#include "competition/pools/CompetitionPools.h"

namespace vako {

QList<LigneListe> Lignes_Candidats(CompetitionPools& c6, const TextRows& candidats)
{
    // An empty input returns at once, without reading the list texts.
    if (candidats.isEmpty())
        return {};
    QList<LigneListe> lignes = lignesParPoids(candidats, true, ListTexts::lire(c6.db())).lignes;
    // Only judoka lines get their id in front, so id 12 gives "12: DUPONT …"; heading and blank
    // lines stay as they are.
    for (LigneListe& l : lignes)
        if (l.id != -1)
            l.texte = QStringLiteral("%1: %2").arg(l.id).arg(l.texte);
    return lignes;
}

QList<LigneListe> Lignes_Poules(const TextRows& poules, bool avecMembresSeulement)
{
    QList<LigneListe> lignes;
    for (const TextRow& p : poules) {
        const int n = col(p, 2).toInt();
        if (avecMembresSeulement && n == 0)
            continue;
        // Column 1 is the pool id, used both in the text and as the line's id; column 2 is the
        // member count. Example: "Poule n° 7, 3 Judoka(s)" with id 7.
        lignes.append({QStringLiteral("Poule n° %1, %2 Judoka(s)").arg(col(p, 1)).arg(n), col(p, 1).toInt()});
    }
    return lignes;
}

QList<LigneListe> Lignes_Tableaux(CompetitionPools& c6, int cata, bool sexe, int seule)
{
    QList<LigneListe> lignes;
    const TextRows tableaux = c6.Cherche_Tab_fct_Cata(cata, sexe);
    if (tableaux.isEmpty())
        return lignes;
    const ListTexts textes = ListTexts::lire(c6.db());
    for (const TextRow& t : tableaux) {
        const int id = col(t, 1).toInt();
        // With seule set, every other table is skipped, so at most one line remains.
        if (seule != -1 && id != seule)
            continue;
        lignes.append({QStringLiteral("%1 : %2, %3")
                           .arg(col(t, 1), textes.categorieAge(cata, sexe), textes.categoriePoids(col(t, 4).toInt())),
                       id});
    }
    return lignes;
}

QList<LigneListe> Lignes_Membres(const TextRows& membres)
{
    QList<LigneListe> lignes;
    for (const TextRow& m : membres)
        lignes.append({QStringLiteral("%1 : %2 %3 %4").arg(col(m, 1), col(m, 2), col(m, 3), col(m, 4)),
                       col(m, 7).toInt()});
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
