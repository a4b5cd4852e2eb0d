// Rules on the texts typed in the reference-data and club windows.
#include "common/TypedText.h"

#include <gtest/gtest.h>

using namespace vako;

// Each pair of expectations marks one edge of a rule: a text just inside it and one just outside.
TEST(TypedText, RulesOfTheWindows)
{
    EXPECT_TRUE(nomSaisiValide("Benjamins"));
    // Empty names and names holding any of ? , . ; ! # are refused.
    for (const char* t : {"", "a?", "a,b", "a.b", "a;b", "a!", "#1"})
        EXPECT_FALSE(nomSaisiValide(QString::fromUtf8(t))) << t;
    // Lower-case "2a" passes but "2C" does not, so only some letters are allowed next to the
    // digits; an empty number is refused.
    EXPECT_TRUE(numeroDepartementValide("2a"));
    EXPECT_TRUE(numeroDepartementValide("56"));
    EXPECT_FALSE(numeroDepartementValide("2C"));
    EXPECT_FALSE(numeroDepartementValide(""));
    // The word INCONNUE counts only in capitals; otherwise the licence is made of digits alone.
    EXPECT_TRUE(licenceClubValide("INCONNUE"));
    EXPECT_TRUE(licenceClubValide("05560123"));
    EXPECT_FALSE(licenceClubValide("inconnue"));
    EXPECT_FALSE(licenceClubValide("0556A"));
    // A weight needs its sign first: "-" alone passes, while a bare number or a space on either
    // side fails.
    for (const char* t : {"-64", "+36", "-"})
        EXPECT_TRUE(poidsCategorieValide(t)) << t;
    for (const char* t : {"64", "-6a4", "", " -64", "-64 "})
        EXPECT_FALSE(poidsCategorieValide(t)) << t;
    EXPECT_EQ(anneeSaisie("2010"), 2010);
    EXPECT_EQ(anneeSaisie("32767"), 32767);
    // 32767 is the largest year kept; one above it, a minus sign or a letter all give -1.
    EXPECT_EQ(anneeSaisie("32768"), -1);
    EXPECT_EQ(anneeSaisie("-2010"), -1);
    EXPECT_EQ(anneeSaisie("20a0"), -1);
}
