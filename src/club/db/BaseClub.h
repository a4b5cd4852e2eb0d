#pragma once
// How every club window reaches the club database: the remembered password
// (asked for when none is held), the file opened with it, the work done,
// the file closed again before the action ends.

#include "platform/db/Database.h"
#include "platform/dialogs/Services.h"

#include <functional>

namespace vako {

// Ouvre_BDD: the club database checked and brought up to date, then, when
// `avecCategories`, the categories file. True when both succeeded.
bool Ouvre_BDD(Services& services, bool avecCategories = true);

// Opens the club database with the remembered password. Throws the
// engine's error; a wrong password is forgotten first.
std::unique_ptr<dao::Database> ouvreBaseClub(Dialogs& ui);

// Opens the club database, runs `travail` on it and closes it. An engine
// error (of the open or of the work) is shown with its number and message
// and answers false.
bool avecBaseClub(Dialogs& ui, const std::function<void(dao::Database&)>& travail);

} // namespace vako
