// The recap sheets on the recording printer of the run, and once to a PDF.
#include "RecapFixture.h"

#include "platform/print/PdfPrinter.h"
#include "support/FreshRoot.h"
#include "support/OfflinePrinter.h"
#include "support/PrintoutCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

using namespace vako;
using namespace vako::test;

namespace {

// The only message shown when no member of any ticked row gets printed.
const QString kNonTrouve = QStringLiteral("Judoka non trouvé");

// The expected footer for a given page and total; numbering restarts with each year's sheet.
QString pied(int page, int total)
{
    return QStringLiteral("Tableau édité avec VAKO.EXE par Judo Club Cherbourg le 12 Décembre 2026. Page %1/%2")
        .arg(page)
        .arg(total);
}

} // namespace

TEST_F(RecapTest, NothingPrintedMeansJudokaNonTrouveAndTheDocumentAbandoned)
{
    // In the default years, row 1 is 2020, row 10 is 2011, row 12 is 2009 and row 13 is 2008, one
    // year per row.
    ajoute({QStringLiteral("AAA")});   // born in 2010: row 11
    const struct {
        const char* cas;
        OptionsRecap options;
    } cas[] = {
        {"nothing ticked", options({})},
        {"nobody born in 2020", options({1})},
        {"nobody born in 2020, blank rows asked", [] { auto o = options({1}); o.lignesVierges = 10; return o; }()},
        // A ticked row without year ends the run before the members' row.
        {"ticked row without year first", [] { auto o = options({3, 11}); o.annees[2].clear(); return o; }()},
    };
    for (const auto& c : cas) {
        // Clearing at the top of each case limits messages() and printers() to that case.
        ts.dialogs.clear();
        auto p = imprime(c.options, false);
        ASSERT_TRUE(p) << c.cas;
        EXPECT_TRUE(p->killed()) << c.cas;
        EXPECT_FALSE(p->ended()) << c.cas;
        // A printer is handed out before it is known whether anything will print; it is then
        // killed without a single call, so nothing is sent.
        EXPECT_TRUE(p->calls().isEmpty()) << c.cas;
        EXPECT_EQ(ts.dialogs.messages(), QStringList{kNonTrouve}) << c.cas;
    }
}

TEST_F(RecapTest, LandscapeOnThePrinterOfTheRunWithHeadAndFooter)
{
    ajoute({QStringLiteral("AAA")});
    auto p = imprime(options({11}));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->ended());
    EXPECT_EQ(p->orientation(), PrinterOrientation::Landscape);
    // In landscape the page units run 2970 across and 2100 down.
    EXPECT_DOUBLE_EQ(p->scaleWidth(), 2970);
    EXPECT_DOUBLE_EQ(p->scaleHeight(), 2100);
    const auto& vus = ts.dialogs.shown();
    EXPECT_FALSE(std::any_of(vus.begin(), vus.end(), [](const Shown& s) { return s.kind == "printer"; }));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());

    // The only picture is the logo square, from 50, 50 to 350, 350.
    const auto images = p->callsOfKind(PrintCallKind::Picture);
    ASSERT_EQ(images.size(), 1);
    EXPECT_DOUBLE_EQ(images[0].x, 50);
    EXPECT_DOUBLE_EQ(images[0].y, 50);
    EXPECT_DOUBLE_EQ(images[0].x2, 350);
    EXPECT_DOUBLE_EQ(images[0].y2, 350);

    const PrintCall* club = p->findText("JUDO CLUB CHERBOURG");
    ASSERT_TRUE(club);
    EXPECT_TRUE(club->font.bold);
    EXPECT_DOUBLE_EQ(club->font.size, 14);
    EXPECT_DOUBLE_EQ(club->y, 50);
    // x + x2 equal to the page width puts the text's midpoint at 1485, the centre of the page.
    EXPECT_NEAR(club->x + club->x2, 2970, 0.01);   // centred
    const PrintCall* categorie = p->findText("Catégorie : Minime");
    ASSERT_TRUE(categorie);
    EXPECT_FALSE(categorie->font.bold);
    // In the same way, 1600 puts the midpoint at 800, halfway between 50 and 1550.
    EXPECT_NEAR(categorie->x + categorie->x2, 1600, 0.01);   // centred in 50 to 1550
    const PrintCall* saison = p->findText("Saison : 2026/2027");
    ASSERT_TRUE(saison);
    EXPECT_TRUE(saison->font.underline);
    // The season is right-aligned against 2920, 50 in from the right edge, on the category's line.
    EXPECT_NEAR(saison->x2, 2920, 0.01);
    EXPECT_DOUBLE_EQ(saison->y, categorie->y);
    const PrintCall* nes = p->findText("Né(e)s en : 2010");
    ASSERT_TRUE(nes);
    EXPECT_FALSE(nes->font.underline);
    // The birth-year line starts at the bottom of the category text, one line lower.
    EXPECT_NEAR(nes->y, categorie->y2, 0.01);

    const PrintCall* bas = p->findText(pied(1, 1));
    ASSERT_TRUE(bas) << p->dump().toStdString();
    EXPECT_DOUBLE_EQ(bas->font.size, 7);
    EXPECT_FALSE(bas->font.bold);
    EXPECT_NEAR(bas->x + bas->x2, 2970, 0.01);
    // The footer text's top sits one text height below the rule at 2030, so the text hangs below
    // it.
    EXPECT_NEAR(bas->y, 2030 + (bas->y2 - bas->y), 0.01);
    const auto lignes = p->callsOfKind(PrintCallKind::Line);
    EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [](const PrintCall& l) {
        // The footer rule spans the full width, 0 to 2970, at 2030.
        return l.x == 0 && l.x2 == 2970 && l.y == 2030 && l.y2 == 2030;
    }));
}

