// The club scores: points for taking part and by rank, summed per club,
// written in one go; the order of the present clubs; the printed list.
#include "../entries/ListsFixture.h"

#include "app/pagekit/Class7.h"
#include "competition/pools/Class10.h"
#include "competition/scoring/ClubScores.h"
#include "competition/scoring/PointsSaisis.h"
#include "competition/scoring/ScorePrintout.h"

using namespace vako;
using namespace vako::test;

namespace {

struct Scores : ListsTest {
    void SetUp() override
    {
        ListsTest::SetUp();
        Class10::Def_Pts_Fct_Class(4, 3, 2, 1, 0, 0, 1);
        // Clubs 1 Judo Club Vannes and 2 Dojo Cherbourg present, 3 Club Absent not.
        for (int i = 1; i <= 9; ++i)
            judoka(i, QStringLiteral("J%1").arg(i), QStringLiteral("Jean"), i <= 3 ? 1 : (i == 5 ? 3 : (i == 6 ? 9 : 2)), 30,
                   true);
        tableau(1, 1, false, 1);
        poule(1, 1, 6);
        membre(1, 1, 1, 1);    // club 1: 1 + 4
        membre(2, 1, 2, 3);    // club 1: 1 + 2
        membre(3, 1, 3);       // club 1: 1, no rank
        membre(4, 1, 4, 7);    // club 2: rank 7 brings 1
        membre(5, 1, 5, 2);    // club 3 (not present): 1 + 3
        membre(6, 1, 6, 1);    // club of judoka 6 gone: nothing
        membre(7, 1, 99, 1);   // judoka gone: nothing
    }
    QStringList lignes(const TextRows& rows)
    {
        QStringList out;
        for (const TextRow& r : rows)
            out << r.join(QLatin1Char('|'));
        return out;
    }
};

TEST_F(Scores, PointsForTakingPartAndRanks)
{
    c6.Nb_Clubs = -1;
    const TextRows rows = c6.Calcule_Pts_Clubs();
    EXPECT_EQ(lignes(rows), (QStringList{"1|Judo Club Vannes|9", "2|Dojo Cherbourg|1"}));
    EXPECT_EQ(c6.Nb_Clubs, 2);
    // Every club's score is written, the absent club's too.
    EXPECT_EQ(pointsStockes(1), 9);
    EXPECT_EQ(pointsStockes(2), 1);
    EXPECT_EQ(pointsStockes(3), 4);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(Scores, EqualScoresKeepTheStoredOrder)
{
    membre(8, 1, 7, 1);   // club 2: 1 + 4
    membre(9, 1, 8, 3);   // club 2: 1 + 2  -> 9, like club 1
    const TextRows rows = c6.Calcule_Pts_Clubs();
    // Club 1 is stored first although "Dojo Cherbourg" comes first by name.
    EXPECT_EQ(lignes(rows), (QStringList{"1|Judo Club Vannes|9", "2|Dojo Cherbourg|9"}));
}

TEST_F(Scores, AllPointsZero)
{
    Class10::Def_Pts_Fct_Class(0, 0, 0, 0, 0, 0, 0);
    db().execute(QStringLiteral("UPDATE Clubs SET C_Pts = 12"));
    EXPECT_EQ(lignes(c6.Calcule_Pts_Clubs()), (QStringList{"1|Judo Club Vannes|0", "2|Dojo Cherbourg|0"}));
    for (int club = 1; club <= 3; ++club)
        EXPECT_EQ(pointsStockes(club), 0);
}

// A sum beyond what the club table keeps is listed with a message and not
// stored; the other clubs are stored.
TEST_F(Scores, ScoreTooLargeIsListedNotStored)
{
    Class10::Def_Pts_Fct_Class(4, 3, 2, 1, 0, 0, 20000);
    db().execute(QStringLiteral("UPDATE Clubs SET C_Pts = 5"));
    const TextRows rows = c6.Calcule_Pts_Clubs();
    EXPECT_EQ(lignes(rows), (QStringList{"1|Judo Club Vannes|60006", "2|Dojo Cherbourg|20000"}));
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_EQ(ts.dialogs.shown().at(0).icon, MsgIcon::Exclamation);
    EXPECT_TRUE(ts.dialogs.lastMessage().contains(QStringLiteral("Judo Club Vannes (60006 points)")));
    EXPECT_FALSE(ts.dialogs.lastMessage().contains(QStringLiteral("Dojo Cherbourg")));
    EXPECT_EQ(pointsStockes(1), 5);
    EXPECT_EQ(pointsStockes(2), 20000);
    EXPECT_EQ(pointsStockes(3), 20003);
}

TEST(ScoreSums, InMemory)
{
    const QList<ClubScores::Club> clubs{{5, "E", true, 77}, {2, "B", true, 0}, {9, "I", false, 0}};
    const QHash<int, int> judokaClub{{1, 2}, {2, 9}, {3, 5}, {4, 42}};
    const QList<ClubScores::Membre> membres{{1, 6}, {2, 1}, {3, 0}, {3, 2}, {4, 1}, {8, 1}};
    const auto r = ClubScores::calcule(clubs, judokaClub, membres, {10, 100, 200, 300, 400, 500, 600});
    QStringList out;
    for (const auto& c : r)
        out << QStringLiteral("%1=%2").arg(c.id).arg(c.score);
    // A score read before counts for nothing; judoka 3 is in two pools.
    EXPECT_EQ(out, (QStringList{"2=610", "5=220", "9=110"}));
}

TEST(PointsTyped, OnlyWholeNumbersOfDigits)
{
    const QStringList bons{"4", "3", "2", "1", "0", "0", "1"};
    const auto p = lirePoints(bons);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->rangs, (std::array<qint16, 6>{4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(p->presence, 1);
    EXPECT_TRUE(lirePoints({"32767", "0", "0", "0", "0", "0", "00"}).has_value());
    for (const char* mauvais : {"-1", "1,5", " 3", "", "99999", "32768", "3a", "+3", "٣"}) {
        for (int box = 0; box < 7; ++box) {
            QStringList t = bons;
            t[box] = QString::fromUtf8(mauvais);
            EXPECT_FALSE(lirePoints(t).has_value()) << mauvais << " in box " << box;
        }
    }
    EXPECT_EQ(PointsInvalides, QStringLiteral("Une ou des valeurs ne sont pas valides (entiers positifs seulement)"));
}

TEST_F(Scores, PrintedScores)
{
    membre(8, 1, 7, 1);
    membre(9, 1, 8, 3);
    const TextRows rows = c6.Calcule_Pts_Clubs();
    auto p = imprimante();
    Class7 kit(ts.services);
    IMPR_Clubs_Pts(kit, QStringLiteral("Scores des clubs"), rows, c6.Nb_Clubs);
    ASSERT_TRUE(p->ended());
    EXPECT_EQ(p->orientation(), PrinterOrientation::Portrait);
    const PrintCall* titre = p->findText(QStringLiteral("Scores des clubs"));
    ASSERT_NE(titre, nullptr);
    EXPECT_TRUE(titre->font.bold && titre->font.italic && titre->font.underline);
    EXPECT_EQ(titre->font.size, 16);
    EXPECT_NEAR((titre->x + titre->x2) / 2, 105, 0.01);
    QStringList lignes;
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Text))
        if (c.font.size == 11)
            lignes << QStringLiteral("%1@%2").arg(c.text).arg(c.x);
    EXPECT_EQ(lignes, (QStringList{"(1)@17", "1e@25", "Judo Club Vannes@45", "avec 9 point(s)@95",
                                   "(2)@17", "2e@25", "Dojo Cherbourg@45", "avec 9 point(s)@95"}));
    // The footer carries the title.
    const PrintCall* pied = p->findText(QStringLiteral("Scores des clubs"), 1);
    ASSERT_NE(pied, nullptr);
    EXPECT_EQ(pied->x, 15);

    ts.dialogs << Answer::printerCancelled();
    IMPR_Clubs_Pts(kit, QStringLiteral("Scores des clubs"), rows, c6.Nb_Clubs);
    EXPECT_TRUE(kit.Annuler);
}

} // namespace

#include "competition/entries/JudokaLists.h"
#include "competition/entries/ListPrintouts.h"
#include "platform/print/PdfPrinter.h"
#include "support/FileSizeLimit.h"

#include <QFile>

namespace {

// A full disk while the scores are written: the engine's message, no score
// written, nothing listed.
TEST_F(Scores, FullDiskWritesNoScore)
{
    db().execute(QStringLiteral("UPDATE Clubs SET C_Pts = 5"));
    ts.dialogs.clear();
    TextRows rows{{"x"}};
    {
        FileSizeLimit plein;
        ASSERT_TRUE(plein.active());
        ts.dialogs.expectCritical();
        rows = c6.Calcule_Pts_Clubs();
    }
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(c6.Nb_Clubs, 0);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Erreur n°3026 : Espace disque insuffisant."});
    for (int club = 1; club <= 3; ++club)
        EXPECT_EQ(pointsStockes(club), 5);
}

// The scores and the list by club printed to real PDF files.
TEST_F(Scores, PrintedToPdf)
{
    const QString scores = testRoot() + QStringLiteral("/scores.pdf");
    const QString liste = testRoot() + QStringLiteral("/liste.pdf");
    Class7 kit(ts.services);
    ts.dialogs << Answer::printerChosen(std::make_shared<PdfPrinter>(scores));
    const TextRows rows = c6.Calcule_Pts_Clubs();
    IMPR_Clubs_Pts(kit, QStringLiteral("Scores des clubs"), rows, c6.Nb_Clubs);
    ts.dialogs << Answer::printerChosen(std::make_shared<PdfPrinter>(liste));
    ListPrintouts(kit, c6).IMPR_Liste_J_Club(QStringLiteral("Liste des judokas par club"),
                                              c6.judokaLists().Cherche_Judokas({1, 2, 3, 4}), 4);
    for (const QString& path : {scores, liste}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_TRUE(f.read(5).startsWith("%PDF")) << path.toStdString();
    }
}

} // namespace
