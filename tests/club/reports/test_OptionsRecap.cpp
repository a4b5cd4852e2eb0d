// The checks of the recap window without the window: the season proposed,
// the blank-row count, the date of the footers, the page total, the years
// of the categories file.
#include "RecapFixture.h"

#include "club/db/FichierCategories.h"

#include <QFile>

using namespace vako;
using namespace vako::test;

TEST(SaisonRecap, ChangesOnTheFirstOfAugust)
{
    // The season turns on 1 August: 31 July 2026 still belongs to 2025/2026.
    EXPECT_EQ(saisonDe(QDate(2026, 7, 31)), "2025/2026");
    EXPECT_EQ(saisonDe(QDate(2026, 8, 1)), "2026/2027");
    EXPECT_EQ(saisonDe(QDate(2027, 1, 1)), "2026/2027");
    // The proposed seasons are a fixed run of ten, not counted from today.
    EXPECT_EQ(saisonsProposees().first(), "2002/2003");
    EXPECT_EQ(saisonsProposees().last(), "2011/2012");
    EXPECT_EQ(saisonsProposees().size(), 10);
}

// A text that is not a plain count resets the box to "0". An out-of-range count leaves the text as
// typed. An empty box counts as out of range, and leading zeros are accepted and kept.
TEST(LignesVierges, RefusedCountsSayWhyAndLetters)
{
    const QString pasValide = QStringLiteral("Ce nombre n'est pas valide.");
    const QString horsLimites = QStringLiteral("Ce nombre doit être compris entre 0 et 100.");
    const struct {
        const char* tape;
        std::optional<int> nombre;
        const char* message;   // nullptr: accepted in silence
        const char* apres;     // the box after the check
    } cas[] = {
        {"0", 0, nullptr, "0"},
        {"15", 15, nullptr, "15"},
        {"100", 100, nullptr, "100"},
        {"007", 7, nullptr, "007"},
        {"1a", std::nullopt, "pas", "0"},
        {"-5", std::nullopt, "pas", "0"},
        {" 5", std::nullopt, "pas", "0"},
        {"150", std::nullopt, "hors", "150"},
        {"101", std::nullopt, "hors", "101"},
        {"", std::nullopt, "hors", ""},
        // Far beyond any integer: refused, never wrapped round to a small count.
        {"99999999999999999999999999", std::nullopt, "hors", "99999999999999999999999999"},
        {"4294967296", std::nullopt, "hors", "4294967296"},
        {"0000000000000000000000050", 50, nullptr, "0000000000000000000000050"},
    };
    for (const auto& c : cas) {
        // A fresh dialog script per case makes the message count belong to that case alone.
        ScriptedDialogs ui;
        QString texte = QString::fromLatin1(c.tape);
        EXPECT_EQ(verifieLignesVierges(ui, texte), c.nombre) << c.tape;
        EXPECT_EQ(texte, QString::fromLatin1(c.apres)) << c.tape;
        if (!c.message) {
            EXPECT_TRUE(ui.messages().isEmpty()) << c.tape;
            continue;
        }
        ASSERT_EQ(ui.messages().size(), 1) << c.tape;
        // The short tag picks which full French message is expected.
        EXPECT_EQ(ui.lastMessage(), std::string_view(c.message) == "pas" ? pasValide : horsLimites) << c.tape;
        EXPECT_EQ(ui.shown().last().icon, MsgIcon::Exclamation);
    }
}

TEST(DateRecap, DayWithoutZeroAndFrenchMonth)
{
    EXPECT_EQ(dateRecap(QDate(2026, 8, 1)), "1 Août 2026");
    EXPECT_EQ(dateRecap(QDate(2026, 2, 5)), "5 Février 2026");
    EXPECT_EQ(dateRecap(QDate(2026, 12, 31)), "31 Décembre 2026");
}

// Each started page counts as a whole one, for example 16 rows at 15 per page give 2 pages, and
// 1515 rows give 101.
TEST(PagesRecap, OnePagePerStartedSetOfRows)
{
    const struct {
        int lignes, parPage, pages;
    } cas[] = {{1, 15, 1}, {15, 15, 1}, {16, 15, 2}, {30, 15, 2}, {31, 15, 3}, {1500, 15, 100}, {1515, 15, 101}};
    for (const auto& c : cas)
        EXPECT_EQ(pagesRecap(c.lignes, c.parPage), c.pages) << c.lignes;
}

TEST_F(RecapTest, YearBoxesFromTheCategoriesFile)
{
    const auto annees = anneesRecap();
    // Each box steps back one year from the last, so 2020 at index 0, 2012 at index 8 and 2004 at
    // index 16, all read from the file the fixture provides.
    EXPECT_EQ(annees[0], "2020");
    EXPECT_EQ(annees[8], "2012");
    EXPECT_EQ(annees[16], "2004");
}

TEST_F(RecapTest, CategoriesFileMissingOrEmptyGivesEmptyBoxes)
{
    // With the file gone, every box is empty. A zero-byte file, created below, gives the same
    // empty boxes.
    ASSERT_TRUE(QFile::remove(FichierCategories::chemin()));
    for (const QString& a : anneesRecap())
        EXPECT_TRUE(a.isEmpty());
    // Read only: the file is not created by the reading.
    EXPECT_FALSE(QFile::exists(FichierCategories::chemin()));

    QFile vide(FichierCategories::chemin());
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly));
    vide.close();
    for (const QString& a : anneesRecap())
        EXPECT_TRUE(a.isEmpty());
}
