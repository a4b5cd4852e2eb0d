// Form96: the new-district dialog of the club management window.
#include "competition/db/gui/Form96.h"

#include "competition/db/CompetitionFile.h"

namespace vako::gui {

Form96::Form96(CompetitionFile& c6, int departement, QWidget* parent)
    : NouvelleLigneNommee(c6,
                          {QStringLiteral("Form96"), QStringLiteral("Nouveau district"),
                           [&c6] { return c6.ID_Nouveau_District(); },
                           [&c6, departement](const QString& nom) { return c6.Enregistre_District(nom, departement); },
                           QStringLiteral("Problème à l'enregistrement du nouveau district. Vérifiez le nom.")},
                          parent)
{
}

} // namespace vako::gui
