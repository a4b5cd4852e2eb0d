// The pool sheets of a table on the recording printer: the friendly sheets
// of one and of several pools, the youth grand-prix page plans with their
// elimination tables, the tables of a series printed into one document, and
// what the sheets do with tables that cannot be printed as they stand.
#include "PoolSheetFixture.h"

namespace vako::test {
namespace {

// Positions are in millimetres and come from divisions, so they are compared within this
// tolerance.
constexpr double Tol = 0.01;
// Column heading of every pool block; PoolWithoutJudokas counts it once per block.
const QString NomPrenom = QStringLiteral("NOM, Prénom");

// Number cells of a block: its outlined cells on the block's left edge.
int lignes(const RecordingPrinter& p, int page, double x, double yMin, double yMax)
{
    // Only outlined boxes whose left edge is at x and whose top lies in [yMin, yMax) count, so two
    // blocks that share a boundary are not counted twice.
    int n = 0;
    for (const PrintCall& c : p.callsOfKind(PrintCallKind::Line, page))
        if (c.mode == BoxMode::Box && qAbs(c.x - x) < Tol && c.y >= yMin && c.y < yMax)
            ++n;
    return n;
}

// A pointer into the printer's own list of calls, valid while it lives.
const PrintCall* image(const RecordingPrinter& p, int page, double x, double y)
{
    // The returned pointer refers into calls(), so the printer must outlive every use of it.
    for (const PrintCall& c : p.calls())
        if (c.kind == PrintCallKind::Picture && c.page == page && qAbs(c.x - x) < Tol && qAbs(c.y - y) < Tol)
            return &c;
    return nullptr;
}

// ---- Friendly competition ---------------------------------------------------------

TEST_F(PoolSheets, FriendlySinglePoolIsOneLandscapePage)
{
    // One pool in a friendly table gives one landscape page, with the 190 x 60 block of 4 lines at
    // (10, 80).
    const int t = tableau({4});
    auto p = imprime(t);
    ASSERT_TRUE(p->ended()) << p->dump().toStdString();
    EXPECT_EQ(p->pageCount(), 1);
    EXPECT_EQ(p->pageOrientation(1), PrinterOrientation::Landscape);
    const QStringList textes = p->texts(1);
    EXPECT_TRUE(textes.contains(QStringLiteral("Compétition Amicale de Judo Club d'Orléans")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Du 12 Décembre 2026. Tableau n° 1")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Catégorie : Benjamins ; -30Kg")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Poule n°1")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Page : 1")));
    for (int j = 1; j <= 4; ++j)
        EXPECT_TRUE(textes.contains(nomDe(j))) << j;

    // Title and category boxes, the block at (10, 80), 190 x 60 for 4 lines.
    EXPECT_EQ(boites(*p, 1, 10, 10), 1);
    EXPECT_EQ(boites(*p, 1, 10, 40), 1);
    const double u = unite(190, 6, false);
    EXPECT_EQ(boites(*p, 1, 10 + 0.5 * u, 80), 1);
    EXPECT_EQ(lignes(*p, 1, 10, 80, 140), 4);
    // Six fights in their order; each line sits three of them out.
    QStringList combats = textes.filter(QRegularExpression(QStringLiteral("^\\dx\\d$")));
    EXPECT_EQ(combats, (QStringList{"1x2", "3x4", "1x3", "2x4", "1x4", "2x3"}));
    // Each of the 4 lines fights in 3 of the 6 fights and sits out the other 3, so 4 x 3 = 12 grey
    // cells.
    int gris = 0;
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Line, 1))
        gris += c.mode == BoxMode::FilledBox && c.color == QColor(192, 192, 192);
    EXPECT_EQ(gris, 12);
    // The logos of the landscape header.
    const PrintCall* logo = image(*p, 1, 160, 10);
    ASSERT_NE(logo, nullptr);
    EXPECT_NEAR(logo->x2 - logo->x, 50, Tol);
    EXPECT_NE(image(*p, 1, 220, 12), nullptr);
    EXPECT_EQ(c8.NB_Lignes, 4);
    EXPECT_NEAR(c8.UM_Horz, u, 1e-6);
    // 60 mm spread over 2 x 4 lines plus the 0.75 paper header gives 60 / 8.75. c8 keeps the units
    // of the last block it drew.
    EXPECT_NEAR(c8.UM_Vert, 60 / 8.75, 1e-6);
    // Every busy indicator opened while printing was closed again.
    EXPECT_EQ(ts.dialogs.busyDepth(), 0);
}

