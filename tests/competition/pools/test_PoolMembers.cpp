// The members of a pool as the pool sheets and screens read them: one row per
// member in position order, the weight text on a table of all weights, and
// rows kept with empty texts when the judoka or his club has gone (the belt
// of a judoka who has gone is the unknown belt, 0).
#include "PoolDatabase.h"

namespace vako::test {
namespace {

class PoolMembers : public PoolDatabase {
protected:
    void SetUp() override
    {
        PoolDatabase::SetUp();
        cata(1, QStringLiteral("Benjamins"));
        cata(2, QStringLiteral("Minimes"));   // no weight category
        catp(1, 30, true, false, 1);          // -30Kg
        catp(2, 34, true, false, 1);          // -34Kg
        catp(3, 34, false, false, 1);         // +34Kg
        club(1, QStringLiteral("JUDO CLUB DE LA VALLEE"), QStringLiteral("JCV"));
        club(2, QStringLiteral("dojo du lac"), QStringLiteral("DDL"));
        judoka(12, QStringLiteral("leroy"), 1, 29, true, false, 1, 4, QStringLiteral("jean-pierre"));
        judoka(3, QStringLiteral("DURAND"), 2, 45);
        judoka(5, QStringLiteral("MOREAU"), 1, 33, true, false, 2);
        judoka(7, QStringLiteral("PETIT"), 1, 31);
    judoka(8, QStringLiteral("ROUX"), 1, 32);
    }
    // A table of weight category `catp` with one pool holding, at the given
    // positions, the given judokas (written in the order given).
    int poule(int catp, const QList<QPair<int, int>>& positionsJudokas)
    {
        EXPECT_TRUE(c6.Enregistre_Tableau(1, false, catp));
        EXPECT_TRUE(c6.Enregistre_STableau(c6.Id_Tableau, 4));
        const int pool = c6.ID_Nouveau_STableau(false) - 1;
        for (const auto& [position, judoka] : positionsJudokas)
            EXPECT_TRUE(c6.Enregistre_Judoka_ds_STableau(pool, position, judoka));
        return pool;
    }
};

TEST_F(PoolMembers, AllWeightsTableShowsWeightsInPositionOrderAndKeepsOrphans)
{
    const int pool = poule(-2, {{3, 7}, {1, 12}, {4, 5}, {2, 3}});
    const int table = c6.Id_Tableau;
    db().execute(QStringLiteral("DELETE FROM Judokas WHERE J_ID = 7"));
    db().execute(QStringLiteral("DELETE FROM Clubs WHERE C_ID = 2"));
    const TextRow club = c6.Cherche_Club(1);
    ASSERT_EQ(col(club, 2), QStringLiteral("Judo Club De La Vallee"));

    const TextRows lignes = c6.Cherche_Judokas_ds_STab(table, pool);
    EXPECT_EQ(lignes, (TextRows{
                          {"12 ; -30Kg", "LEROY", "Jean-Pierre", col(club, 2), col(club, 3), "Jo", "12", "2"},
                          {"3 ; +34Kg", "DURAND", "Jean", "", "", "J", "3", "4"},
                          {"7 ; ", "", "", "", "", "?", "7", "1"},
                          {"5 ; ", "MOREAU", "Jean", col(club, 2), col(club, 3), "J", "5", "3"},
                      }));
    EXPECT_EQ(c6.Nb_Judokas, 4);
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
}

TEST_F(PoolMembers, OtherTableShowsTheIdAlone)
{
    const int pool = poule(2, {{2, 7}, {1, 8}});
    const TextRows lignes = c6.Cherche_Judokas_ds_STab(c6.Id_Tableau, pool);
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(col(lignes[0], 1), QStringLiteral("8"));
    EXPECT_EQ(lignes[1], (TextRow{"7", "PETIT", "Jean", "Judo Club De La Vallee", "JCV", "J", "7", "1"}));
    EXPECT_EQ(c6.Nb_Judokas, 2);
}

TEST_F(PoolMembers, EmptyOrUnknownPoolGivesNoRow)
{
    const int pool = poule(-2, {});
    EXPECT_TRUE(c6.Cherche_Judokas_ds_STab(c6.Id_Tableau, pool).isEmpty());
    EXPECT_EQ(c6.Nb_Judokas, 0);
    EXPECT_TRUE(c6.Cherche_Judokas_ds_STab(c6.Id_Tableau, 99).isEmpty());
}

} // namespace
} // namespace vako::test
