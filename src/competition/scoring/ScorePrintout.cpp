/*
 * Lays out the club ranking on the page kit: the paper set-up, which the user may cancel, then one
 * line per ranked club at fixed x positions, then the footer.
 */
#include "competition/scoring/ScorePrintout.h"

#include "app/pagekit/Class7.h"
#include "competition/entries/ListPage.h"

namespace vako {

void IMPR_Clubs_Pts(Class7& kit, const QString& titre, const TextRows& clubs, int nb)
{
    kit.Dim_papier(false);
    if (kit.Annuler)
        return;
    kit.X_actuel = 10;
    kit.Y_actuel = 15;
    titreCentre(kit, titre);
    // Clamped to the rows held: nb = 12 with 8 rows prints 8 lines, and a negative nb prints none.
    const int n = qBound(0, nb, int(clubs.size()));
    for (int i = 0; i < n; ++i) {
        const TextRow& c = clubs.at(i);
        kit.Format_Texte(QStringLiteral("Arial"), 11, false, false, false, Qt::black);
        kit.Taille_Texte(col(c, 2));
        kit.Verif_Place(kit.Texte_Height, 10, 15, titre);
        // All four pieces of a line share this one y, so they stay on the same row.
        const double y = kit.Y_actuel;
        ecritTexte(kit, 17, y, QStringLiteral("(%1)").arg(col(c, 1)));
        ecritTexte(kit, 25, y, QStringLiteral("%1e").arg(i + 1));
        ecritTexte(kit, 45, y, col(c, 2));
        ecritTexte(kit, 95, y, QStringLiteral("avec %1 point(s)").arg(col(c, 3)));
        kit.Y_actuel += kit.Texte_Height + 2;
    }
    finDocument(kit, titre);
}

} // namespace vako
