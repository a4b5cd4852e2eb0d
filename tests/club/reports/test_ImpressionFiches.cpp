// The member sheets in one document, on the recording printer of the run,
// and once end to end to a PDF.
#include "ReportsFixture.h"

#include "club/reports/ImpressionFiches.h"
#include "platform/print/PdfPrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "support/OfflinePrinter.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>

using namespace vako;
using namespace vako::test;

namespace {

struct FichesTest : ReportsTest {
    // Prints the chosen lines; the printer handed out (or null).
    std::shared_ptr<RecordingPrinter> imprime(const QSet<QString>& choisis, bool tarifs, bool envoye = true)
    {
        // The answer has to be queued before the call, because the run asks "Imprimer les tarifs"
        // before printing anything; yes adds the tariff table to each sheet.
        ts.dialogs << (tarifs ? Answer::yes() : Answer::no());
        // envoye defaults to true; only the test where nothing is chosen expects false back.
        EXPECT_EQ(ImpressionFiches::Imprime_Fiches(ts, club, ouvre(), choisis), envoye);
        if (ts.dialogs.printers().isEmpty())
            return nullptr;
        // The most recent printer is read, so tests that print twice clear the dialogs between
        // runs to avoid reading the earlier printer; the cast gives null if that printer is not a
        // RecordingPrinter.
        return std::dynamic_pointer_cast<RecordingPrinter>(ts.dialogs.printers().last());
    }

    // Runs raw SQL on the club base, with bound parameters when given, to shape data that the
    // membre helper does not set.
    static void change(const QString& sql, const QVariantList& params = {})
    {
        openClubDatabase()->execute(sql, params);
    }
};

} // namespace

TEST_F(FichesTest, EachChosenMemberOnHisOwnPagesInNameOrder)
{
    // The members are inserted MARTIN, DURAND, BLANC, yet DURAND lands on page 1 and MARTIN on
    // page 2: the order follows the names, not the insertion.
    membre("MARTIN", "zoé", "L3");
    membre("DURAND", "léo", "L1");
    membre("BLANC", "ugo", "L2");  // not chosen
    // Each chosen key is the name, the first name, a comma and the third argument given to membre.
    auto p = imprime({"MARTIN zoé, L3", "DURAND léo, L1"}, false);
    ASSERT_TRUE(p);
    EXPECT_EQ(ts.dialogs.messages().first(), "Imprimer les tarifs");
    const auto& vus = ts.dialogs.shown();
    // No printer dialog appears: the sheets go to the printer already set for the run.
    EXPECT_FALSE(std::any_of(vus.begin(), vus.end(), [](const Shown& s) { return s.kind == "printer"; }));
    EXPECT_TRUE(p->ended());
    EXPECT_FALSE(p->killed());
    ASSERT_EQ(p->pageCount(), 2);
    EXPECT_EQ(p->orientation(), PrinterOrientation::Portrait);
    EXPECT_TRUE(p->texts(1).contains("DURAND"));
    EXPECT_TRUE(p->texts(2).contains("MARTIN"));
    EXPECT_FALSE(p->texts(0).contains("BLANC"));
    for (int page = 1; page <= 2; ++page) {
        // Each page begins with the photo frame and carries its footer.
        const auto lignes = p->callsOfKind(PrintCallKind::Line, page);
        ASSERT_FALSE(lignes.isEmpty());
        // The first line call on each page is the photo frame, drawn as a box with its corner at
        // 150, 100.
        EXPECT_EQ(lignes[0].mode, BoxMode::Box);
        EXPECT_DOUBLE_EQ(lignes[0].x, 150);
        EXPECT_DOUBLE_EQ(lignes[0].y, 100);
        // The footer depends on the club and on the test clock's date, and must appear exactly
        // once on each page.
        const QString pied = ImpressionFiche::textePied(club, ts.clock.today());
        EXPECT_EQ(p->texts(page).count(pied), 1) << page;
        EXPECT_EQ(p->callsOfKind(PrintCallKind::Picture, page).size(), 1) << page;
    }
}

TEST_F(FichesTest, TariffsAskedOrNot)
{
    membre("MARTIN", "zoé", "L3");
    const struct {
        bool tarifs;
        bool tableau;
    } cas[] = {{true, true}, {false, false}};
    for (const auto& c : cas) {
        auto p = imprime({"MARTIN zoé, L3"}, c.tarifs);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->texts().contains("Tarifs : Enfant"), c.tableau);
        // The amount may be written with a comma or a dot, so either form passes; the dump goes
        // into the failure message.
        EXPECT_EQ(p->texts().contains("55,5 €") || p->texts().contains("55.5 €"), c.tableau) << p->dump().toStdString();
        // Clearing drops the first printer and any leftover answer before the second case.
        ts.dialogs.clear();
    }
}