TEST_F(PoolSheets, FriendlyPoolsGoDownOnePortraitPage)
{
    // Several friendly pools go on a portrait page at 70 % of their size. A 3-line pool goes from
    // 155 x 45 to 108.5 x 31.5, and a 2-line pool from 135 x 35 to 94.5 x 24.5. With 10 mm between
    // blocks they sit at 55, 96.5 and 138, and Y_Debu is the next free y, 172.5.
    const int t = tableau({3, 3, 2});
    auto p = imprime(t);
    EXPECT_EQ(p->pageCount(), 1);
    EXPECT_EQ(p->pageOrientation(1), PrinterOrientation::Portrait);
    EXPECT_TRUE(p->texts(1).contains(QStringLiteral("Tableau n°1 (1 Page)")));
    // 70 % of 155 x 45 for 3 lines, of 135 x 35 for 2, 10 mm apart from 55.
    EXPECT_EQ(boites(*p, 1, 15 + 0.5 * unite(108.5, 3, false), 55), 1);
    EXPECT_EQ(boites(*p, 1, 15 + 0.5 * unite(108.5, 3, false), 96.5), 1);
    // A pool of 2 has a single fight column.
    EXPECT_EQ(boites(*p, 1, 15 + 0.5 * unite(94.5, 1, false), 138), 1);
    EXPECT_EQ(lignes(*p, 1, 15, 138, 170), 2);
    // Portrait header: title at (35, 10), logos at the corners.
    EXPECT_EQ(boites(*p, 1, 35, 10), 1);
    EXPECT_NE(image(*p, 1, 0, 10), nullptr);
    EXPECT_NE(image(*p, 1, 185, 0), nullptr);
    EXPECT_NEAR(c8.Y_Debu, 138 + 24.5 + 10, 1e-6);
}

TEST_F(PoolSheets, FriendlyPoolsBeyondThePageBreakWithTheHeader)
{
    // An older file: six pools of 5 in one friendly table. Blocks of 49 mm
    // at 55, 114, 173, 232; the fifth would reach the footer.
    const int t = tableau({5, 5, 5, 5, 5, 5});
    // Six pools of 5 at 70 % of 240 x 70 are 168 x 49 with 10 fights each. Steps of 59 mm put four
    // blocks on page 1 and two on page 2, and both pages repeat the header and "2 Pages".
    auto p = imprime(t);
    ASSERT_EQ(p->pageCount(), 2);
    const double x = 15 + 0.5 * unite(168, 10, false);
    for (double y : {55.0, 114.0, 173.0, 232.0})
        EXPECT_EQ(boites(*p, 1, x, y), 1) << y;
    for (double y : {55.0, 114.0})
        EXPECT_EQ(boites(*p, 2, x, y), 1) << y;
    for (int page : {1, 2}) {
        EXPECT_TRUE(p->texts(page).contains(QStringLiteral("Tableau n°1 (2 Pages)"))) << page;
        EXPECT_TRUE(p->texts(page).contains(QStringLiteral("Du 12 Décembre 2026. Tableau n° 1"))) << page;
    }
    EXPECT_TRUE(p->texts(2).contains(QStringLiteral("Page : 2")));
}

TEST_F(PoolSheets, OfficialTypeTakesTheFriendlySheetOfSeveralPools)
{
    // Officielle has no pool size of its own. Even with a single pool it prints like a friendly
    // table of several pools: portrait, with a 70 % block at y 55.
    Class10::Typ_Compet_Sauv(Class10::Officielle);
    auto p = imprime(tableau({3}));
    EXPECT_EQ(p->pageOrientation(1), PrinterOrientation::Portrait);
    EXPECT_EQ(boites(*p, 1, 15 + 0.5 * unite(108.5, 3, false), 55), 1);
    EXPECT_TRUE(p->texts(1).contains(QStringLiteral("Tableau n°1 (1 Page)")));
    EXPECT_TRUE(p->texts(1).contains(QStringLiteral("Compétition Officielle de Judo Club d'Orléans")));
}

// ---- Youth grand prix ---------------------------------------------------------------

