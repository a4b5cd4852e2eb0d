// The one rule of the number boxes: comma or point, the number typed kept
// exactly, whatever the desktop's language.
#include "common/NombreSaisi.h"

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

using namespace vako;

TEST(NombreSaisi, CommaAndPointReadAlike)
{
    struct Cas {
        const char* texte;
        FormeNombre forme;
        std::optional<double> attendu;
    };
    const FormeNombre montant{false, 2};
    const FormeNombre signe{true, 2};
    const Cas cas[] = {
        {"75,50", montant, 75.5},  {"75.50", montant, 75.5},  {"75,5", montant, 75.5},   {"75", montant, 75.0},
        {",5", montant, 0.5},      {"12.", montant, 12.0},    {" 3,25 ", montant, 3.25}, {"1,2,3", montant, {}},
        {"1.2,3", montant, {}},    {"", montant, {}},         {",", montant, {}},        {"75,505", montant, {}},
        {"-10,35", signe, -10.35}, {"-10,35", montant, {}},   {"-", signe, {}},          {"1-2", signe, {}},
        {"63,3", {false, 0}, {}},  {"63", {false, 0}, 63.0},  {"32,125", {}, 32.125},    {"7kg", {}, {}},
        {"1e3", {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(lireNombre(QString::fromUtf8(c.texte), c.forme), c.attendu);
    }
}

TEST(NombreSaisi, ShownWithTheUsersSeparatorAndNoNoise)
{
    EXPECT_EQ(texteNombreSaisi(75.5, 2), "75,5");
    EXPECT_EQ(texteNombreSaisi(257.5, 2), "257,5");
    EXPECT_EQ(texteNombreSaisi(185, 2), "185");
    EXPECT_EQ(texteNombreSaisi(-10.35, 2), "-10,35");
    EXPECT_EQ(texteNombreSaisi(0.1 + 0.2, 2), "0,3");
    EXPECT_EQ(texteNombreSaisi(-0.001, 2), "0");
    EXPECT_EQ(texteNombreSaisi(100000, 2), "100000");
    EXPECT_EQ(texteNombreSaisi(double(float(32.3)), 3), "32,3");
}

// The French run of the tests is only worth its name when the desktop's
// C library really reads numbers the French way.
TEST(NombreSaisi, FrenchRunHasTheFrenchLocale)
{
    const QByteArray langue = qgetenv("LC_ALL");
    if (!langue.startsWith("fr_FR")) {
        GTEST_SKIP() << "run under " << langue.constData();
    }
    ASSERT_NE(std::setlocale(LC_NUMERIC, nullptr), nullptr);
    EXPECT_STREQ(std::localeconv()->decimal_point, ",")
        << "fr_FR.UTF-8 is not installed: run make deps";
}