TEST_F(RecapTest, LastRowTakesItsYearAndEveryEarlierOne)
{
    Judoka avant{QStringLiteral("AVANT")};
    avant.naissance = QDate(1985, 6, 1);
    Judoka pile{QStringLiteral("PILE")};
    pile.naissance = QDate(1990, 12, 31);
    Judoka apres{QStringLiteral("APRES")};
    apres.naissance = QDate(1991, 1, 1);
    Judoka sansDate{QStringLiteral("SANSDATE")};
    sansDate.naissance = QDate();
    // The boundary dates around the last row's year: 1985 and the last day of 1990 are in, while
    // the first day of 1991 and a member without a birth date are out.
    for (const Judoka& j : {avant, pile, apres, sansDate})
        ajoute(j);

    OptionsRecap o = options({17});
    // Row 17 is index 16 of annees. Given 1990, and being the last row, it also takes every
    // earlier year.
    o.annees[16] = QStringLiteral("1990");
    auto p = imprime(o);
    ASSERT_TRUE(p);
    const QStringList textes = p->texts();
    EXPECT_TRUE(textes.contains("Né(e)s en : 1990 et avant"));
    EXPECT_TRUE(textes.contains("Catégorie : Senior"));
    EXPECT_TRUE(textes.contains("AVANT"));
    EXPECT_TRUE(textes.contains("PILE"));
    EXPECT_FALSE(textes.contains("APRES"));
    EXPECT_FALSE(textes.contains("SANSDATE"));
    EXPECT_TRUE(textes.contains(pied(1, 1)));

    // Another row of the same year is that year alone.
    o = options({16});
    // Row 16 given the same year prints 1990 alone, so the 1985 member drops out.
    o.annees[15] = QStringLiteral("1990");
    ts.dialogs.clear();
    p = imprime(o);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->texts().contains("Né(e)s en : 1990"));
    EXPECT_FALSE(p->texts().contains("AVANT"));
}

TEST_F(RecapTest, EachYearOnItsOwnPagesNumberedFromOne)
{
    // ajoutePlusieurs names members with the prefix and a two-digit counter, A01 and A02 here.
    ajoutePlusieurs(2, QDate(2010, 4, 4), QStringLiteral("A"));   // row 11
    ajoutePlusieurs(1, QDate(2008, 4, 4), QStringLiteral("C"));   // row 13; nobody in row 12
    // Row 12 is ticked but has nobody born in 2009. Unlike an empty year string, it only prints
    // nothing, and the run goes on to row 13.
    auto p = imprime(options({11, 12, 13}));
    ASSERT_TRUE(p);
    // The year without member prints nothing; the next year still starts
    // on a page of its own.
    ASSERT_EQ(p->pageCount(), 2) << p->dump().toStdString();
    EXPECT_TRUE(p->texts(1).contains("A01"));
    EXPECT_TRUE(p->texts(1).contains("A02"));
    EXPECT_TRUE(p->texts(1).contains("Catégorie : Minime"));
    EXPECT_TRUE(p->texts(2).contains("C01"));
    EXPECT_TRUE(p->texts(2).contains("Né(e)s en : 2008"));
    EXPECT_TRUE(p->texts(2).contains("Catégorie : Cadet"));
    EXPECT_FALSE(p->texts(0).contains("Né(e)s en : 2009"));
    // Each year is a separate sheet with its own page count, so both footers read 1/1.
    EXPECT_EQ(pieds(*p), (QStringList{pied(1, 1), pied(1, 1)}));
    EXPECT_EQ(p->texts(2).count(pied(1, 1)), 1);
}

