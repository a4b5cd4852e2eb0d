#include "competition/db/gui/LignesAnnees.h"

#include "competition/db/CompetitionFile.h"

namespace vako::gui {

QList<Ligne> lignesAnnees(CompetitionFile& c6, int cata)
{
    QList<Ligne> lignes;
    for (const TextRow& a : c6.Liste_Annees()) {
        const QString nom = col(c6.Cherche_Cata_fct_Annee(col(a, 2).toInt()), 2);
        const bool etAvant = col(a, 4) == QLatin1String("-1");
        Ligne l;
        l.texte = col(a, 2) + (etAvant ? QStringLiteral(" Et Avant : ") : QStringLiteral(" : ")) + nom;
        l.id = col(a, 1).toInt();
        if (cata >= 0) {
            // A click on the line changes the category; the box only shows it.
            l.coche = col(a, 3).toInt() == cata ? 1 : 0;
            l.cocheModifiable = false;
        }
        lignes << l;
    }
    return lignes;
}

} // namespace vako::gui
