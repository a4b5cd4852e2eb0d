// A full disk while adding reference rows and clubs: the user sees the
// engine's number and message, the operation fails and nothing is written.
#include "RefDataFixture.h"

#include "support/FileSizeLimit.h"

using namespace vako;
using namespace vako::test;

namespace {

// The exact text the user must see: the engine's error number followed by its message.
const QString kDisqueplein = QStringLiteral("Erreur n°3026 : Espace disque insuffisant.");

// Before each test a region, a département and a district exist, so a club has a district to
// belong to. The dialogs recorded while building them are cleared so that each test checks only
// its own messages.
struct DiskFullTest : RefDataTest {
    int district_ = -1;
    void SetUp() override
    {
        RefDataTest::SetUp();
        district_ = district("Vannes", departement("Morbihan", "56", region("Bretagne")));
        ts.dialogs.clear();
    }
};

TEST_F(DiskFullTest, AddingARegion)
{
    // Row count taken before the full disk, so the test can prove that the refused save added
    // nothing.
    const int avant = rows("Regions");
    {
        // The full disk lasts only for this block. The checks after it read the table with normal
        // room again.
        FileSizeLimit plein;
        ts.dialogs.expectCritical();
        ASSERT_TRUE(plein.active());
        EXPECT_FALSE(c6.Enregistre_Region(QStringLiteral("Normandie")));
    }
    EXPECT_EQ(ts.dialogs.messages(), QStringList{kDisqueplein});
    EXPECT_EQ(ts.dialogs.shown().first().icon, MsgIcon::Critical);
    EXPECT_EQ(rows("Regions"), avant);
}

TEST_F(DiskFullTest, AddingAClub)
{
    const int avant = rows("Clubs");
    {
        FileSizeLimit plein;
        ts.dialogs.expectCritical();
        ASSERT_TRUE(plein.active());
        EXPECT_FALSE(c6.Enregistre_Club(0, QStringLiteral("Judo Club"), QStringLiteral("Jc"),
                                        QStringLiteral("INCONNUE"), QStringLiteral("Resp"), true, district_));
    }
    EXPECT_EQ(ts.dialogs.messages(), QStringList{kDisqueplein});
    EXPECT_EQ(rows("Clubs"), avant);
}

TEST_F(DiskFullTest, ChangesAndDeletionsAreReportedToo)
{
    // The club is created before the limit, so only the change and the deletion meet the full
    // disk.
    const int club_ = club(QStringLiteral("Judo Club"), district_);
    ts.dialogs.clear();
    {
        FileSizeLimit plein;
        // Two critical boxes are announced: one for the presence change and one for the deletion.
        ts.dialogs.expectCritical(2);
        ASSERT_TRUE(plein.active());
        EXPECT_FALSE(c6.Modifie_Club_Presence(club_, false));
        EXPECT_FALSE(c6.Supprime_Club(club_));
    }
    EXPECT_EQ(ts.dialogs.messages(), (QStringList{kDisqueplein, kDisqueplein}));
    // The club still exists and still has its presence flag set, so neither the change nor the
    // deletion reached the file.
    EXPECT_EQ(valeur("Clubs", "C_ID", club_, "C_Present").toBool(), true);
}

} // namespace