TEST_F(RecapTest, TheClubDatabaseIsReadOnceForTheWholeRun)
{
    // The data needs several pages and two years, so reopening the base per page or per year would
    // raise the count above one.
    ajoutePlusieurs(16, QDate(2010, 4, 4));
    ajoutePlusieurs(2, QDate(2008, 4, 4), QStringLiteral("C"));
    int ouvertures = 0;
    const OuvreBaseClub compte = [&ouvertures] {
        ++ouvertures;
        return openClubDatabase();
    };
    OptionsRecap o = options({11, 12, 13});
    o.lignesVierges = 5;
    EXPECT_TRUE(Imprime_Recap(ts, club, compte, o));
    EXPECT_EQ(ouvertures, 1);
    auto p = std::dynamic_pointer_cast<RecordingPrinter>(ts.dialogs.printers().last());
    // With family bands on, the 16 members of 2010 plus 5 blank rows take three pages; the 2008
    // sheet fits on one.
    EXPECT_EQ(pieds(*p), (QStringList{pied(1, 3), pied(2, 3), pied(3, 3), pied(1, 1)}));
}

TEST_F(RecapTest, AnEmptyTickedYearEndsTheRunAfterWhatWasPrinted)
{
    ajoutePlusieurs(1, QDate(2011, 4, 4), QStringLiteral("B"));   // row 10
    ajoutePlusieurs(1, QDate(2009, 4, 4), QStringLiteral("D"));   // row 12
    OptionsRecap o = options({10, 11, 12});
    // Index 10 is row 11. Its year is emptied, so the run stops there.
    o.annees[10].clear();
    auto p = imprime(o);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->texts().contains("B01"));
    EXPECT_FALSE(p->texts().contains("D01"));
    // B01 of row 10, already printed on its page, stays; D01 of row 12 is never reached.
    EXPECT_EQ(p->pageCount(), 1);
}

TEST_F(RecapTest, RowsPerPageAndPageTotals)
{
    const struct {
        int membres, vierges;
        QStringList pieds;
        int derniereLignePage1;   // the last member on page 1 (0: every one)
    } cas[] = {
        {5, 9, {pied(1, 1)}, 0},
        {14, 0, {pied(1, 1)}, 0},
        {15, 0, {pied(1, 2), pied(2, 2)}, 14},
        {5, 10, {pied(1, 2), pied(2, 2)}, 0},
    };
    // 5 members plus 9 blank rows make 14, one full page, as do 14 members. A 15th member moves
    // M15 to page 2, and 10 blank rows after 5 members spill over too, so blank rows count against
    // the page like members.
    for (const auto& c : cas) {
        // The table is emptied between cases so that each count starts from zero.
        change(QStringLiteral("DELETE FROM Judokas"));
        ajoutePlusieurs(c.membres, QDate(2010, 4, 4));
        OptionsRecap o = options({11});
        o.parents = false;   // R = 14 rows a page, the last ending above the footer
        o.lignesVierges = c.vierges;
        ts.dialogs.clear();
        auto p = imprime(o);
        ASSERT_TRUE(p);
        EXPECT_EQ(pieds(*p), c.pieds) << c.membres << "+" << c.vierges;
        EXPECT_EQ(p->pageCount(), c.pieds.size());
        // The head again on every page of the sheet.
        for (int page = 1; page <= p->pageCount(); ++page)
            EXPECT_TRUE(p->texts(page).contains("Né(e)s en : 2010")) << page;
        if (c.derniereLignePage1) {
            // Member names are M and a number padded to two digits, so 14 gives M14.
            const QString derniere = QStringLiteral("M%1").arg(c.derniereLignePage1, 2, 10, QLatin1Char('0'));
            const QString suivante = QStringLiteral("M%1").arg(c.derniereLignePage1 + 1, 2, 10, QLatin1Char('0'));
            EXPECT_TRUE(p->texts(1).contains(derniere));
            EXPECT_TRUE(p->texts(2).contains(suivante));
        }
    }
}

