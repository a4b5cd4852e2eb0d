// A full disk while adding a judoka: the user sees the engine's number and
// message, the operation fails and nothing is written.
#include "EntriesFixture.h"

#include "support/FileSizeLimit.h"

namespace vako::test {
namespace {

using DiskFull = EntriesTest;

TEST_F(DiskFull, AddingAJudoka)
{
    {
        FileSizeLimit plein;
        ts.dialogs.expectCritical();
        ASSERT_TRUE(plein.active());
        EXPECT_FALSE(c6.Enregistre_Judoka(QStringLiteral("Dupont"), QStringLiteral("jean"), 3, 32.5f,
                                          QStringLiteral("M0503199512345AB"), 2, false, 1, 2, true));
    }
    EXPECT_EQ(ts.dialogs.messages(), QStringList{QStringLiteral("Erreur n°3026 : Espace disque insuffisant.")});
    EXPECT_EQ(c6.db().openRecordset(QStringLiteral("SELECT * FROM Judokas"))->recordCount(), 0);
}

} // namespace
} // namespace vako::test
