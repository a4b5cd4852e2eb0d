// A full disk while adding a table, a pool or a pool member: the user sees
// the engine's number and message, the operation fails and nothing is
// written.
#include "PoolDatabase.h"

#include "support/FileSizeLimit.h"

namespace vako::test {
namespace {

const QString kDisquePlein = QStringLiteral("Erreur n°3026 : Espace disque insuffisant.");

class DiskFull : public PoolDatabase {
protected:
    void SetUp() override
    {
        PoolDatabase::SetUp();
        cata(1, QStringLiteral("Benjamins"));
        catp(1, 30, true, false, 1);
        club(1, QStringLiteral("JUDO CLUB DE LA VALLEE"), QStringLiteral("JCV"));
        judoka(1, QStringLiteral("MARTIN"), 1, 29.5);
        ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 1));
        ts.dialogs.clear();
    }
    int rows(const char* table)
    {
        return db().openRecordset(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)))->recordCount();
    }
};

TEST_F(DiskFull, AddingATablePoolOrMember)
{
    {
        FileSizeLimit plein;
        ts.dialogs.expectCritical(2);
        ASSERT_TRUE(plein.active());
        EXPECT_FALSE(c6.Enregistre_Tableau(1, false, 1));
        EXPECT_FALSE(c6.Enregistre_STableau(1, 4));
    }
    EXPECT_EQ(ts.dialogs.messages(), (QStringList{kDisquePlein, kDisquePlein}));
    EXPECT_EQ(rows("Tableaux"), 1);
    EXPECT_EQ(rows("SousTableaux"), 0);

    ASSERT_TRUE(c6.Enregistre_STableau(1, 4));
    ts.dialogs.clear();
    {
        FileSizeLimit plein;
        ts.dialogs.expectCritical();
        ASSERT_TRUE(plein.active());
        EXPECT_FALSE(c6.Enregistre_Judoka_ds_STableau(1, 1, 1));
    }
    EXPECT_EQ(ts.dialogs.messages(), QStringList{kDisquePlein});
    EXPECT_EQ(rows("Judoka_ds_Stab"), 0);
}

} // namespace
} // namespace vako::test
