// Where the pools of a table go: the youth grand-prix plans by number of
// judokas, the pages added for pools a plan does not place, pool letters,
// and the friendly blocks going down their pages.
#include "competition/pools/PoolSheetPlans.h"

#include <gtest/gtest.h>

namespace vako::test {
namespace {

TEST(PoolSheetPlans, GrandPrixPlanByNumberOfJudokas)
{
    struct Cas { int judokas; int places; int lignes; int pages; int colonnes; double yClassement; };
    const Cas cas[] = {
        {1, 1, 3, 1, 0, 170},  {3, 1, 3, 1, 0, 170},  {4, 1, 5, 1, 0, 170},  {5, 1, 5, 1, 0, 170},
        {6, 2, 4, 1, 3, 210},  {8, 2, 4, 1, 3, 210},  {9, 2, 5, 1, 3, 210},  {11, 2, 5, 1, 3, 210},
        {12, 4, 4, 2, 4, 190}, {16, 4, 4, 2, 4, 190}, {17, 4, 5, 2, 4, 190}, {20, 4, 5, 2, 4, 190},
        {21, 8, 4, 3, 5, 220}, {28, 8, 4, 3, 5, 220}, {29, 8, 4, 3, 5, 220}, {40, 8, 4, 3, 5, 220},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.judokas);
        const PlanGrandPrix plan = Plan_Grand_Prix(c.judokas, false);
        ASSERT_EQ(plan.places.size(), c.places);
        EXPECT_EQ(plan.places.first().lignes, c.lignes);
        EXPECT_EQ(plan.pages, c.pages);
        EXPECT_EQ(plan.pageFinale, c.pages);
        EXPECT_EQ(plan.avecElimination ? plan.elimination.colonnes : 0, c.colonnes);
        if (plan.avecElimination) {
            EXPECT_EQ(plan.elimination.entrees.size(), 1 << (c.colonnes - 1));
        }
        EXPECT_EQ(plan.classement.y(), c.yClassement);
        EXPECT_EQ(plan.lettres, c.judokas > 5);
        // Only the plan of 21 to 28 draws an empty pool H.
        EXPECT_EQ(plan.places.last().videSiAbsente, c.judokas >= 21 && c.judokas <= 28);
    }
    EXPECT_EQ(Plan_Grand_Prix(10, false).places[1].lignes, 6);
    EXPECT_EQ(Plan_Grand_Prix(25, true).elimination.colonnes, 4);
    EXPECT_EQ(Plan_Grand_Prix(25, true).classement, QRectF(45, 190, 120, 50));
    EXPECT_EQ(Plan_Grand_Prix(14, true).elimination.colonnes, 4);
}

TEST(PoolSheetPlans, PoolsBeyondThePlanAddPagesOfFour)
{
    const PlanGrandPrix plan = Plan_Grand_Prix(14, false);
    EXPECT_EQ(Pages_Grand_Prix(plan, 3), 2);
    EXPECT_EQ(Pages_Grand_Prix(plan, 4), 2);
    EXPECT_EQ(Pages_Grand_Prix(plan, 5), 3);
    EXPECT_EQ(Pages_Grand_Prix(plan, 8), 3);
    EXPECT_EQ(Pages_Grand_Prix(plan, 9), 4);
    EXPECT_EQ(Y_Poule_Supplementaire(0), 55);
    EXPECT_EQ(Y_Poule_Supplementaire(3), 220);
    EXPECT_EQ(Y_Poule_Supplementaire(4), 55);
}

TEST(PoolSheetPlans, PoolLetters)
{
    EXPECT_EQ(Lettre_Poule(1), QStringLiteral("A"));
    EXPECT_EQ(Lettre_Poule(8), QStringLiteral("H"));
    EXPECT_EQ(Lettre_Poule(26), QStringLiteral("Z"));
    EXPECT_EQ(Lettre_Poule(27), QStringLiteral("AA"));
}

TEST(PoolSheetPlans, FriendlyBlocksBreakBeforeTheFooter)
{
    // Four blocks of 49 mm end at 281 on a 297 mm page; a fifth goes over.
    const QList<PlaceBloc> places = Places_Blocs({49, 49, 49, 49, 49, 49}, 55, 10, 297, 7);
    ASSERT_EQ(places.size(), 6);
    const double y[] = {55, 114, 173, 232, 55, 114};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(places[i].page, i < 4 ? 1 : 2) << i;
        EXPECT_EQ(places[i].y, y[i]) << i;
    }
    // A block taller than a page stays alone on its page.
    const QList<PlaceBloc> grands = Places_Blocs({300, 300}, 55, 10, 297, 7);
    EXPECT_EQ(grands[0].page, 1);
    EXPECT_EQ(grands[1].page, 2);
}

} // namespace
} // namespace vako::test
