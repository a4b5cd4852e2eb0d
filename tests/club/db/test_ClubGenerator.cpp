// The generated club that benchmarks and tests of the club windows use.
#include "platform/db/Recordset.h"
#include "support/ClubFixture.h"
#include "support/ClubGenerator.h"

#include <gtest/gtest.h>

using namespace vako::test;

TEST(ClubGenerator, FillsEveryTableOfAClubOfTheSizeAsked)
{
    createClubDatabase();
    auto db = openClubDatabase();
    // The five sizes are, in order, the counts checked below: judokas, families, courses, tariffs
    // and presences.
    fillClub(*db, ClubSize{30, 12, 5, 4, 300});
    auto count = [&](const char* table) {
        return db->openRecordset(QString("SELECT count(*) FROM %1").arg(table))->value(0).toInt();
    };
    EXPECT_EQ(count("Judokas"), 30);
    EXPECT_EQ(count("Familles"), 12);
    EXPECT_EQ(count("Cours"), 5);
    EXPECT_EQ(count("Tarifs"), 4);
    EXPECT_EQ(count("Presences"), 300);
    // With 30 rows, a maximum Number of 30 and 30 distinct licence numbers mean no licence is
    // repeated.
    auto rs = db->openRecordset("SELECT max(Number), count(DISTINCT n_licence_judoka) FROM Judokas");
    EXPECT_EQ(rs->value(0).toInt(), 30);
    EXPECT_EQ(rs->value(1).toInt(), 30);
}
