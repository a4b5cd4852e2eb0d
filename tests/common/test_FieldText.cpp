// The null-safe text of a database field.
#include "common/FieldText.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

using namespace vako;

TEST(FieldText, TexteChamp)
{
    // A null variant, typed or not, gives an empty string rather than "0" or a default value.
    EXPECT_EQ(Texte_Champ(QVariant()), QString());
    EXPECT_EQ(Texte_Champ(QVariant(QMetaType::fromType<QString>())), QString());
    EXPECT_EQ(Texte_Champ(QVariant(QMetaType::fromType<int>())), QString());
    EXPECT_EQ(Texte_Champ(QStringLiteral(" ")), QStringLiteral(" "));
    EXPECT_EQ(Texte_Champ(QStringLiteral("Dupont")), QStringLiteral("Dupont"));
    EXPECT_EQ(Texte_Champ(12345), QStringLiteral("12345"));
    // Numbers use the decimal comma. A float shows its short form 72,3, not its binary expansion.
    EXPECT_EQ(Texte_Champ(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(Texte_Champ(72.3f), QStringLiteral("72,3"));
    // Plain digits whatever the size, as a spreadsheet or a reader expects.
    EXPECT_EQ(Texte_Champ(100000.0), QStringLiteral("100000"));
    EXPECT_EQ(Texte_Champ(1234567.25), QStringLiteral("1234567,25"));
    EXPECT_EQ(Texte_Champ(0.0001), QStringLiteral("0,0001"));
    // Even 1e8 as a float is written in full digits, with no exponent.
    EXPECT_EQ(Texte_Champ(1.0e8f), QStringLiteral("100000000"));
    EXPECT_EQ(Texte_Champ(-12.5), QStringLiteral("-12,5"));
    EXPECT_EQ(Texte_Champ(QDate(2026, 8, 1)), QStringLiteral("01/08/2026"));
    // At midnight only the date is shown; any other time adds hh:mm:ss.
    EXPECT_EQ(Texte_Champ(QDateTime(QDate(2026, 8, 1), QTime(0, 0))), QStringLiteral("01/08/2026"));
    EXPECT_EQ(Texte_Champ(QDateTime(QDate(2026, 8, 1), QTime(9, 5, 7))), QStringLiteral("01/08/2026 09:05:07"));
}
