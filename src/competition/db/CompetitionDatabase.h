#pragma once
// What the subject classes of the competition database ask of it: the open
// database, which throws the engine's error when no competition is open.

#include "platform/db/Database.h"

namespace vako {

class CompetitionDatabase {
public:
    virtual ~CompetitionDatabase() = default;
    virtual dao::Database& db() const = 0;
};

} // namespace vako
