#pragma once
// Sauve_Vako: the backup of the club database into a file of its own,
// protected by a password of its own. The backup file is written beside
// its target and renamed over it once complete and checked: a failure
// leaves the previous backup (or no file) as it was.

#include "platform/dialogs/Services.h"

#include <QString>

namespace vako {

// Backs up the club database `club` into `sauvegarde` with the type code
// `type` (Stype: 1 club backup, 4 personalised backup). True when the
// backup was written; false when stopped (cancel, empty password) or failed
// (error box shown, remembered password forgotten).
bool Sauve_Vako(Services& services, const QString& sauvegarde, const QString& club, int type);

} // namespace vako
