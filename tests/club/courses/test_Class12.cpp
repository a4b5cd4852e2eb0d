/*
 * Checks Class12's French weekday and month names against a size code. L gives full names, C
 * abbreviations and 1L first letters, with lowercase codes acting like uppercase ones. Any other
 * code, the empty one included, gives the full weekday and no month.
 */
#include "club/courses/Class12.h"

#include <gtest/gtest.h>

using namespace vako;

TEST(Class12, NamesOfWeekdaysAndMonthsBySize)
{
    const QDate mardi(2027, 2, 2);   // a Tuesday of February
    const QDate dimanche(2026, 8, 16);
    struct Cas { QDate d; const char* taille; const char* jour; const char* mois; };
    // Abbreviations are not all three letters: Août stays whole, while July and September take
    // four, Juil and Sept.
    const Cas cas[] = {
        {mardi, "L", "Mardi", "Février"},   {mardi, "C", "Mar", "Fév"},   {mardi, "1L", "M", "F"},
        {mardi, "c", "Mar", "Fév"},         {mardi, "1l", "M", "F"},      {mardi, "X", "Mardi", ""},
        {mardi, "", "Mardi", ""},           {dimanche, "L", "Dimanche", "Août"},
        {dimanche, "C", "Dim", "Août"},     {dimanche, "1L", "D", "A"},
        {QDate(2026, 7, 1), "C", "Mer", "Juil"}, {QDate(2026, 9, 3), "C", "Jeu", "Sept"},
        {QDate(2026, 12, 31), "L", "Jeudi", "Décembre"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Class12::Jour_En_Lettres(c.d, c.taille), QString::fromUtf8(c.jour)) << c.taille;
        EXPECT_EQ(Class12::Mois_En_Lettres(c.d, c.taille), QString::fromUtf8(c.mois)) << c.taille;
    }
}
