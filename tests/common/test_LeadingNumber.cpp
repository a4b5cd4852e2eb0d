// The leading number of a text: the program's code reads it as the
// database's val() does.
#include "common/LeadingNumber.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace vako;

namespace {

struct Case {
    const char* text;
    double value;
};

// Both tests share these cases. Spaces are skipped between digits and after the sign. &H and &o
// read hex and octal. A dangling "e" is dropped, and reading stops at the first other character.
const Case kCases[] = {
    {"60", 60},     {"-6a4", -6},   {"38.5", 38.5}, {"abc", 0},   {"", 0},
    {"- 60", -60},  {"1 2", 12},    {"&H10", 16},   {"&o17", 15}, {"1e3", 1000},
    {"  +36", 36},  {"-64Kg", -64}, {".5", 0.5},    {"1e", 1},
};

TEST(LeadingNumber, ReadsAsTheDatabaseVal)
{
    for (const Case& c : kCases)
        EXPECT_DOUBLE_EQ(valOf(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(LeadingNumber, AgreesWithValInAStatement)
{
    // A fresh database under VAKO_ROOT lets the engine's own val() be checked against valOf on
    // every case.
    auto db = dao::Workspace::defaultWorkspace().createDatabase(
        QDir(qEnvironmentVariable("VAKO_ROOT")).filePath(QStringLiteral("val.cmp")), dao::dbLangGeneral, 0);
    for (const Case& c : kCases) {
        // The text is bound as a parameter, so it reaches val() exactly as typed.
        auto rs = db->openRecordset(QStringLiteral("SELECT val(?) AS v"), {QString::fromUtf8(c.text)});
        EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("v")).toDouble(), valOf(QString::fromUtf8(c.text))) << c.text;
        rs->close();
    }
    db->close();
}

} // namespace
