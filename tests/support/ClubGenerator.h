#pragma once
// Fills a club database with a generated club of a given size, for the
// benchmarks of the club windows and the tests that need a full club:
// members with their family, course, tariff and belts, and their attendance
// rows. The same size always gives the same data.

#include "platform/db/Database.h"

namespace vako::test {

struct ClubSize {
    int membres = 600;
    int familles = 250;
    int cours = 40;
    int tarifs = 20;
    int presences = 42000; // spread evenly over the members
};

// Adds the rows to `db` (a current club database, see ClubFixture.h) in one
// transaction. Members are numbered 1..membres, families 1..familles,
// courses 1..cours; tariff i is named "Tarif i".
void fillClub(dao::Database& db, const ClubSize& size = {});

} // namespace vako::test
