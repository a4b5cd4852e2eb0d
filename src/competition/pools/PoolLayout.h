#pragma once
// Layouts of the automatic pool creation: how many tables, how many pools
// (the columns of the dealing grid) in which table, of which size class, and
// how many positions per pool. Pools are numbered pool-index first: columns
// 1..T are the first pools of tables 1..T, columns T+1..2T their second
// pools, and so on.

#include <QList>

namespace vako {

struct PoolLayout {
    int tableaux = 0;           // T
    int lignes = 0;             // R: positions in a pool (rows of the dealing grid)
    QList<int> tableauColonne;  // table (1..T) of column c, at index c - 1
    QList<int> typeColonne;     // STAB_Type of the pool of column c, at index c - 1
    // False when the judokas go to the single pool in list order, without
    // dealing (youth grand prix of 5 judokas or fewer).
    bool distribue = true;

    int colonnes() const { return int(tableauColonne.size()); }
};

// T tables of `poules` pools each, all of size class `type`, R = `lignes`.
PoolLayout tableauxDePoules(int tableaux, int poules, int type, int lignes);

// Friendly competition: n judokas, at most m per pool, p pools per table;
// T = n / (p × m) rounded up.
PoolLayout Disposition_Amicale(int n, int m, int p);

// Youth grand prix: the layout follows from n alone.
PoolLayout Disposition_Grand_Prix(int n);

// How many judokas each of C columns receives when n judokas are dealt row
// by row into a grid of R rows (index c - 1 for column c).
QList<int> taillesDistribuees(int n, int lignes, int colonnes);

// The confirmation window's simulation of a friendly creation.
struct SimulationAmicale {
    int tableaux = 0;
    int judokasParPoule = 0;           // m: sizes 1..m are counted
    // poules[t][s - 1]: pools of s judokas in table t + 1.
    QList<QList<int>> poules;
    QList<int> combats;                // fights of table t + 1
    QList<int> totalPoules;            // per size, all tables
    int nombrePoules = 0;              // non-empty pools
    int nombreCombats = 0;
    bool ok = true;                    // no pool of a single judoka
};
SimulationAmicale simulerAmicale(int n, int m, int p);

} // namespace vako
