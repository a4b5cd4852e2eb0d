#include "club/reports/AnneesRecap.h"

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

std::array<QString, OptionsRecap::NbAnnees> anneesDesRangs(const QList<LigneAnnees>& lignes)
{
    std::array<QString, OptionsRecap::NbAnnees> annees;
    for (int i = 0; i < OptionsRecap::NbAnnees; ++i) {
        const BoiteAnnee& b = CategoriesAge::boites()[i];
        for (const LigneAnnees& l : lignes) {
            if (l.groupe.compare(b.groupe, Qt::CaseInsensitive) != 0)
                continue;
            const int annee = b.rang == 1 ? l.annee1 : b.rang == 2 ? l.annee2 : l.annee3;
            if (annee != -1)
                annees[i] = QString::number(annee);
            break;
        }
    }
    return annees;
}

} // namespace vako