TEST_F(RecapTest, FeeCellsFromTheTariffOfEachMember)
{
    // Vingt has a licence of 35 and three term amounts whose float sum prints as 60,6; every
    // discount flag is 0.
    change(QStringLiteral("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, env, Divers, Coup_sport, "
                          "Pass_sport, Tarif_amen) VALUES ('Vingt', 35, 20.1, 20.2, 20.3, 0, 0, 0, 0, 0)"));
    // The apostrophe reaches the lookup as a value, not as a piece of query.
    change(QStringLiteral("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, env, Divers, Coup_sport, "
                          "Pass_sport, Tarif_amen) VALUES ('Tarif d''été', 30, 1, 2, 3, 0, 0, 0, -1, 0)"));
    Judoka a{QStringLiteral("AUNEFOIS")};
    a.p1fois = true;
    Judoka b{QStringLiteral("BTROIS")};
    b.penv = true;
    b.certificat = true;
    b.licence = QStringLiteral("m05032010BT***01");
    Judoka c{QStringLiteral("CVINGT")};
    c.p1fois = true;
    c.tarif = QStringLiteral("Vingt");
    // Printed after a member with a tariff: none of its values.
    Judoka d{QStringLiteral("DNONDEF")};
    d.tarif = QStringLiteral("Non défini");
    Judoka e{QStringLiteral("ETE")};
    e.p1fois = true;
    e.tarif = QStringLiteral("Tarif d'été");
    Judoka f{QStringLiteral("FNONDEF1FOIS")};
    f.p1fois = true;
    f.tarif = QStringLiteral("Non défini");
    for (const Judoka& j : {a, b, c, d, e, f})
        ajoute(j);

    const OptionsRecap o = options({11});
    auto p = imprime(o);
    ASSERT_TRUE(p);
    using L = QStringList;
    // Sexe | 1er 2nd 3eme Total | Licence | Enveloppes | Certificat | Coupon Pass Tarif aménagé
    EXPECT_EQ(cellules(*p, "AUNEFOIS", o), (L{"F", "-", "-", "-", "150,5", "40", "N", "N", "O", "N", "O"}));
    // BTROIS pays by term, so each term amount shows and the total is -. His envelope and
    // certificate flags give O, and he is the only M.
    EXPECT_EQ(cellules(*p, "BTROIS", o), (L{"M", "55,5", "50", "45", "-", "40", "O", "O", "O", "N", "O"}));
    EXPECT_EQ(cellules(*p, "CVINGT", o), (L{"F", "-", "-", "-", "60,6", "35", "N", "N", "N", "N", "N"}));
    // Non défini has no row in Tarifs: the terms show 0, the licence cell is empty, and the
    // discount flags are N.
    EXPECT_EQ(cellules(*p, "DNONDEF", o), (L{"F", "0", "0", "0", "-", "", "N", "N", "N", "N", "N"}));
    // Tarif d'été paid once gives a total of 1 + 2 + 3 = 6 and a licence of 30; its Pass_sport of
    // -1 shows O.
    EXPECT_EQ(cellules(*p, "ETE", o), (L{"F", "-", "-", "-", "6", "30", "N", "N", "N", "O", "N"}));
    // A member who paid once on an unknown tariff still gets a total, of 0.
    EXPECT_EQ(cellules(*p, "FNONDEF1FOIS", o), (L{"F", "-", "-", "-", "0", "", "N", "N", "N", "N", "N"}));
    // The float sum rounds to one decimal with a comma, the same text as the CVINGT total.
    EXPECT_EQ(texteMontant(20.1f + 20.2f + 20.3f), "60,6");

    // "Cases vides": the sex letter alone.
    OptionsRecap vides = o;
    vides.casesVides = true;
    ts.dialogs.clear();
    p = imprime(vides);
    ASSERT_TRUE(p);
    for (const char* nom : {"AUNEFOIS", "BTROIS", "CVINGT", "DNONDEF"})
        EXPECT_EQ(cellules(*p, nom, vides).join('|'), QString(nom == std::string_view("BTROIS") ? "M" : "F")
                                                          + QStringLiteral("||||||||||"))
            << nom;
}

