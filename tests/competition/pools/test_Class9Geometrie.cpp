// Where the cells of a pool block lie: the screen block (header of one unit,
// no right label) and the printed one (header of 0.75 unit, right label).
#include "competition/pools/PoolBlock.h"
#include "competition/pools/SheetLayer.h"
#include "platform/print/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vako::test {
namespace {

constexpr double Tol = 1e-6;

void expectRect(const QRectF& r, double x, double y, double w, double h)
{
    EXPECT_NEAR(r.x(), x, Tol);
    EXPECT_NEAR(r.y(), y, Tol);
    EXPECT_NEAR(r.width(), w, Tol);
    EXPECT_NEAR(r.height(), h, Tol);
}

struct CasBloc {
    int lignes;
    int combats;
    double unitesLargeur;   // units across the block
    double unitesHauteur;   // units down the block
};

class Geometrie : public ::testing::TestWithParam<CasBloc> {};

// On screen: belt column, no right label, header 1 unit; the block fills
// the area, the "Class" cell of the last line ends at its bottom right corner.
TEST_P(Geometrie, ScreenBlockUnitsAndCells)
{
    const CasBloc c = GetParam();
    const QRectF zone(0, 0, 10000, 4000);
    const PoolBlockGeometry g(zone, c.lignes, true, false, 1);
    EXPECT_EQ(g.lignes(), c.lignes);
    EXPECT_EQ(g.combats(), c.combats);
    EXPECT_NEAR(g.UM_Horz(), 10000 / c.unitesLargeur, Tol);
    EXPECT_NEAR(g.UM_Vert(), 4000 / c.unitesHauteur, Tol);
    const double u = g.UM_Horz(), v = g.UM_Vert();

    expectRect(g.numero(0), 0, 0, 0.5 * u, v);          // the label
    expectRect(g.nom(0), 0.5 * u, 0, 5 * u, v);
    expectRect(g.ceinture(0), 5.5 * u, 0, u, v);
    expectRect(g.club(0), 6.5 * u, 0, 4 * u, v);
    for (int k = 1; k <= c.combats; ++k)
        expectRect(g.combat(0, k), (10.6 + k - 1) * u, 0, u, v);
    const double xResultats = 10.7 + c.combats;
    expectRect(g.resultat(0, PoolBlockGeometry::Vict), xResultats * u, 0, u, v);
    expectRect(g.resultat(0, PoolBlockGeometry::Class), (xResultats + 2) * u, 0, u, v);
    for (int i = 1; i <= c.lignes; ++i) {
        SCOPED_TRACE(i);
        const double y = (1 + 2 * (i - 1)) * v;
        expectRect(g.numero(i), 0, y, 0.5 * u, 2 * v);
        expectRect(g.nom(i), 0.5 * u, y, 5 * u, 2 * v);
        expectRect(g.resultat(i, PoolBlockGeometry::Class), (xResultats + 2) * u, y, u, 2 * v);
    }
    const int derniere = c.lignes;
    const QRectF coin = g.resultat(derniere, PoolBlockGeometry::Class);
    EXPECT_NEAR(coin.right(), zone.right(), Tol);
    if (c.lignes > 0) { // a block without lines is sized as one of one line
        EXPECT_NEAR(coin.bottom(), zone.bottom(), Tol);
    }
    EXPECT_TRUE(g.droite().isNull());
}

// Pool of 0 (header only, the unit of a pool of 1), 1 (no fight: width / 13.7), 2 to 6, and 7 (a
// damaged file: every line, fought as a pool of 6).
INSTANTIATE_TEST_SUITE_P(Lignes, Geometrie,
                         ::testing::Values(CasBloc{0, 0, 13.7, 3}, CasBloc{1, 0, 13.7, 3},
                                           CasBloc{2, 1, 14.7, 5}, CasBloc{3, 3, 16.7, 7},
                                           CasBloc{4, 6, 19.7, 9}, CasBloc{5, 10, 23.7, 11},
                                           CasBloc{6, 15, 28.7, 13}, CasBloc{7, 15, 28.7, 15}));

TEST(GeometrieBloc, PrintedBlockWithoutBeltWithRightLabel)
{
    const QRectF bloc(10, 80, 240, 70);
    const PoolBlockGeometry g(bloc, 4, false, true, 0.75);
    const double u = 240 / (5.5 + 4 + 0.2 + 6 + 3 + 1);
    const double v = 70 / (8 + 0.75);
    EXPECT_NEAR(g.UM_Horz(), u, Tol);
    EXPECT_NEAR(g.UM_Vert(), v, Tol);
    EXPECT_TRUE(g.ceinture(1).isNull());
    // The club follows the name straight away.
    expectRect(g.club(2), 10 + 5.5 * u, 80 + (0.75 + 2) * v, 4 * u, 2 * v);
    expectRect(g.combat(1, 1), 10 + 9.6 * u, 80 + 0.75 * v, u, 2 * v);
    expectRect(g.droite(), 10 + (9.7 + 6 + 3) * u, 80, u, 70);
    EXPECT_NEAR(g.droite().right(), bloc.right(), Tol);
}

// On paper the label is repeated, bold italic, in the right column; lines
// after the last member keep only their number.
TEST(GeometrieBloc, PrintedBlockDrawsTheRightLabelAndEmptyLines)
{
    TestServices ts;
    RecordingPrinter printer;
    printer.setScaleMode(6);
    SheetLayer feuille([&] { return static_cast<Printer*>(&printer); }, ts.clock, SheetUnits::millimetres());
    const PoolBlockGeometry g(QRectF(5, 55, 190, 40), 4, true, true, 0.75);
    const TextRows membres{{"7", "MARTIN", "Jean", "Dojo", "dj", "J", "7", "1"},
                           {"9", "PETIT", "Paul", "Dojo", "dj", "V", "9", "2"}};
    Dessine_Bloc_Poule(feuille, g, membres, 2, QStringLiteral("B"));

    const PrintCall* gauche = printer.findText(QStringLiteral("B"), 0);
    const PrintCall* droite = printer.findText(QStringLiteral("B"), 1);
    ASSERT_TRUE(gauche && droite) << printer.dump().toStdString();
    EXPECT_TRUE(g.numero(0).contains(QPointF(gauche->x, gauche->y)));
    EXPECT_TRUE(g.droite().contains(QPointF(droite->x, droite->y)));
    EXPECT_TRUE(droite->font.bold);
    EXPECT_TRUE(droite->font.italic);
    // Lines 3 and 4 show their number and nothing else.
    EXPECT_TRUE(printer.findText(QStringLiteral("4")));
    EXPECT_TRUE(printer.findText(QStringLiteral("PETIT")));
    int textesLigne4 = 0;
    for (const PrintCall& c : printer.callsOfKind(PrintCallKind::Text))
        if (g.nom(4).united(g.club(4)).contains(QPointF(c.x, c.y)))
            ++textesLigne4;
    EXPECT_EQ(textesLigne4, 0);
}

} // namespace
} // namespace vako::test