class GrandPrix : public PoolSheets {
protected:
    // Every test in this group runs as a youth grand prix.
    void SetUp() override
    {
        PoolSheets::SetUp();
        Class10::Typ_Compet_Sauv(Class10::GrandPrixJeunes);
    }
    // Width of one unit of a lettered block (190 mm, right column).
    static double u(int combats) { return unite(190, combats, true); }
};

TEST_F(GrandPrix, FourteenJudokasTakeTwoPages)
{
    // 14 judokas take the plan of 12 to 16. Page 1 holds four places of 4 lines at 55 mm steps.
    // Page 2 holds the elimination table, whose eight entries pair the first and second of crossed
    // pools, then the ranking box.
    const int t = tableau({4, 4, 3, 3});
    auto p = imprime(t);
    ASSERT_EQ(p->pageCount(), 2);
    for (int page : {1, 2}) {
        EXPECT_EQ(p->pageOrientation(page), PrinterOrientation::Portrait);
        EXPECT_EQ(p->texts(page).count(QStringLiteral("Tableau n°1 (2 Pages)")), 1) << page;
        EXPECT_TRUE(p->texts(page).contains(QStringLiteral("Du 12 Décembre 2026. Tableau n° 1"))) << page;
    }
    // A to D at 55, 110, 165, 220, each on 4 lines, the letter twice.
    const double y[] = {55, 110, 165, 220};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(boites(*p, 1, 5 + 0.5 * u(6), y[i]), 1) << i;
        EXPECT_EQ(lignes(*p, 1, 5, y[i], y[i] + 40), 4) << i;
        EXPECT_EQ(p->texts(1).count(QString(QChar(u'A' + i))), 2) << i;
    }
    EXPECT_EQ(entrees(*p, 2), (QStringList{"1A", "2D", "1C", "2B", "1B", "2A", "1D", "2C"}));
    EXPECT_TRUE(p->texts(2).contains(QStringLiteral("Classement")));
    EXPECT_TRUE(entrees(*p, 1).isEmpty());
}

TEST_F(GrandPrix, AdjustedPoolsTakeTheirMemberCount)
{
    // Adjusted pools are drawn with their own member count, so pool C of 3 gets 3 lines and the
    // 155 x 40 grand-prix size.
    Class10::Poules_Ajust_Sauv(true);
    auto p = imprime(tableau({4, 4, 3, 3}));
    EXPECT_EQ(lignes(*p, 1, 5, 55, 95), 4);
    EXPECT_EQ(lignes(*p, 1, 5, 165, 205), 3);
    // 155 x 40 for 3 lines.
    EXPECT_EQ(boites(*p, 1, 5 + 0.5 * unite(155, 3, true), 165), 1);
}

TEST_F(GrandPrix, ElevenJudokasPrintEveryoneOfTheFirstPoolOfSix)
{
    // The creation of 11 puts 6 judokas in the first pool (a pool of 5 by
    // type); its place has 5 lines.
    auto p = imprime(tableau({6, 5}));
    ASSERT_EQ(p->pageCount(), 1);
    EXPECT_EQ(lignes(*p, 1, 5, 65, 140), 6);
    EXPECT_EQ(lignes(*p, 1, 5, 140, 200), 6);
    for (int j = 1; j <= 11; ++j)
        EXPECT_TRUE(p->texts(1).contains(nomDe(j))) << j;
    EXPECT_EQ(entrees(*p, 1), (QStringList{"1A", "2B", "1B", "2A"}));
    EXPECT_TRUE(p->texts(1).contains(QStringLiteral("Tableau n°1 (1 Pages)")));
}