TEST_F(RecapTest, OptionalColumnsAndTheirHeaders)
{
    ajoute({QStringLiteral("AAA")});
    const QStringList droits{"Sexe", "1er", "2nd", "3eme", "Total", "Licence"};
    const QStringList debout{"Enveloppes", "Certificat médical", "Coupon Sport", "Pass-Sport", "Tarif aménagé"};

    OptionsRecap o = options({11});
    auto p = imprime(o);
    ASSERT_TRUE(p);
    const double h = hauteurLigne(*p);
    // T is the top of the header row, a quarter line above the Nom text.
    const double T = p->findText("Nom")->y - 0.25 * h;
    for (const QString& t : droits) {
        const PrintCall* c = p->findText(t);
        ASSERT_TRUE(c) << t.toStdString();
        EXPECT_EQ(c->angle, 0);
        // The upright headers sit a quarter line below T, level with Nom.
        EXPECT_NEAR(c->y, T + 0.25 * h, 0.01);
    }
    // The upright words, each inside the narrow box standing on the header row.
    QStringList vus;
    // The narrow columns start at 1700, after the six upright-headed columns, each LargeurTexte
    // wide.
    double gauche = 1700 + 6 * ImpressionRecap::LargeurTexte;
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Text)) {
        if (c.angle == 0)
            continue;
        EXPECT_EQ(c.angle, 90);
        vus << c.text;
        // For text turned 90°, x2 − x is the length of the words, laid upward from y, and y2 − y
        // is their thickness, laid along x.
        const double largeur = c.x2 - c.x, hauteur = c.y2 - c.y;
        EXPECT_GE(c.x, gauche) << c.text.toStdString();
        EXPECT_LE(c.x + hauteur, gauche + ImpressionRecap::LargeurEtroite) << c.text.toStdString();
        EXPECT_LE(c.y, T + 1.5 * h);
        EXPECT_GE(c.y - largeur, T + 1.5 * h - ImpressionRecap::HauteurEtroite) << c.text.toStdString();
        gauche += ImpressionRecap::LargeurEtroite;
    }
    // The upright words come in column order, left to right.
    EXPECT_EQ(vus, debout);

    // Options off: no column, no header.
    o.sexe = o.adhesions = o.licence = o.enveloppes = o.certificats = o.reductions = false;
    ts.dialogs.clear();
    p = imprime(o);
    ASSERT_TRUE(p);
    for (const QString& t : droits + debout)
        EXPECT_FALSE(p->texts().contains(t)) << t.toStdString();
    EXPECT_TRUE(cellules(*p, "AAA", o).isEmpty());
}

