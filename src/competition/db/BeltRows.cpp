/*
 * Builds the belt table once, on the first call, and hands the same list to every caller.
 */
#include "competition/db/BeltRows.h"

namespace vako {

const QList<BeltRow>& BeltRows()
{
    // Each row gives rank, full name, short name and competition points. The ranks run from 0 to
    // 17 in list order, so the row at index n is the belt of rank n. Brown and the black belts
    // carry 10 points, every lower belt 0.
    static const QList<BeltRow> rows = {
        {0, QStringLiteral("Inconnue"), QStringLiteral("?"), 0},
        {1, QStringLiteral("Blanche"), QStringLiteral("Ba"), 0},
        {2, QStringLiteral("Blanche-Jaune"), QStringLiteral("BJ"), 0},
        {3, QStringLiteral("Jaune"), QStringLiteral("J"), 0},
        {4, QStringLiteral("Jaune-Orange"), QStringLiteral("JO"), 0},
        {5, QStringLiteral("Orange"), QStringLiteral("O"), 0},
        {6, QStringLiteral("Orange-Verte"), QStringLiteral("OV"), 0},
        {7, QStringLiteral("Verte"), QStringLiteral("V"), 0},
        {8, QStringLiteral("Verte-Bleue"), QStringLiteral("VB"), 0},
        {9, QStringLiteral("Bleue"), QStringLiteral("Be"), 0},
        {10, QStringLiteral("Marron"), QStringLiteral("M"), 10},
        {11, QStringLiteral("Noire 1ere Dan"), QStringLiteral("N1"), 10},
        {12, QStringLiteral("Noire 2eme Dan"), QStringLiteral("N2"), 10},
        {13, QStringLiteral("Noire 3eme Dan"), QStringLiteral("N3"), 10},
        {14, QStringLiteral("Noire 4eme Dan"), QStringLiteral("N4"), 10},
        {15, QStringLiteral("Noire 5eme Dan"), QStringLiteral("N5"), 10},
        {16, QStringLiteral("Noire 6eme Dan"), QStringLiteral("N6"), 10},
        {17, QStringLiteral("Noire 7eme Dan"), QStringLiteral("N7"), 10},
    };
    return rows;
}

} // namespace vako
