// The members offered for a meet, their choice and their named sheets.
#include "MeetsFixture.h"

#include "app/ClubIdentity.h"
#include "club/meets/ListeInvitations.h"
#include "platform/print/RecordingPrinter.h"

using namespace vako;
using namespace vako::test;

namespace {

// Seven members cover the cases: two namesakes sharing a licence, a lower-case licence, a null
// belt and weight, and no birth date. The meet invites only three categories and is numbered 3.
struct ListeTest : MeetsTest {
    void SetUp() override
    {
        MeetsTest::SetUp();
        categories();
        membre(1, "DUPONT", "léa", "F03042015DUPON01", QDate(2015, 4, 3));      // Benjamine
        membre(2, "MARTIN", "tom", "M05052016MARTI01", QDate(2016, 5, 5));      // Benjamin
        membre(3, "BERNARD", "jules", "m01012012BERNA01", QDate(2012, 1, 1));   // Cadet, small letter
        membre(4, "PETIT", "anna", "F02022001PETIT01", QDate(2001, 2, 2));      // Senior, older
        membre(5, "PETIT", "eva", "F02022001PETIT01", QDate(2001, 2, 2));       // same licence
        membre(6, "ROUX", "max", "M01011950ROUX*01", QDate(1950, 1, 1), QVariant(), QVariant()); // Null belt
        membre(7, "SANS", "date", "M00000000SANS*01", QVariant());
        r.horaires = {};
        r.horaires[4] = "10h";   // Benjamins only
        r.horaires[8] = "14h";   // Cadets
        r.horaires[13] = "16h";  // Seniors F
        r.ninv = 3;
        club.Nom_Club = "Judo Club Cherbourg";
    }

    // Each call builds a fresh list over a connection factory.
    ListeInvitations liste() { return ListeInvitations(ts, [] { return openClubDatabase(); }); }

    // candidats() and choisis() give indices into membres(); this helper turns them into display
    // lines.
    QStringList lignes(const ListeInvitations& l, const QList<int>& index)
    {
        QStringList out;
        for (int i : index)
            out << l.membres()[i].ligne();
        return out;
    }

    Rencontre r = rencontre();
    ClubIdentity club;
};

} // namespace

TEST_F(ListeTest, CandidatesOfTheInvitedCategoriesAndSexes)
{
    ListeInvitations l = liste();
    ASSERT_TRUE(l.Initialise(r));
    // Benjamins: boys only (Léa is left out); Cadets: boys only; Seniors F:
    // both namesakes of one licence, kept apart.
    EXPECT_EQ(lignes(l, l.candidats()),
              (QStringList{"MARTIN tom (2016), n° licence : M05052016MARTI01",
                           "BERNARD jules (2012), n° licence : m01012012BERNA01",
                           "PETIT anna (2001), n° licence : F02022001PETIT01",
                           "PETIT eva (2001), n° licence : F02022001PETIT01"}));
    // Nothing is chosen right after Initialise.
    EXPECT_TRUE(l.choisis().isEmpty());
}

TEST_F(ListeTest, MovesNeedASelectedLine)
{
    ListeInvitations l = liste();
    ASSERT_TRUE(l.Initialise(r));
    // -1 stands for no selected line and only produces the message.
    EXPECT_FALSE(l.ajoute(-1));
    EXPECT_EQ(ts.dialogs.lastMessage(), "La ligne du judoka doit être sur-lignée en bleu.");
    // The argument is a position in candidats(): 3 is eva, the fourth line.
    ASSERT_TRUE(l.ajoute(3));   // eva
    EXPECT_EQ(lignes(l, l.choisis()), QStringList{"PETIT eva (2001), n° licence : F02022001PETIT01"});
    EXPECT_FALSE(l.membres()[l.candidats()[2]].choisi);  // anna, same licence, stays out
    l.ajouteTous();
    // ajouteTous moves the three others, so all four are chosen and no candidate is left.
    EXPECT_EQ(l.choisis().size(), 4);
    EXPECT_TRUE(l.candidats().isEmpty());
    ASSERT_TRUE(l.enleve(0));
    // enleve takes a position in choisis() and puts that member back among the candidates.
    EXPECT_EQ(l.candidats().size(), 1);
    l.enleveTous();
    EXPECT_EQ(l.candidats().size(), 4);
    // Every busy state opened by the moves has been closed again.
    EXPECT_EQ(ts.dialogs.busyDepth(), 0);
}

TEST_F(ListeTest, NamedSheetsPerCategoryWithBlankSheets)
{
    ListeInvitations l = liste();
    ASSERT_TRUE(l.Initialise(r));
    l.ajouteTous();
    // Position 3 in choisis() is eva, so three members are printed.
    l.enleve(3);  // eva
    ImpressionInvitation impression(ts, club);
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(p);
    // true asks for a blank sheet between categories; the batch then ends the document and resets
    // both flags.
    ASSERT_TRUE(l.imprime(r, impression, true));
    EXPECT_TRUE(p->ended());
    EXPECT_FALSE(impression.Implist);
    EXPECT_TRUE(impression.nouveauDocument);
    // Benjamin, blank, Cadet, blank, Senior: no blank sheet at the end.
    EXPECT_EQ(p->pageCount(), 5);
    // Pages 2 and 4 are the blank sheets between the categories.
    EXPECT_EQ(p->findText("Nom : MARTIN")->page, 1);
    EXPECT_EQ(p->findText("Nom : BERNARD")->page, 3);
    EXPECT_EQ(p->findText("Nom : PETIT")->page, 5);
    EXPECT_FALSE(p->findText("Prénom : eva"));
    // A named sheet gets a dotted weight with Kg, the birth date, the licence with its label and
    // the belt.
    EXPECT_TRUE(p->findText("Poids : ................... Kg"));
    EXPECT_TRUE(p->findText("Date de naissance : 05/05/2016"));
    EXPECT_TRUE(p->findText("N° de Licence* : M05052016MARTI01"));
    EXPECT_TRUE(p->findText("Ceinture : Jaune"));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());  // no poster question inside a batch
}

TEST_F(ListeTest, WithoutSeparatorOneSheetPerMember)
{
    ListeInvitations l = liste();
    ASSERT_TRUE(l.Initialise(r));
    l.ajouteTous();
    ImpressionInvitation impression(ts, club);
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(p);
    ASSERT_TRUE(l.imprime(r, impression, false));
    // Four chosen members give four pages, with no blank sheets.
    EXPECT_EQ(p->pageCount(), 4);
}

TEST_F(ListeTest, CancelledPrinterDialogStopsTheBatch)
{
    ListeInvitations l = liste();
    ASSERT_TRUE(l.Initialise(r));
    l.ajouteTous();
    ImpressionInvitation impression(ts, club);
    ts.dialogs << Answer::printerCancelled();
    // The cancelled printer dialog makes imprime return false and leaves no batch open.
    EXPECT_FALSE(l.imprime(r, impression, true));
    EXPECT_FALSE(impression.Implist);
    EXPECT_TRUE(impression.nouveauDocument);
}