TEST_F(GrandPrix, TwentyFiveJudokasLeavePoolHEmpty)
{
    struct Cas { bool premiers; QStringList entrees; };
    const Cas cas[] = {
        {false, {"1A", "2H", "1B", "2G", "1C", "2F", "1D", "2E", "1E", "2A", "1F", "2B", "1G", "2C", "1H", "2D"}},
        {true, {"1A", "1B", "1C", "1D", "1E", "1F", "1G", "1H"}},
    };
    // 25 judokas in seven pools use the plan of 21 to 28 over three pages: E to G and an empty H
    // on page 2, the elimination on page 3. The same table is printed once per Repech_Seulm_Prem
    // setting. Off gives 16 crossed entries; on gives only the eight pool winners.
    const int t = tableau({4, 4, 4, 4, 3, 3, 3});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.premiers);
        Class10::Repech_Seulm_Prem_Sauv(c.premiers);
        auto p = imprime(t);
        ASSERT_EQ(p->pageCount(), 3);
        for (int page : {1, 2, 3})
            EXPECT_TRUE(p->texts(page).contains(QStringLiteral("Tableau n°%1 (3 Pages)").arg(t))) << page;
        // E, F, G and the empty H on page 2, H on G's 4 lines.
        EXPECT_EQ(p->texts(2).count(QStringLiteral("H")), 2);
        // H's letter is printed twice like the others, and its block takes G's 4 lines. The nine
        // member names are those of E, F and G, three each, since H has none.
        EXPECT_EQ(lignes(*p, 2, 5, 220, 260), 4);
        EXPECT_EQ(p->texts(2).filter(QRegularExpression(QStringLiteral("^NOM\\d"))).size(), 9);
        EXPECT_EQ(entrees(*p, 3), c.entrees);
        EXPECT_TRUE(p->texts(3).contains(QStringLiteral("Classement")));
    }
}

TEST_F(GrandPrix, PoolsThePlanDoesNotPlaceFollowOnExtraPages)
{
    // A hand-built table of 14 judokas in six pools: A to D on page 1, the
    // final table on page 2, E and F on page 3.
    auto p = imprime(tableau({3, 3, 2, 2, 2, 2}));
    ASSERT_EQ(p->pageCount(), 3);
    for (int page : {1, 2, 3})
        EXPECT_TRUE(p->texts(page).contains(QStringLiteral("Tableau n°1 (3 Pages)"))) << page;
    EXPECT_EQ(entrees(*p, 2).size(), 8);
    EXPECT_EQ(p->texts(3).count(QStringLiteral("E")), 2);
    EXPECT_EQ(p->texts(3).count(QStringLiteral("F")), 2);
    EXPECT_EQ(lignes(*p, 3, 5, 55, 95), 4);
    EXPECT_EQ(lignes(*p, 3, 5, 110, 150), 4);
    for (int j = 11; j <= 14; ++j)
        EXPECT_TRUE(p->texts(3).contains(nomDe(j))) << j;
    EXPECT_TRUE(p->texts(3).contains(QStringLiteral("Page : 3")));
}

TEST_F(GrandPrix, MoreThanThirtyTwoJudokasTakeThePlanOfThirtyTwoAndAPageMore)
{
    auto p = imprime(tableau({4, 4, 4, 4, 4, 4, 4, 4, 4}));
    ASSERT_EQ(p->pageCount(), 4);
    EXPECT_EQ(p->texts(2).count(QStringLiteral("H")), 2);
    EXPECT_EQ(entrees(*p, 3).size(), 16);
    EXPECT_EQ(p->texts(4).count(QStringLiteral("I")), 2);
    EXPECT_TRUE(p->texts(4).contains(QStringLiteral("Tableau n°1 (4 Pages)")));
}

TEST_F(GrandPrix, SmallTableIsOnePoolWithoutLetter)
{
    // Three judokas fit one place. The page shows no letter and no elimination entries: only a
    // 155-wide block of 3 lines at y 80 and the ranking box.
    auto p = imprime(tableau({3}));
    ASSERT_EQ(p->pageCount(), 1);
    EXPECT_EQ(boites(*p, 1, 5 + 0.5 * unite(155, 3, false), 80), 1);
    EXPECT_EQ(lignes(*p, 1, 5, 80, 120), 3);
    EXPECT_TRUE(entrees(*p, 1).isEmpty());
    EXPECT_TRUE(p->texts(1).contains(QStringLiteral("Classement")));
    EXPECT_FALSE(p->texts(1).contains(QStringLiteral("A")));
}

// ---- Parts of a sheet ------------------------------------------------------------------

class SheetParts : public PoolSheets {
protected:
    // Scripts the printer answer and sets the paper dimensions, so that sheet parts can be drawn
    // directly without printing a whole table.
    std::shared_ptr<RecordingPrinter> choisir()
    {
        auto p = std::make_shared<RecordingPrinter>();
        ts.dialogs << Answer::printerChosen(p);
        kit.Dim_papier(false);
        return p;
    }
};

