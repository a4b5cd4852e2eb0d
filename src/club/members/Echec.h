#pragma once
// How the member screens report an engine failure that their own message
// names: the message, then the engine's number and text on a second line,
// with the critical icon; the error is logged too.

#include "platform/db/DaoError.h"

#include <QString>

namespace vako {

class Dialogs;

// "<texte>\nErreur n°<n> : <message>".
QString texteEchec(const QString& texte, const dao::DaoError& e);

// Logs the error and shows texteEchec (critical icon, `titre`).
void signaleEchec(Dialogs& ui, const QString& texte, const dao::DaoError& e, const QString& titre = QString());

} // namespace vako