TEST_F(RecapTest, FamilyBandAboveTheMemberRow)
{
    // Family 7 has apostrophes in its name and street, and three phone numbers.
    change(QStringLiteral("INSERT INTO Familles (nom_fam, prenom_fam, Nfami, adresse_fam, adresse_fam_suite, "
                          "adresse_fam_ville, adresse_fam_cp, tel_fam, tel_famp, tel_famb) "
                          "VALUES ('L''HOMME', 'éloïse', 7, '1 rue d''Aval', 'bis', 'SAINT-LÔ', '50000', '0233', '0633', '0299')"));
    Judoka a{QStringLiteral("AFAM")};
    a.nfamille = 7;
    a.prenom = QStringLiteral("élodie");
    Judoka b{QStringLiteral("BSANS")};
    b.nfamille = 99;   // no such family
    Judoka c{QStringLiteral("CNULL")};
    c.nfamille = QVariant();
    for (const Judoka& j : {a, b, c})
        ajoute(j);

    OptionsRecap o = options({11});
    // One blank row is asked for, to check its label band.
    o.lignesVierges = 1;
    auto p = imprime(o);
    ASSERT_TRUE(p);
    const double h = hauteurLigne(*p);
    ASSERT_GT(h, 0);
    const double T = p->findText("Nom")->y - 0.25 * h;
    // B, the top of the band, is where the first member row would start without bands: 2.5h below
    // the header text level T + 0.25h.
    const double B = T + 0.25 * h + 2.5 * h;

    const struct {
        const char* texte;
        double x, y;
    } bande[] = {
        {"Nom : L'HOMME", 75, B},
        {"Prénom : Éloïse", 625, B},
        {"Adr : 1 rue d'Aval, bis", 1175, B},
        {"50000 SAINT-LÔ", 1175, B + h},
        {"Dom. : 0233", 1862.5, B + h},
        {"Bur. :0299", 2412.5, B},
        {"Port. : 0633", 2412.5, B + h},
    };
    // Each text sits 25 right of its column line (50, 600, 1150, 1837.5, 2387.5), on the band's
    // first line B or its second B + h. The lowercase first name comes out with a capital.
    for (const auto& t : bande) {
        const PrintCall* c = p->findText(QString::fromUtf8(t.texte));
        ASSERT_TRUE(c) << t.texte << "\n" << p->dump().toStdString();
        EXPECT_NEAR(c->x, t.x, 0.01) << t.texte;
        EXPECT_NEAR(c->y, t.y, 0.01) << t.texte;
        EXPECT_DOUBLE_EQ(c->font.size, 10);
    }
    const auto lignes = p->callsOfKind(PrintCallKind::Line);
    const auto trait = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(lignes.begin(), lignes.end(), [&](const PrintCall& l) {
            return memeY(l.x, x1) && memeY(l.y, y1) && memeY(l.x2, x2) && memeY(l.y2, y2);
        });
    };
    // Full-width rules close the band at B and B + 2h.
    EXPECT_TRUE(trait(50, B, 2920, B));
    EXPECT_TRUE(trait(50, B + 2 * h, 2920, B + 2 * h));
    // These dividers box the home phone in the lower half of 1837.5 to 2387.5, and separate the
    // office and mobile lines from 2387.5.
    EXPECT_TRUE(trait(1837.5, B + h, 1837.5, B + 2 * h));
    EXPECT_TRUE(trait(1837.5, B + h, 2387.5, B + h));
    EXPECT_TRUE(trait(2387.5, B, 2387.5, B + h));
    for (double x : {50.0, 600.0, 1150.0, 2920.0})
        EXPECT_TRUE(trait(x, B, x, B + 2 * h)) << x;

    // The member row starts at the band's bottom, with a double bottom rule.
    const double Y1 = B + 2 * h;
    const PrintCall* nom = p->findText("AFAM");
    ASSERT_TRUE(nom);
    // The name is at x 100 on the row's first line and the first name at 130 one line lower,
    // capitalised.
    EXPECT_DOUBLE_EQ(nom->x, 100);
    EXPECT_NEAR(nom->y, Y1 + 0.25 * h, 0.01);
    const PrintCall* prenom = p->findText("Élodie");
    ASSERT_TRUE(prenom);
    EXPECT_DOUBLE_EQ(prenom->x, 130);
    EXPECT_NEAR(prenom->y, Y1 + 1.25 * h, 0.01);
    EXPECT_TRUE(trait(50, Y1 + 2.5 * h, 2920, Y1 + 2.5 * h));
    EXPECT_TRUE(trait(50, Y1 + 2.5 * h - 2, 2920, Y1 + 2.5 * h - 2));

    // No family (a number of none, or none at all): no band, nothing of the
    // family before; the row follows 2.5h below.
    EXPECT_NEAR(p->findText("BSANS")->y, Y1 + 2.5 * h + 0.25 * h, 0.01);
    // CNULL comes 2.5h after BSANS, again with no band.
    EXPECT_NEAR(p->findText("CNULL")->y, Y1 + 5 * h + 0.25 * h, 0.01);
    // The family's name appears only in AFAM's band.
    EXPECT_EQ(p->texts().filter("L'HOMME").size(), 1);
    // The blank row: a band of labels alone above an empty row.
    const double Bv = Y1 + 5 * h + 2.5 * h;
    // Bv is where CNULL's row ends; the blank row's label band starts there.
    const PrintCall* vierge = p->findText("Nom : ", 0);
    ASSERT_TRUE(vierge);
    EXPECT_NEAR(vierge->y, Bv, 0.01);
    for (const char* label : {"Prénom : ", "Adr : ", "Dom. : ", "Bur. :", "Port. : "})
        EXPECT_TRUE(p->texts().contains(QString::fromUtf8(label))) << label;
    // The blank row's rule falls 2h of band plus 2.5h of row below Bv.
    EXPECT_TRUE(trait(50, Bv + 2 * h + 2.5 * h, 2920, Bv + 2 * h + 2.5 * h));

    // Without the parents option: no band at all, a single bottom rule.
    o.parents = false;
    ts.dialogs.clear();
    p = imprime(o);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->texts().filter("Nom : ").isEmpty());
    // Without bands, the first row starts where the band would have been.
    const double Y1sans = T + 0.25 * h + 2.5 * h;
    EXPECT_NEAR(p->findText("AFAM")->y, Y1sans + 0.25 * h, 0.01);
    EXPECT_NEAR(p->findText("BSANS")->y, Y1sans + 2.5 * h + 0.25 * h, 0.01);
    const auto lignesSans = p->callsOfKind(PrintCallKind::Line);
    // There is no second rule 2 units above a row's bottom.
    EXPECT_FALSE(std::any_of(lignesSans.begin(), lignesSans.end(), [&](const PrintCall& l) {
        return memeY(l.y, Y1sans + 2.5 * h - 2);
    }));
}