TEST_F(SheetParts, EliminationTableJoinsItsLinesStageByStage)
{
    auto p = choisir();
    // For 3 columns, the 105 x 40 area is split into 25 horizontal and 7 vertical units. The four
    // entries give 10 line calls in all.
    c8.Tableau_Imp({"1A", "2B", "1B", "2A"}, 5, 210, 105, 40, 3);
    const double u = 105.0 / 25, v = 40.0 / 7;
    EXPECT_NEAR(c8.UM_Horz, u, 1e-9);
    EXPECT_NEAR(c8.UM_Vert, v, 1e-9);
    QList<PrintCall> traits = p->callsOfKind(PrintCallKind::Line);
    ASSERT_EQ(traits.size(), 4 + 2 * 2 + 2);
    // The winner's line, midway between all entries.
    const PrintCall& vainqueur = traits[traits.size() - 2];
    // The second-to-last line is the winner's: from 17 to 25 units across and 4 units down, midway
    // between the entries.
    EXPECT_NEAR(vainqueur.x, 5 + 17 * u, 1e-6);
    EXPECT_NEAR(vainqueur.x2, 5 + 25 * u, 1e-6);
    EXPECT_NEAR(vainqueur.y, 210 + 4 * v, 1e-6);
    EXPECT_EQ(p->texts(), (QStringList{"1A", "2B", "1B", "2A"}));
    const PrintCall* entree = p->findText(QStringLiteral("2A"));
    // The last entry, 2A, lies within the seventh vertical unit, between 6v and 7v.
    EXPECT_GE(entree->y, 210 + 6 * v - 1e-6);
    EXPECT_LE(entree->y2, 210 + 7 * v + 1e-6);
}

TEST_F(SheetParts, MoreThanFourteenColumnsCannotBeDrawn)
{
    auto p = choisir();
    // 15 columns are refused with one message, while 0 columns draw nothing and say nothing.
    // Neither makes any print call.
    c8.Tableau_Imp({"1A"}, 10, 70, 185, 80, 15);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{QStringLiteral("Impossible de dessinner le tableau !")});
    c8.Tableau_Imp({"1A"}, 10, 70, 185, 80, 0);
    EXPECT_EQ(ts.dialogs.messages().size(), 1);
    EXPECT_TRUE(p->calls().isEmpty());
}

TEST_F(SheetParts, RankingBoxHasFourPlaces)
{
    auto p = choisir();
    // The 120 x 50 box is split into 19 by 8 units. The heading row is at v and the place rows
    // start at 2v, 1.5v each. So the fourth place starts at 2v + 3 x 1.5v, with its club cell 12
    // units in.
    c8.Classement_Tableau(45, 190, 120, 50);
    EXPECT_EQ(p->texts(), (QStringList{"Classement", "Nom, Prénom", "Club", "1er", "2nd", "3eme", "3eme"}));
    const double u = 120.0 / 19, v = 50.0 / 8;
    EXPECT_EQ(boites(*p, 1, 45 + 2 * u, 190 + v), 1);
    EXPECT_EQ(boites(*p, 1, 45, 190 + 2 * v + 3 * 1.5 * v), 1);
    EXPECT_EQ(boites(*p, 1, 45 + 12 * u, 190 + 2 * v + 3 * 1.5 * v), 1);
    EXPECT_TRUE(p->findText(QStringLiteral("Classement"))->font.underline);
}

// ---- Series, and tables that cannot be printed ------------------------------------------

TEST_F(PoolSheets, TablesInARowShareOnePrinterChoiceAndOneDocument)
{
    // The tables of a series share one printer dialog and one document, and each page keeps the
    // orientation of its own sheet. The second table's page is numbered 1 again, and the document
    // is ended rather than killed.
    const int seule = tableau({4});
    const int trois = tableau({3, 3, 2});
    auto p = imprime({qint16(seule), qint16(trois)});
    EXPECT_EQ(ts.dialogs.shown().size(), 1);
    ASSERT_EQ(p->pageCount(), 2);
    EXPECT_EQ(p->pageOrientation(1), PrinterOrientation::Landscape);
    EXPECT_EQ(p->pageOrientation(2), PrinterOrientation::Portrait);
    EXPECT_TRUE(p->texts(1).contains(QStringLiteral("Poule n°%1").arg(seule)));
    EXPECT_TRUE(p->texts(2).contains(QStringLiteral("Tableau n°%1 (1 Page)").arg(trois)));
    // Each table numbers its own pages.
    EXPECT_TRUE(p->texts(2).contains(QStringLiteral("Page : 1")));
    EXPECT_TRUE(p->ended());
    EXPECT_FALSE(p->killed());
}

