/*
 * Formats an engine error under a screen's own message, then logs it and shows it with the
 * critical icon.
 */
#include "club/members/Echec.h"

#include "common/EngineErrors.h"

namespace vako {

QString texteEchec(const QString& texte, const dao::DaoError& e)
{
    return texte + QStringLiteral("\nErreur n°") + QString::number(e.number()) + QStringLiteral(" : ")
        + e.description();
}

void signaleEchec(Dialogs& ui, const QString& texte, const dao::DaoError& e, const QString& titre)
{
    logEngineError(e, "membres");
    ui.message(texteEchec(texte, e), MsgIcon::Critical, MsgButtons::Ok, titre);
}

} // namespace vako
