/*
 * Works out, in millimetres, where the parts of a pool sheet go. For a youth grand prix,
 * Plan_Grand_Prix places the pools, the elimination table and the ranking box from the judoka
 * count alone. Y_Poule_Supplementaire and Pages_Grand_Prix put pools the plan does not place on
 * extra pages of four. Lettre_Poule names pools, and Places_Blocs stacks the variable-height
 * blocks of a friendly sheet down its pages.
 */
#include "competition/pools/PoolSheetPlans.h"

#include <QtGlobal>

namespace vako {

namespace {

// Heights of the four pools of a full page.
constexpr double HautPoules[] = {55, 110, 165, 220};

// Four places on one page, all with the same line count.
QList<PlacePoule> pageDeQuatre(int page, int lignes)
{
    QList<PlacePoule> places;
    for (double y : HautPoules)
        places << PlacePoule{page, y, lignes, false};
    return places;
}

TableauElimination eliminationDeQuatre()
{
    // A four-column elimination table whose eight entries are the first and second of pools A to
    // D.
    return {4, QRectF(10, 70, 185, 80), {"1A", "2D", "1C", "2B", "1B", "2A", "1D", "2C"}};
}

} // namespace

PlanGrandPrix Plan_Grand_Prix(int judokas, bool repechSeulPremier)
{
    PlanGrandPrix plan;
    // Up to 5 judokas: one pool on page 1, of 3 lines up to 3 judokas and 5 lines otherwise. It
    // has no letter and no elimination table, only the ranking box.
    if (judokas <= 5) {
        plan.places = {PlacePoule{1, 80, judokas <= 3 ? 3 : 5, false}};
        plan.lettres = false;
        plan.classement = QRectF(50, 170, 110, 50);
        return plan;
    }
    if (judokas <= 11) {
        // 6 to 8 judokas get two pools of 4. 9 to 11 get pools of 5 and 6, matching the type 5 and
        // 6 pools of Disposition_Grand_Prix. Both cases keep the three-column elimination of the
        // first two of A and B on page 1.
        if (judokas <= 8)
            plan.places = {PlacePoule{1, 80, 4, false}, PlacePoule{1, 150, 4, false}};
        else
            plan.places = {PlacePoule{1, 65, 5, false}, PlacePoule{1, 140, 6, false}};
        plan.avecElimination = true;
        plan.elimination = {3, QRectF(5, 210, 105, 40), {"1A", "2B", "1B", "2A"}};
        plan.classement = QRectF(120, 210, 70, 40);
        return plan;
    }
    // 12 to 20 judokas: four pools on page 1, of 4 lines up to 16 judokas and 5 lines beyond. The
    // elimination table and ranking box go on page 2.
    if (judokas <= 20) {
        plan.places = pageDeQuatre(1, judokas <= 16 ? 4 : 5);
        plan.pageFinale = plan.pages = 2;
        plan.avecElimination = true;
        plan.elimination = eliminationDeQuatre();
        plan.classement = QRectF(45, 190, 120, 50);
        return plan;
    }
    // 21 judokas and more: eight pools of 4 over pages 1 and 2, with the final page 3.
    plan.places = pageDeQuatre(1, 4) + pageDeQuatre(2, 4);
    // 21 to 28 judokas fill only seven pools, so the eighth place, pool H, is still drawn empty.
    if (judokas <= 28)
        plan.places.last().videSiAbsente = true;
    plan.pageFinale = plan.pages = 3;
    plan.avecElimination = true;
    // When only winners go on, eight entries fill a four-column table. Otherwise the first and
    // second of all eight pools make sixteen entries in five columns, with a taller frame and the
    // ranking box lower.
    if (repechSeulPremier) {
        plan.elimination = {4, QRectF(10, 70, 185, 80), {"1A", "1B", "1C", "1D", "1E", "1F", "1G", "1H"}};
        plan.classement = QRectF(45, 190, 120, 50);
    } else {
        plan.elimination = {5, QRectF(10, 60, 185, 140),
                            {"1A", "2H", "1B", "2G", "1C", "2F", "1D", "2E", "1E", "2A", "1F", "2B", "1G", "2C",
                             "1H", "2D"}};
        plan.classement = QRectF(45, 220, 120, 50);
    }
    return plan;
}

double Y_Poule_Supplementaire(int rang)
{
    // The heights repeat every four pools: rang 5 gives 5 mod 4 = 1, so 110.
    return HautPoules[rang % PoulesParPageSupplementaire];
}

int Pages_Grand_Prix(const PlanGrandPrix& plan, int poules)
{
    // Fewer pools than places add nothing. For example, the 20-judoka plan places 4 pools over 2
    // pages, so 9 pools add 5 more and give 2 + ceil(5 / 4) = 4 pages.
    const int enPlus = qMax(0, poules - int(plan.places.size()));
    return plan.pages + (enPlus + PoulesParPageSupplementaire - 1) / PoulesParPageSupplementaire;
}

QString Lettre_Poule(int index)
{
    QString lettres;
    // The letters work like base 26 with no zero digit. 28 gives (27 mod 26) = 1, so 'B', then n =
    // 27 / 26 = 1, so 'A', making "AB". An index of 0 or less gives an empty string.
    for (int n = index; n > 0; n = (n - 1) / 26)
        lettres.prepend(QChar(u'A' + (n - 1) % 26));
    return lettres;
}

QList<PlaceBloc> Places_Blocs(const QList<double>& hauteurs, double haut, double ecart,
                              double hauteurPage, double basPage)
{
    QList<PlaceBloc> places;
    int page = 1;
    double y = haut;
    for (double h : hauteurs) {
        // The first block of a page stays there, whatever its height.
        if (y > haut && y + h >= hauteurPage - basPage) {
            ++page;
            y = haut;
        }
        places << PlaceBloc{page, y};
        // The gap is added after every block, so the next block starts ecart below this one.
        y += h + ecart;
    }
    return places;
}

} // namespace vako
