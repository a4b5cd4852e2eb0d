// The date in words and the printed type of a meet.
#include "club/meets/Rencontre.h"

#include <gtest/gtest.h>

using namespace vako;

// Each case pairs a date with its expected text: weekday, day without a leading zero, month and
// year, each joined by two blanks. Together the cases cover all seven weekdays and all twelve
// months.
TEST(DateEnLettres, WeekdayDayMonthYearWithTwoBlanks)
{
    const struct { QDate date; const char* texte; } cas[] = {
        {QDate(2027, 8, 14), "Samedi  14 Aout  2027"},
        {QDate(2026, 12, 13), "Dimanche  13 Décembre  2026"},
        {QDate(2027, 2, 1), "Lundi  1 Février  2027"},
        {QDate(2027, 3, 2), "Mardi  2 Mars  2027"},
        {QDate(2027, 4, 7), "Mercredi  7 Avril  2027"},
        {QDate(2027, 5, 6), "Jeudi  6 Mai  2027"},
        {QDate(2027, 6, 4), "Vendredi  4 Juin  2027"},
        {QDate(2027, 7, 31), "Samedi  31 Juillet  2027"},
        {QDate(2027, 9, 10), "Vendredi  10 Septembre  2027"},
        {QDate(2027, 10, 10), "Dimanche  10 Octobre  2027"},
        {QDate(2027, 11, 11), "Jeudi  11 Novembre  2027"},
        {QDate(2027, 1, 1), "Vendredi  1 Janvier  2027"},
    };
    // fromUtf8 is needed because the expected texts carry accented letters; the streamed date
    // names the failing case.
    for (const auto& c : cas)
        EXPECT_EQ(dateEnLettres(c.date), QString::fromUtf8(c.texte)) << c.date.toString().toStdString();
    // A null QDate gives an empty string, not text.
    EXPECT_EQ(dateEnLettres(QDate()), QString());
}

// The flag picks the form: false gives a sentence with its article, true a title. A type other
// than the two known ones comes back unchanged when the flag is true.
TEST(TexteTypeRencontre, SheetAndPoster)
{
    EXPECT_EQ(texteTypeRencontre("Amicale", false), "Une compétition amicale");
    EXPECT_EQ(texteTypeRencontre("Officielle", false), "Une compétition officielle");
    EXPECT_EQ(texteTypeRencontre("Amicale", true), "Compétition amicale");
    EXPECT_EQ(texteTypeRencontre("Officielle", true), "Compétition officielle");
    EXPECT_EQ(texteTypeRencontre("Tournoi du Nord", true), "Tournoi du Nord");
}
