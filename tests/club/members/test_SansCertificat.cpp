// The list of members without medical certificate and its printout.
#include "MembersFixture.h"

#include "app/ClubIdentity.h"
#include "club/members/PageClub.h"
#include "club/members/SansCertificat.h"
#include "platform/print/PdfPrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "support/FreshRoot.h"

#include <QFile>

using namespace vako;
using namespace vako::test;

namespace {

// Adds members one by one for each certificate state and names the club that appears in the
// printed footer.
struct CertificatTest : MembersTest {
    void SetUp() override
    {
        MembersTest::SetUp();
        club.Nom_Club = "Judo Club Cherbourg";
    }

    // A member named `nom`, certificate as given (Null: no value stored).
    void membre(const char* nom, std::optional<bool> certificat, const char* licence)
    {
        FicheJudoka f = valide();
        f.nom = nom;
        f.licence = licence;
        // A Null certificate is first written as false, then set to Null by a direct update of the
        // new row.
        f.certificat = certificat.value_or(false);
        // ajoute gives the member's Number, which the update targets.
        const int n = ajoute(f);
        if (!certificat)
            openClubDatabase()->execute("UPDATE Judokas SET certificat_médica = NULL WHERE Number = ?", {n});
    }

    OuvreBaseClub ouvre() { return [] { return openClubDatabase(); }; }

    ClubIdentity club;
};

} // namespace

TEST_F(CertificatTest, OnlyAFalseCertificateIsListedByName)
{
    // Added out of name order; the list comes back sorted by name.
    membre("ZOLA", false, "Z1");
    membre("ABEL", false, "A1");
    membre("NUL", std::nullopt, "N1");
    membre("BON", true, "B1");
    ts.dialogs.clear();
    const auto l = SansCertificat::liste(ts, ouvre());
    ASSERT_TRUE(l);
    // Only the two false certificates are listed, Null and true both left out; each entry joins
    // surname, first name and licence.
    EXPECT_EQ(*l, (QStringList{"ABEL wei, N° licence : A1", "ZOLA wei, N° licence : Z1"}));
    // A non-empty list shows no message.
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(CertificatTest, EmptyListSaysSoAndPrintsNothing)
{
    membre("BON", true, "B1");
    ts.dialogs.clear();
    // An empty list is a present optional holding no names, plus a message, not a failure.
    EXPECT_TRUE(SansCertificat::liste(ts, ouvre())->isEmpty());
    EXPECT_EQ(ts.dialogs.lastMessage(), "Aucun judoka trouvé");
    ts.dialogs.clear();
    // imprime returns false, and the only message shown is the one saying the list is empty.
    EXPECT_FALSE(SansCertificat::imprime(ts, club, ouvre()));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Aucun judoka trouvé"});
}

TEST_F(CertificatTest, TitleEntriesAndFooter)
{
    membre("ABEL", false, "A1");
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs.clear();
    ts.dialogs << Answer::printerChosen(p);
    ASSERT_TRUE(SansCertificat::imprime(ts, club, ouvre()));
    const PrintCall* titre = p->findText("   --- LISTE DES JUDOKAS SANS CERTIFICAT MÉDICAL ---");
    ASSERT_TRUE(titre);
    // The title sits at y 200, centred on x 1050 like the entries.
    EXPECT_DOUBLE_EQ(titre->y, 200);
    EXPECT_NEAR((titre->x + titre->x2) / 2, 1050, 1);
    const PrintCall* entree = p->findText("ABEL wei, N° licence : A1");
    ASSERT_TRUE(entree);
    EXPECT_NEAR((entree->x + entree->x2) / 2, 1050, 1);
    // Entries start more than 100 below the title.
    EXPECT_GT(entree->y, titre->y + 100);
    const PrintCall* page = p->findText("Page : 1");
    ASSERT_TRUE(page);
    // The page number sits at x 100, with its bottom at 2970.
    EXPECT_DOUBLE_EQ(page->x, 100);
    EXPECT_NEAR(page->y2, 2970, 1);
    EXPECT_TRUE(p->findText("Judo Club Cherbourg. Liste au 12/12/2026. Edité avec VAKO.EXE"));
    EXPECT_EQ(p->pageCount(), 1);
    EXPECT_TRUE(p->ended());
}

TEST_F(CertificatTest, PageBreakAt2700GoesOnAt100)
{
    QStringList entrees;
    // Two-digit numbers, NOM00 to NOM79, keep every entry distinct and too many for one page.
    for (int i = 0; i < 80; ++i)
        entrees << QStringLiteral("NOM%1 wei, N° licence : L%1").arg(i, 2, 10, QLatin1Char('0'));
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(p);
    PageClub page(ts, club, QString());
    ASSERT_TRUE(page.choisitImprimante());
    // dessine is called directly with a page built by hand, without going through the database.
    SansCertificat::dessine(page, entrees, "pied");
    ASSERT_GE(p->pageCount(), 2);
    const auto page2 = p->callsOfKind(PrintCallKind::Text, 2);
    ASSERT_FALSE(page2.isEmpty());
    // The first text of page 2 starts at the top margin, y 100.
    EXPECT_DOUBLE_EQ(page2.first().y, 100);
    EXPECT_TRUE(p->findText("Page : 1"));
    EXPECT_TRUE(p->findText("Page : 2"));
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Text)) {
        if (c.text.startsWith("NOM")) {
            // No entry starts 60 or more past 2700, so the break comes before an entry runs over
            // that line.
            EXPECT_LT(c.y, 2700 + 60) << c.text.toStdString();
        }
    }
}

TEST_F(CertificatTest, ToPdf)
{
    membre("ABEL", false, "A1");
    const QString path = testRoot() + "/certificats.pdf";
    ts.dialogs << Answer::printerChosen(std::make_shared<PdfPrinter>(path));
    // Same route as the recorded tests, but into a real PDF file; only the file's signature is
    // checked.
    ASSERT_TRUE(SansCertificat::imprime(ts, club, ouvre()));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}