TEST_F(PoolSheets, TableGoneOrEmptyIsNotPrintedAndSaidSo)
{
    // A missing table and an empty one are each reported and skipped. With nothing left to print,
    // no printer dialog opens and no printer is kept.
    const int vide = tableau({0});
    const int pleine = tableau({3});
    // Nothing to print: no printer dialog at all.
    c8.Impr_Tableau(99);
    c8.Impr_Tableau(qint16(vide));
    EXPECT_EQ(ts.dialogs.messages(),
              (QStringList{QStringLiteral("Le tableau n°99 n'existe plus : il n'est pas imprimé."),
                           QStringLiteral("Le tableau n°%1 ne contient aucun judoka : il n'est pas imprimé.")
                               .arg(vide)}));
    EXPECT_EQ(kit.Imprimante(), nullptr);

    ts.dialogs.clear();
    // In a series, the missing table's message comes before the single printer dialog, and the
    // table that exists still prints.
    auto p = imprime({99, qint16(pleine)});
    ASSERT_EQ(ts.dialogs.shown().size(), 2);
    EXPECT_EQ(ts.dialogs.shown()[0].kind, QStringLiteral("message"));
    EXPECT_EQ(ts.dialogs.shown()[1].kind, QStringLiteral("printer"));
    EXPECT_EQ(p->pageCount(), 1);
}

TEST_F(PoolSheets, CancelledPrinterDialogPrintsNothingAndSaysNothing)
{
    const int t = tableau({3, 2});
    // A cancelled printer dialog sets Annuler, keeps no printer and adds no further message.
    ts.dialogs << Answer::printerCancelled();
    c8.Impr_Tableau(qint16(t));
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_EQ(ts.dialogs.shown()[0].kind, QStringLiteral("printer"));
    EXPECT_TRUE(kit.Annuler);
    EXPECT_EQ(kit.Imprimante(), nullptr);
}

TEST_F(PoolSheets, EngineErrorWhileReadingPrintsNothing)
{
    const int t = tableau({3});
    // Dropping Tableaux makes the read fail. The engine's error is the only dialog, shown before
    // any printer is asked for.
    db().dropTable(QStringLiteral("Tableaux"));
    ts.dialogs.expectCritical();
    c8.Impr_Tableau(qint16(t));
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_EQ(ts.dialogs.shown()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith(QStringLiteral("Erreur n°")));
    EXPECT_EQ(kit.Imprimante(), nullptr);
}

// ---- Bad input -----------------------------------------------------------------------

TEST_F(PoolSheets, PoolWithoutJudokasShowsItsHeaderOnly)
{
    // A pool left empty by a removal, not yet purged.
    auto p = imprime(tableau({3, 0}));
    ASSERT_EQ(p->pageCount(), 1);
    EXPECT_EQ(p->texts(1).count(NomPrenom), 2);
    EXPECT_EQ(boites(*p, 1, 15 + 0.5 * unite(77, 0, false), 96.5), 1);
    EXPECT_EQ(lignes(*p, 1, 15, 96.5, 120), 0);
    EXPECT_TRUE(p->texts(1).contains(QStringLiteral("Tableau n°1 (1 Page)")));
}

TEST_F(PoolSheets, PoolOfMoreThanSixPrintsEveryLine)
{
    auto p = imprime(tableau({8}));
    ASSERT_EQ(p->pageCount(), 1);
    EXPECT_EQ(lignes(*p, 1, 10, 80, 150), 8);
    for (int j = 1; j <= 8; ++j)
        EXPECT_TRUE(p->texts(1).contains(nomDe(j))) << j;
    // Fought as a pool of 6: 15 fights; lines 7 and 8 sit every one out.
    EXPECT_EQ(p->texts(1).filter(QRegularExpression(QStringLiteral("^\\dx\\d$"))).size(), 15);
    int gris = 0;
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Line, 1))
        gris += c.mode == BoxMode::FilledBox;
    EXPECT_EQ(gris, 6 * 10 + 2 * 15);
}