TEST_F(RecapTest, MemberRowCells)
{
    Judoka a{QStringLiteral("D'ARTAGNAN")};
    a.naissance = QDate(2010, 3, 5);
    a.nfamille = QVariant();
    ajoute(a);
    auto p = imprime(options({11}));
    ASSERT_TRUE(p);
    const PrintCall* nom = p->findText("D'ARTAGNAN");
    ASSERT_TRUE(nom);
    // The midpoints are checked through the same x + x2 sum: the birth date in 600 to 875, the two
    // address lines in 875 to 1425, and the phones in 1425 to 1700.
    const auto centreEn = [&](const char* texte, double a, double b) {
        const PrintCall* c = p->findText(QString::fromUtf8(texte));
        ASSERT_TRUE(c) << texte << "\n" << p->dump().toStdString();
        EXPECT_NEAR(c->x + c->x2, a + b, 0.01) << texte;
    };
    centreEn("05/03/2010", 600, 875);
    centreEn("3 rue Kléber, bât. B", 875, 1425);
    centreEn("50100 CHERBOURG", 875, 1425);
    centreEn("0233445566", 1425, 1700);
    centreEn("0611223344", 1425, 1700);
    // The first address line shares the name's line, and the second phone shares the first name's
    // line.
    EXPECT_NEAR(p->findText("3 rue Kléber, bât. B")->y, nom->y, 0.01);
    EXPECT_NEAR(p->findText("0611223344")->y, p->findText("Léa")->y, 0.01);
}

TEST_F(RecapTest, EngineErrorAbandonsTheDocument)
{
    ajoute({QStringLiteral("AAA")});
    ts.dialogs.expectCritical();
    const OuvreBaseClub casse = []() -> std::unique_ptr<dao::Database> {
        throw dao::DaoError(3045, QStringLiteral("Fichier verrouillé"));
    };
    EXPECT_FALSE(Imprime_Recap(ts, club, casse, options({11})));
    // A depth of 0 means the busy state is left even though the run failed.
    EXPECT_EQ(ts.dialogs.busyDepth(), 0);
    // The printer is handed out before the base opener is called, so there is one printer, and it
    // is then killed.
    ASSERT_EQ(ts.dialogs.printers().size(), 1);
    auto p = std::dynamic_pointer_cast<RecordingPrinter>(ts.dialogs.printers().first());
    EXPECT_TRUE(p->killed());
    EXPECT_FALSE(p->ended());
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Une erreur s'est produite, essayez de nouveau.\nErreur n°3045"));

    // A table the run reads that fails part way.
    change(QStringLiteral("DROP TABLE Tarifs"));
    ts.dialogs.clear();
    ts.dialogs.expectCritical();
    // The base opens, but reading fails once the run is under way; nothing reaches the printer,
    // and the message carries the engine's error number.
    EXPECT_FALSE(Imprime_Recap(ts, club, ouvre(), options({11})));
    p = std::dynamic_pointer_cast<RecordingPrinter>(ts.dialogs.printers().last());
    EXPECT_TRUE(p->killed());
    EXPECT_TRUE(p->calls().isEmpty());
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Une erreur s'est produite, essayez de nouveau.\nErreur n°"));
    EXPECT_EQ(ts.dialogs.busyDepth(), 0);
}

