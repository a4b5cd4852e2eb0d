#pragma once
// Rest_Vako: the club database replaced by a club backup. The new club
// database is built and checked beside the current one and renamed over it
// only once complete: until then the current file is untouched, and a
// refused or failed restore keeps it as it was.

#include "platform/dialogs/Services.h"

#include <QString>
#include <functional>

namespace vako {

// The progress bar of the restore window.
struct Progression {
    std::function<void(int maximum)> montre; // range 0..maximum, value 0, shown
    std::function<void()> avance;            // value + 1
    std::function<void()> cache;
};

// Restores the backup `sauvegarde` into the club database `club`. True when
// the club database was replaced.
bool Rest_Vako(Services& services, const QString& club, const QString& sauvegarde,
               const Progression& progression = {});

} // namespace vako