TEST_F(PoolSheets, MemberWhoseJudokaOrClubIsGoneKeepsHisLine)
{
    const int t = tableau({3});
    // The member row stays even though its judoka row is deleted: no name is printed, but the id 2
    // is. Judoka 3 keeps his line although his club is gone.
    db().execute(QStringLiteral("DELETE FROM Judokas WHERE J_ID = 2"));
    db().execute(QStringLiteral("DELETE FROM Clubs WHERE C_ID = 1"));   // club of judoka 3
    auto p = imprime(t);
    ASSERT_EQ(p->pageCount(), 1);
    EXPECT_TRUE(p->texts(1).contains(nomDe(1)));
    EXPECT_FALSE(p->texts(1).contains(nomDe(2)));
    EXPECT_TRUE(p->texts(1).contains(nomDe(3)));
    EXPECT_EQ(lignes(*p, 1, 10, 80, 130), 3);
    EXPECT_TRUE(p->texts(1).contains(QStringLiteral("2")));
}

TEST_F(PoolSheets, MissingLogoFilePrintsTheBuiltInPicture)
{
    // With no logo file, loadClubLogo reports false, and the green picture handed to it is what
    // the header then prints at (160, 10).
    QImage integre(20, 20, QImage::Format_RGB32);
    integre.fill(Qt::green);
    EXPECT_FALSE(identite.loadClubLogo(integre));
    auto p = imprime(tableau({2}));
    const PrintCall* logo = image(*p, 1, 160, 10);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->picture.pixelColor(5, 5), QColor(Qt::green));
}

TEST_F(PoolSheets, LongNamesFitTheirBoxes)
{
    const auto renomme = [this](int id, const QString& nom) {
        db().execute(QStringLiteral("UPDATE Clubs SET C_Nom = ? WHERE C_ID = ?"), {nom, id});
    };
    renomme(1, QStringLiteral("JUDO CLUB DE SAINT-ÉTIENNE L'É"));   // 30 characters
    renomme(2, QStringLiteral("ASSOCIATION SPORTIVE D'ÉVREUX"));
    const int t = tableau({3, 3});
    db().execute(QStringLiteral("UPDATE Judokas SET J_nom = ?, J_Prenom = ? WHERE J_ID = 3"),
                 {QStringLiteral("D'ALEMBERT-ÉLÉONORE"), QStringLiteral("marie-hélène")});
    auto p = imprime(t);
    ASSERT_EQ(p->pageCount(), 1);
    // Two pools of 3 at 70 % are 108.5 x 31.5, and 31.5 / 6.75 is one vertical unit (2 x 3 lines +
    // 0.75 header). Every text in the block area fits 5 units by 2, and a judoka's name fits 5 by
    // 1.
    const double u = unite(108.5, 3, false);
    const double uv = 31.5 / 6.75;
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Text, 1)) {
        if (c.y < 55 || c.y > 170)
            continue;   // header and footer
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_LE(c.x2 - c.x, 5 * u + Tol);
        EXPECT_LE(c.y2 - c.y, 2 * uv + Tol);
    }
    const PrintCall* nom = p->findText(QStringLiteral("D'ALEMBERT-ÉLÉONORE"));
    ASSERT_NE(nom, nullptr);
    EXPECT_LE(nom->x2 - nom->x, 5 * u);
    EXPECT_LE(nom->y2 - nom->y, uv);
    // Every club text in the upper half of its 4-unit cell, name or short name.
    int clubs = 0;
    // Club texts are found by part of the long name or by the short name, whichever the sheet
    // printed. Each fits a cell 4 units wide and one unit high.
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Text, 1)) {
        if (!c.text.contains(QStringLiteral("tienne")) && !c.text.contains(QStringLiteral("vreux"))
            && c.text != QStringLiteral("JCV") && c.text != QStringLiteral("DDL"))
            continue;
        SCOPED_TRACE(c.text.toStdString());
        ++clubs;
        EXPECT_LE(c.x2 - c.x, 4 * u);
        EXPECT_LE(c.y2 - c.y, uv);
    }
    EXPECT_EQ(clubs, 4);
    EXPECT_EQ(c8.Use_Nom_Court.size(), 3);
}

} // namespace
} // namespace vako::test