TEST_F(RecapTest, FailedPageBreakAbandonsTheDocument)
{
    ajoutePlusieurs(16, QDate(2010, 4, 4));                        // row 11: two pages
    ajoutePlusieurs(1, QDate(2009, 4, 4), QStringLiteral("B"));   // row 12
    ajoutePlusieurs(1, QDate(2008, 4, 4), QStringLiteral("C"));   // row 13
    const struct {
        const char* cas;
        std::initializer_list<int> rangs;
    } cas[] = {{"within a year", {11}}, {"between years", {12, 13}}};
    for (const auto& c : cas) {
        auto p = std::make_shared<test::OfflinePrinter>();
        ts.dialogs << Answer::printerSetUp([p] { return p; });
        // setUpPrinter comes before clear(), and the offline printer is still the one used, as
        // p->killed() shows.
        ASSERT_TRUE(ts.dialogs.setUpPrinter());
        ts.dialogs.clear();
        ts.dialogs.expectCritical();
        OptionsRecap o = options(c.rangs);
        // Without bands a page holds 14 rows, so 16 members force a break within the year.
        o.parents = false;
        EXPECT_FALSE(Imprime_Recap(ts, club, ouvre(), o)) << c.cas;
        EXPECT_TRUE(p->killed()) << c.cas;
        EXPECT_FALSE(p->ended()) << c.cas;
        EXPECT_EQ(ts.dialogs.lastMessage(), "Une erreur s'est produite, essayez de nouveau.\nImprimante hors ligne");
        EXPECT_EQ(ts.dialogs.busyDepth(), 0);
    }
}

TEST_F(RecapTest, ThreePagesToARealPdf)
{
    // Without bands the 16 members of 2010 take two pages and the 2008 member one: three pages.
    ajoutePlusieurs(16, QDate(2010, 4, 4));
    ajoutePlusieurs(1, QDate(2008, 4, 4), QStringLiteral("C"));
    QTemporaryDir dir;
    const QString chemin = dir.filePath("recap.pdf");
    ts.dialogs << Answer::printerSetUp([chemin] { return std::make_shared<PdfPrinter>(chemin); });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    OptionsRecap o = options({11, 13});
    o.parents = false;
    ASSERT_TRUE(Imprime_Recap(ts, club, ouvre(), o));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 3);
}

TEST_F(RecapTest, PdfThatCannotBeWrittenIsSaidAndLeavesNoFile)
{
    ajoute({QStringLiteral("AAA")});
    // The directory does not exist, so the PDF cannot be created there.
    const QString chemin = testRoot() + QStringLiteral("/absent/recap.pdf");
    ts.dialogs << Answer::printerSetUp([chemin] { return std::make_shared<PdfPrinter>(chemin); });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    ts.dialogs.expectCritical();
    EXPECT_FALSE(Imprime_Recap(ts, club, ouvre(), options({11})));
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Une erreur s'est produite, essayez de nouveau.\n"));
    // The failed write leaves no partial file behind.
    EXPECT_FALSE(QFile::exists(chemin));
}

// With the rows a page holds, the last row of a full page ends above the
// footer rule, with or without the family bands; long names and addresses
// stay in their cells.
TEST_F(RecapTest, FullPagesEndAboveTheFooterAndTextsStayInTheirCells)
{
    // Bound parameters carry a surname cut to 15 characters and the long town name.
    change(QStringLiteral("INSERT INTO Familles (nom_fam, prenom_fam, Nfami, adresse_fam, adresse_fam_suite, "
                          "adresse_fam_ville, adresse_fam_cp, tel_fam, tel_famp, tel_famb) "
                          "VALUES (?, 'marie-charlotte', 1, 'Résidence des Hauts de Quincampoix', 'bâtiment B', ?, "
                          "'50100', '0233000000', '0600000000', '0299000000')"),
                {LongSurname.left(15), QStringLiteral("CHERBOURG-EN-COTENTIN")});
    // Forty members alternate between two long surnames, enough for more than one page with or
    // without bands.
    for (int i = 0; i < 40; ++i) {
        Judoka j;
        j.nom = i % 2 ? LongSurname : CompoundSurname;
        j.prenom = QStringLiteral("marie-charlotte");
        j.naissance = QDate(2010, 4, 4);
        ajoute(j);
    }
    for (bool parents : {false, true}) {
        OptionsRecap o = options({11});
        o.parents = parents;
        ts.dialogs.clear();
        auto p = imprime(o);
        ASSERT_TRUE(p);
        ASSERT_GT(p->pageCount(), 1);
        for (const PrintCall& c : p->calls()) {
            // Only the footer text and its rule at 2030 may lie below LignePied.
            if (c.text.startsWith("Tableau édité") || (c.kind == PrintCallKind::Line && c.y == c.y2 && c.y == 2030))
                continue;   // the footer
            EXPECT_LE(std::max(c.y, c.y2), ImpressionRecap::LignePied)
                << "parents " << parents << ", page " << c.page << ": " << c.text.toStdString() << " " << c.y << "-" << c.y2;
        }
        // layoutFaults lists texts that overrun their cells; none are expected.
        EXPECT_EQ(layoutFaults(*p), QStringList()) << "parents " << parents;
    }
}
