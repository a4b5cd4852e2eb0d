#pragma once
// A club of the generator (ClubGenerator: 600 members, 250 families, 40
// courses, 20 tariffs, 42,000 attendance rows) in a program root of its
// own, and the opener every club action of a benchmark uses: the club
// database opened with the known password (the key derived once, then
// kept), as the club windows open it for each action.

#include "platform/db/Database.h"
#include "support/ClubFixture.h"
#include "support/ClubGenerator.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace vako::bench {

class GeneratedClub {
public:
    // `complement`: rows changed once the club is generated; `taille`: the
    // size of the club (the generator's by default).
    explicit GeneratedClub(const std::function<void(dao::Database&)>& complement = {},
                           const test::ClubSize& taille = {})
    {
        qputenv("VAKO_ROOT", m_root.path().toUtf8());
        test::createClubDatabase();
        auto db = test::openClubDatabase();
        test::fillClub(*db, taille);
        if (complement)
            complement(*db);
    }

private:
    QTemporaryDir m_root;
};

inline std::unique_ptr<dao::Database> ouvreClub()
{
    return test::openClubDatabase();
}

} // namespace vako::bench
