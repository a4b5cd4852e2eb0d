/*
 * Reads the Années rows of the categories file and spreads the years they give over the fixed
 * number of recap boxes; any read error ends with no rows at all.
 */
#include "club/reports/AnneesRecap.h"

#include "club/db/CategoriesAge.h"
#include "common/EngineErrors.h"
#include "platform/db/Workspace.h"

namespace vako {

QList<LigneAnnees> lireAnneesRecap()
{
    try {
        std::unique_ptr<dao::Database> db = dao::Workspace::defaultWorkspace().openDatabase(
            FichierCategories::chemin(), false, true);
        QList<LigneAnnees> lignes = FichierCategories::lireAnnees(*db);
        db->close();
        return lignes;
    } catch (const dao::DaoError& e) {
        // The boxes stay empty: nothing can be ticked that has no year.
        logEngineError(e, "lireAnneesRecap");
        return {};
    }
}

std::array<QString, OptionsRecap::NbAnnees> anneesRecap()
{
    const QStringList boites = CategoriesAge::anneesDesBoites(lireAnneesRecap());
    std::array<QString, OptionsRecap::NbAnnees> annees;
    // QStringList::value gives an empty string past the list's end, so boxes beyond the years
    // found stay empty.
    for (int i = 0; i < OptionsRecap::NbAnnees; ++i)
        annees[i] = boites.value(i);
    return annees;
}

} // namespace vako
