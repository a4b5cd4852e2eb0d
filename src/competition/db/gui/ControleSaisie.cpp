/*
 * Runs the name and club-field checks for the windows. A failed field is reported through the
 * dialogs and answered false, so the caller stops before saving. nomsValides stops at the first
 * bad pair, so the user sees one message at a time. champsClubValides checks the three names
 * before the federation number, and licenceClub turns an empty box into "INCONNUE" before that
 * number is checked or saved.
 */
#include "competition/db/gui/ControleSaisie.h"

#include "common/TypedText.h"
#include "platform/dialogs/Dialogs.h"

namespace vako::gui {

bool nomsValides(Dialogs& ui, const QList<std::pair<QString, QString>>& nomsEtMessages)
{
    // Pairs are checked in the order given, so the earliest bad name is the one reported.
    for (const auto& [nom, message] : nomsEtMessages) {
        if (!nomSaisiValide(nom)) {
            ui.message(message, MsgIcon::Exclamation);
            return false;
        }
    }
    return true;
}

bool champsClubValides(Dialogs& ui, const QString& nom, const QString& nomCourt, const QString& licence,
                       const QString& responsable)
{
    if (!nomsValides(ui, {{nom, QStringLiteral("Le nom du club n'est pas valide.")},
                          {nomCourt, QStringLiteral("Le nom court du club n'est pas valide.")},
                          {responsable, QStringLiteral("Le nom du responsable de club n'est pas valide.")}}))
        return false;
    if (!licenceClubValide(licence)) {
        // Unlike the name messages, the federation-number refusal is shown without the exclamation
        // icon.
        ui.message(QStringLiteral("Le numéro de licence du club n'est pas valide."));
        return false;
    }
    return true;
}

bool numeroDepartementAccepte(Dialogs& ui, const QString& numero)
{
    if (numeroDepartementValide(numero))
        return true;
    ui.message(QStringLiteral("Le numéro du département n'est pas valide."));
    return false;
}

QString licenceClub(const QString& saisie)
{
    return saisie.isEmpty() ? QStringLiteral("INCONNUE") : saisie;
}

} // namespace vako::gui
