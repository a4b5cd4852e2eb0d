/*
 * Computes the layouts of automatic pool creation and simulates a friendly creation.
 * tableauxDePoules builds the column lists pool-index first, and Disposition_Amicale and
 * Disposition_Grand_Prix choose the table count, pool count, size class and rows from the number
 * of judokas. taillesDistribuees deals the judokas row by row over the columns. simulerAmicale
 * puts a friendly layout together with those sizes to count the pools of each size and the fights
 * of each table.
 */
#include "competition/pools/PoolLayout.h"

namespace vako {

namespace {
// Ceiling division. A divisor of zero or less gives 0 rather than dividing by zero: 13 judokas
// with p × m = 10 give (13 + 9) / 10 = 2.
int arrondiSuperieur(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
} // namespace

PoolLayout tableauxDePoules(int tableaux, int poules, int type, int lignes)
{
    PoolLayout layout;
    layout.tableaux = tableaux;
    layout.lignes = lignes;
    // The outer loop runs over the pool index and the inner one over the table, so column c
    // belongs to table ((c - 1) mod T) + 1. With T = 2 and 3 pools, the columns go to tables 1, 2,
    // 1, 2, 1, 2.
    for (int k = 1; k <= poules; ++k)
        for (int i = 1; i <= tableaux; ++i) {
            layout.tableauColonne << i;
            layout.typeColonne << type;
        }
    return layout;
}

PoolLayout Disposition_Amicale(int n, int m, int p)
{
    // For example, n = 23, m = 5 and p = 2 give T = ceil(23 / 10) = 3, so 6 columns of type 5 with
    // 5 rows each. A negative n counts as 0, which gives no table and no column.
    return tableauxDePoules(arrondiSuperieur(qMax(n, 0), p * m), p, m, m);
}

PoolLayout Disposition_Grand_Prix(int n)
{
    // Zero or negative n gives an empty layout: no table and no column.
    if (n <= 0)
        return PoolLayout{};
    // Five or fewer judokas go into one type-5 pool with exactly n rows, filled in list order.
    if (n <= 5) {
        PoolLayout layout = tableauxDePoules(1, 1, 5, n);
        layout.distribue = false;
        return layout;
    }
    if (n <= 8)
        return tableauxDePoules(1, 2, 4, 4);
    if (n <= 11) {
        // The first pool is of type 5, the second of type 6; each may get
        // six judokas.
        PoolLayout layout = tableauxDePoules(1, 2, 5, 6);
        // Index 1 is the second column, which is the second pool of the only table.
        layout.typeColonne[1] = 6;
        return layout;
    }
    if (n <= 16)
        return tableauxDePoules(1, 4, 4, 4);
    if (n <= 20)
        return tableauxDePoules(1, 4, 5, 5);
    if (n <= 28)
        return tableauxDePoules(1, 7, 4, 4);
    if (n <= 32)
        return tableauxDePoules(1, 8, 4, 4);

    // 33 and more: tables of at most 32, laid out by the mean number of
    // judokas per table a = n / T, compared exactly so that every table can
    // hold its share (4 pools of 5 up to 17 judokas, 7 pools of 4 up to 28).
    const int tableaux = arrondiSuperieur(n, 32);
    // For example, n = 33 gives T = 2 and 33 <= 34, so each table gets 4 pools of 5. n = 50 fails
    // 50 <= 34 but passes 50 <= 56, so it takes 7 pools of 4 per table.
    if (n <= 17 * tableaux)
        return tableauxDePoules(tableaux, 4, 5, 5);
    if (n <= 28 * tableaux)
        return tableauxDePoules(tableaux, 7, 4, 4);
    return tableauxDePoules(tableaux, 8, 4, 4);
}

QList<int> taillesDistribuees(int n, int lignes, int colonnes)
{
    // With no column or no row, every column gets zero judokas.
    QList<int> tailles(qMax(colonnes, 0), 0);
    if (colonnes <= 0 || lignes <= 0)
        return tailles;
    // Judokas beyond the R × C positions of the grid get no place.
    const int places = qMin(qMax(n, 0), lignes * colonnes);
    for (int c = 0; c < colonnes; ++c)
        tailles[c] = places / colonnes + (c < places % colonnes ? 1 : 0);
    return tailles;
}

SimulationAmicale simulerAmicale(int n, int m, int p)
{
    SimulationAmicale sim;
    const PoolLayout layout = Disposition_Amicale(n, m, p);
    sim.tableaux = layout.tableaux;
    sim.judokasParPoule = m;
    // No column receives more than R = m judokas, so index s - 1 always falls inside the m sizes.
    sim.poules = QList<QList<int>>(layout.tableaux, QList<int>(m, 0));
    sim.combats = QList<int>(layout.tableaux, 0);
    sim.totalPoules = QList<int>(m, 0);
    const QList<int> tailles = taillesDistribuees(n, layout.lignes, layout.colonnes());
    for (int c = 0; c < layout.colonnes(); ++c) {
        const int s = tailles[c];
        if (s <= 0)
            continue;
        const int t = layout.tableauColonne[c] - 1;
        ++sim.poules[t][s - 1];
        ++sim.totalPoules[s - 1];
        // Each pair meets once, so a pool of 5 gives 10 fights.
        const int combats = s * (s - 1) / 2;
        sim.combats[t] += combats;
        sim.nombreCombats += combats;
        ++sim.nombrePoules;
        // A pool of a single judoka marks the simulation as not acceptable, but it is still
        // counted.
        if (s == 1)
            sim.ok = false;
    }
    return sim;
}

} // namespace vako
