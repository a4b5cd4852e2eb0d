#pragma once
// Where the pools of a table go on its sheets, independent of any drawing:
// the page plan of a youth grand-prix table by its number of judokas, with
// the pages added for the pools the plan does not place, and the placing of
// the pool blocks of a friendly table down its pages.

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace vako {

// One place of a youth grand-prix plan.
struct PlacePoule {
    int page = 1;
    double y = 0;
    int lignes = 0;             // fixed line count of the place
    // Drawn even when the table has no pool for it (the empty pool H of
    // 21 to 28 judokas), with the line count of the place before it.
    bool videSiAbsente = false;
};

// The elimination table the pool winners go on to.
struct TableauElimination {
    int colonnes = 0;
    QRectF cadre;               // millimetres
    QStringList entrees;        // "1A", "2D", ... top to bottom
};

struct PlanGrandPrix {
    QList<PlacePoule> places;   // pool A first
    bool lettres = true;        // pools lettered, the letter repeated on the right
    int pageFinale = 1;         // page of the elimination table and ranking box
    bool avecElimination = false;
    TableauElimination elimination;
    QRectF classement;          // the ranking box
    int pages = 1;              // pages of the plan itself
};

// The plan of a table of `judokas` judokas (more than 32 take the plan of
// 29 to 32); repechSeulPremier: only the pool winners go on to the final
// table of 21 judokas and more.
PlanGrandPrix Plan_Grand_Prix(int judokas, bool repechSeulPremier);

// Pools of a youth grand-prix table beyond those its plan places go four to
// a page after the plan's pages, at these heights.
constexpr int PoulesParPageSupplementaire = 4;
double Y_Poule_Supplementaire(int rang);   // rang from 0: 55, 110, 165, 220, 55, ...
// Pages of a table of `poules` pools on that plan, extra pages included.
int Pages_Grand_Prix(const PlanGrandPrix& plan, int poules);

// Letters of the pool of that index (1 = "A", 26 = "Z", 27 = "AA").
QString Lettre_Poule(int index);

// The friendly sheet: blocks one under the other from `haut`, `ecart` apart;
// a block that would reach the footer (within `basPage` of the page's
// height, `hauteurPage`) goes to the top of a new page, unless it is the
// first of its page.
struct PlaceBloc {
    int page = 1;
    double y = 0;
};
QList<PlaceBloc> Places_Blocs(const QList<double>& hauteurs, double haut, double ecart,
                              double hauteurPage, double basPage);

} // namespace vako