TEST_F(FichesTest, EachMemberGetsHisOwnFamilyCourseAndTariff)
{
    membre("AAA", "un", "L1");
    membre("BBB", "deux", "L2");
    // The doubled quote is SQL escaping: the stored name is Tarif d'été, with a licence of 30 and
    // term amounts 1, 2 and 3.
    change(QStringLiteral("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, env, Divers) "
                          "VALUES ('Tarif d''été', 30, 1, 2, 3, 0, 0)"));
    // The second member: no family, no course, an apostrophe in his tariff.
    change(QStringLiteral("UPDATE Judokas SET nfamille = 99, nCours = 99, Des_tarifs = 'Tarif d''été' WHERE nom_judoka = 'BBB'"));
    auto p = imprime({"AAA un, L1", "BBB deux, L2"}, true);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->pageCount(), 2);
    EXPECT_TRUE(p->texts(1).contains("Cours : Baby judo"));
    EXPECT_TRUE(p->texts(1).contains("MARTIN paul"));
    // "Cours : " followed by nothing means an unknown course number leaves the label empty.
    EXPECT_TRUE(p->texts(2).contains("Cours : "));
    // An unknown family number prints no family, and the first member's family does not carry
    // over.
    EXPECT_FALSE(p->texts(2).contains("MARTIN paul"));
    EXPECT_TRUE(p->texts(2).contains("Tarifs : Tarif d'été"));
    EXPECT_TRUE(p->texts(2).contains("30 €"));
    // The licence amount comes from each member's own tariff, 30 here, not the 40 € of the other
    // one.
    EXPECT_FALSE(p->texts(2).contains("40 €"));
}

TEST_F(FichesTest, UnknownTariffKeepsThePaidFlagsAndLeavesTheAmountsBlank)
{
    membre("AAA", "un", "L1");
    // The UPDATE has no WHERE clause, so it touches every member; there is only AAA. A p_licence
    // of -1 shows as OUI.
    change(QStringLiteral("UPDATE Judokas SET Des_tarifs = 'Inconnu', p_licence = -1"));
    auto p = imprime({"AAA un, L1"}, true);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->texts().contains("Tarifs : Inconnu"));
    EXPECT_TRUE(p->texts().contains("OUI"));
    // With the tariff not found, no amount in euros is printed at all.
    EXPECT_EQ(p->texts().filter(" €").size(), 0);
}

TEST_F(FichesTest, NothingChosenNothingSent)
{
    membre("AAA", "un", "L1");
    // An empty set and a key that matches no member both return false and hand out no printer;
    // imprime still queues a tariff answer that goes unused.
    for (const QSet<QString>& choisis : {QSet<QString>{}, QSet<QString>{"Parti entretemps, L9"}}) {
        EXPECT_FALSE(imprime(choisis, false, false));
        ts.dialogs.clear();
    }
}

TEST_F(FichesTest, DatabaseFailingMeansAMessageAndNothingSent)
{
    membre("AAA", "un", "L1");
    // imprime cannot be used here because the opener is replaced, so the tariff answer is queued
    // by hand.
    ts.dialogs << Answer::no();
    ts.dialogs.expectCritical();
    const OuvreBaseClub casse = []() -> std::unique_ptr<dao::Database> {
        // The opener throws at once, with error number 3045.
        throw dao::DaoError(3045, QStringLiteral("Fichier verrouillé"));
    };
    EXPECT_FALSE(ImpressionFiches::Imprime_Fiches(ts, club, casse, {"AAA un, L1"}));
    EXPECT_TRUE(ts.dialogs.printers().isEmpty());
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Une erreur s'est produite, essayez de nouveau."));
    EXPECT_TRUE(ts.dialogs.lastMessage().contains("3045"));
}

TEST_F(FichesTest, ThreeMembersToARealPdf)
{
    membre("AAA", "un", "L1");
    membre("BBB", "deux", "L2");
    membre("CCC", "trois", "L3");
    QTemporaryDir dir;
    const QString chemin = dir.filePath("fiches.pdf");
    // The set-up answer supplies a factory; setUpPrinter then makes the PdfPrinter the printer of
    // the run.
    ts.dialogs << Answer::printerSetUp([chemin] { return std::make_shared<PdfPrinter>(chemin); });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    ts.dialogs << Answer::yes();
    ASSERT_TRUE(ImpressionFiches::Imprime_Fiches(ts, club, ouvre(), {"AAA un, L1", "BBB deux, L2", "CCC trois, L3"}));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Pages are counted by "/Type /Page" followed by a newline, a carriage return or a space,
    // which leaves out the "/Type /Pages" node.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 3);
}

TEST_F(FichesTest, FailedPageBreakAbandonsTheBatch)
{
    membre("AAA", "un", "L1");
    membre("BBB", "deux", "L2");
    // OfflinePrinter fails when asked for a new page, so the break before the second member's
    // sheet fails.
    auto p = std::make_shared<test::OfflinePrinter>();
    ts.dialogs << Answer::printerSetUp([p] { return p; });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    ts.dialogs << Answer::no();
    ts.dialogs.expectCritical();
    EXPECT_FALSE(ImpressionFiches::Imprime_Fiches(ts, club, ouvre(), {"AAA un, L1", "BBB deux, L2"}));
    EXPECT_TRUE(p->killed());
    EXPECT_FALSE(p->ended());
    // The printer's own error text follows the retry message on a new line.
    EXPECT_EQ(ts.dialogs.lastMessage(), "Une erreur s'est produite, essayez de nouveau.\nImprimante hors ligne");
}
