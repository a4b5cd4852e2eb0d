#pragma once
// Tells a competition file of an older layout (no application id yet, which
// the opening completes) from a database file of another program, which is
// never turned into a competition.

#include "platform/db/Database.h"

namespace vako {

// True when every table of `base` is a table of the competition schema and,
// unless it holds no table at all, one of its core tables (Judokas, Clubs,
// Ceintures) is among them.
bool tablesOfACompetition(const dao::Database& base);

} // namespace vako
