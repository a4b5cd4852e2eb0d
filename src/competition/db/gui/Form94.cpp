// Form94: the new-region dialog of the club management window.
#include "competition/db/gui/Form94.h"

#include "competition/db/CompetitionFile.h"

namespace vako::gui {

// Hands NouvelleLigneNommee the object name, the title, a function asking the next region number,
// a function saving the typed name, and the failure message. The lambdas capture c6 by reference,
// so the CompetitionFile must outlive the dialog.
Form94::Form94(CompetitionFile& c6, QWidget* parent)
    : NouvelleLigneNommee(c6,
                          {QStringLiteral("Form94"), QStringLiteral("Nouvelle région"),
                           [&c6] { return c6.ID_Nouvelle_Region(); },
                           [&c6](const QString& nom) { return c6.Enregistre_Region(nom); },
                           QStringLiteral("Problème à l'enregistrement de la nouvelle région. Vérifiez le nom.")},
                          parent)
{
}

} // namespace vako::gui
