#include "competition/session/Class6.h"

#include "common/EngineErrors.h"
#include "platform/db/Database.h"

namespace vako {

// ---- Bulk deletions --------------------------------------------------------

void Class6::Supprime_Tous_Les_Sportifs()
{
    dao::Transaction tr(db());
    db().execute(QStringLiteral("DELETE FROM Judokas Where 1"));
    Supprime_Tous_Les_Tableaux();
    tr.commit();
}

void Class6::Menu_Supprimer_Tous_Les_Sportifs()
{
    Dialogs& ui = services().dialogs;
    if (!ui.confirmDeletion(QStringLiteral("Confirmation de suppression de tous les sportifs"),
                            QStringLiteral("Vous allez supprimer tous les judokas du fichier compétition de façon définitive !")))
        return;
    try {
        Supprime_Tous_Les_Sportifs();
        ui.inform(QStringLiteral("Judokas et Tableaux supprimés"));
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
    }
}

void Class6::Menu_Supprimer_Toutes_Les_Poules()
{
    Dialogs& ui = services().dialogs;
    if (!ui.confirmDeletion(QStringLiteral("Confirmation de suppression de toutes les poules"),
                            QStringLiteral("Vous allez supprimer toutes les poules du fichier compétition de façon définitive !")))
        return;
    try {
        Supprime_Tous_Les_Tableaux();
        ui.inform(QStringLiteral("Tableaux supprimés"));
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
    }
}

} // namespace vako
