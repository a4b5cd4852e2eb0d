#pragma once
// A current club database for tests and benchmarks of the club windows:
// created complete at <root>/program/club/club.vak with a known password,
// which is then remembered as if the user had typed it.

#include "platform/db/Database.h"

#include <QString>
#include <memory>

namespace vako::test {

inline const QString kClubPassword = QStringLiteral("Tatami-2026");

// Creates the program folders and a current club database keyed with
// `password`; remembers the password unless `remember` is false. Returns
// the path of the file.
QString createClubDatabase(const QString& password = kClubPassword, bool remember = true);

// Opens the club database of the test's root with `password`, to fill or
// inspect it.
std::unique_ptr<dao::Database> openClubDatabase(const QString& password = kClubPassword);

} // namespace vako::test
