// Name normalisation and the similarity score of the name search.
#include "competition/session/Class6.h"

#include <gtest/gtest.h>

namespace vako {
namespace {

TEST(NameSimilarity, Normalise)
{
    EXPECT_EQ(Class6::Normalise_Nom(QStringLiteral("Jean-Pierre")), QStringLiteral("jeanpierre"));
    EXPECT_EQ(Class6::Normalise_Nom(QStringLiteral("MÜLLER")), QStringLiteral("muller"));
    EXPECT_EQ(Class6::Normalise_Nom(QStringLiteral("Hélène_Bâ Ïôõ")), QStringLiteral("helenebaioo"));
    // Characters outside the list are kept.
    EXPECT_EQ(Class6::Normalise_Nom(QStringLiteral("François")), QStringLiteral("françois"));
}

struct ScoreCase {
    const char* typed;
    const char* stored;
    double score;
};

class Score : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Score, Ressemblance)
{
    const ScoreCase c = GetParam();
    EXPECT_NEAR(Class6::Ressemblance(QString::fromUtf8(c.typed), QString::fromUtf8(c.stored)), c.score, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Score,
    ::testing::Values(ScoreCase{"DUPOND", "DUPONT", 10.0 * 5 / 6}, ScoreCase{"DURAND", "DUPONT", 5.0},
                      ScoreCase{"MARTIN", "DUPONT", 0.0}, ScoreCase{"Dupont", "DUPONT", 10.0},
                      ScoreCase{"", "DUPONT", 0.0},
                      // Stops at the end of the shorter name.
                      ScoreCase{"DUPONTEL", "DUPONT", 10.0 * 6 / 8}, ScoreCase{"DUP", "DUPONT", 10.0},
                      // Accents and hyphens are normalised, the length typed divides.
                      ScoreCase{"Müller", "MULLER", 10.0}, ScoreCase{"Jean-Pierre", "JEANPIERRE", 10.0 * 10 / 11}));

TEST(NameSimilarity, HalfIsExactlyFive)
{
    // The search keeps a score of 5: it must not come out as 4.9999.
    EXPECT_GE(Class6::Ressemblance(QStringLiteral("DURAND"), QStringLiteral("DUPONT")), 5.0f);
    EXPECT_GE(Class6::Ressemblance(QStringLiteral("ABCDEFGHIJ"), QStringLiteral("ABCDExxxxx")), 5.0f);
}

} // namespace
} // namespace vako
