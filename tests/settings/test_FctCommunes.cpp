/*
 * Checks that Separateur_Decimal follows QLocale's default, a comma at start and a point for US
 * English, then restores the starting default for later tests.
 */
#include "settings/FctCommunes.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace vako;

namespace {

TEST(FctCommunes, DecimalSeparatorFollowsLocale)
{
    EXPECT_EQ(Separateur_Decimal(), QStringLiteral(","));
    const QLocale french;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Separateur_Decimal(), QStringLiteral("."));
    QLocale::setDefault(french);
}

} // namespace
