// The printed competition lists on the recording printer: columns, heading,
// weigh-in boxes, club and weight groups, footers of a list of two pages.
#include "ListsFixture.h"

#include "app/pagekit/Class7.h"
#include "competition/entries/JudokaLists.h"
#include "competition/entries/ListPrintouts.h"
#include "support/PrintoutCheck.h"

#include <cmath>
#include <functional>

using namespace vako;
using namespace vako::test;

namespace {

// Adds three boys of category 1: judoka 1, absent, in club 1, and judokas 2 and 3, present, in
// club 2.
struct ListPrintoutsTest : ListsTest {
    void SetUp() override
    {
        ListsTest::SetUp();
        // The extra arguments give judoka 1 a licence other than the unknown placeholder, unlike
        // judokas 2 and 3, so the licence column's fitting can be checked.
        judoka(1, QStringLiteral("MARTIN"), QStringLiteral("Paul"), 1, 29, false, false, 1, 5,
               QStringLiteral("M0101201412345AB"));
        judoka(2, QStringLiteral("BRUN"), QStringLiteral("Théo"), 2, 36, true);
        judoka(3, QStringLiteral("AUBRY"), QStringLiteral("Noé"), 2, 33.5, true);
    }
    // Side of the boxes: "AZERTY" measured in Arial 10 on that printer.
    static double cote(RecordingPrinter& p)
    {
        // Every font property is set before measuring, since the height depends on the printer's
        // current font.
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(10);
        p.setFontBold(false);
        p.setFontItalic(false);
        // Rounded so it can be compared exactly with box widths and heights.
        return std::round(p.textHeight(QStringLiteral("AZERTY")));
    }
    // kit is declared before impr because members are built in declaration order and impr is given
    // kit.
    Class7 kit{ts.services};
    ListPrintouts impr{kit, c6};
};

const PrintCall* texte(const RecordingPrinter& p, const QString& t)
{
    // On a miss, the failure message carries the whole printed dump; null is still returned so the
    // caller can ASSERT on it.
    const PrintCall* c = p.findText(t);
    EXPECT_NE(c, nullptr) << t.toStdString() << "\n" << p.dump().toStdString();
    return c;
}

TEST_F(ListPrintoutsTest, ByClubColumnsHeadingAndBoxes)
{
    auto p = imprimante();
    const TextRows liste = c6.Lst_Judoka_1Cata_Par_Club(1, false);
    // Rows and count come from the same category query, Nb_Judokas being set by that query.
    impr.IMPR_Liste_Cata_Club(QStringLiteral("Benjamins"), liste, c6.Nb_Judokas);
    ASSERT_TRUE(p->ended());
    EXPECT_EQ(p->pageCount(), 1);

    // The title is the category upper-cased: bold, italic, underlined, size 16, centred on x 105
    // at y 15.
    const PrintCall* titre = texte(*p, QStringLiteral("BENJAMINS"));
    ASSERT_NE(titre, nullptr);
    EXPECT_TRUE(titre->font.bold && titre->font.italic && titre->font.underline);
    EXPECT_EQ(titre->font.size, 16);
    EXPECT_NEAR((titre->x + titre->x2) / 2, 105, 0.01);
    EXPECT_EQ(titre->y, 15);

    struct Entete { const char* t; double x; QColor c; };
    // Column headings at the x of the four boxes drawn on each judoka line, each in the colour of
    // its box.
    for (const Entete& e : {Entete{"Pres.", 10, Qt::black}, Entete{"CM", 180, Qt::blue}, Entete{"Lic.", 187, Qt::red},
                            Entete{"P.", 194, Qt::green}}) {
        const PrintCall* c = texte(*p, QString::fromUtf8(e.t));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->x, e.x) << e.t;
        EXPECT_EQ(c->color, e.c) << e.t;
        EXPECT_EQ(c->font.size, 10);
    }

    // Clubs by name: Dojo Cherbourg (AUBRY, BRUN), then Judo Club Vannes.
    const QStringList t = p->texts();
    EXPECT_LT(t.indexOf("Dojo Cherbourg"), t.indexOf("AUBRY"));
    EXPECT_LT(t.indexOf("AUBRY"), t.indexOf("BRUN"));
    EXPECT_LT(t.indexOf("BRUN"), t.indexOf("Judo Club Vannes"));
    // Club headers sit at x 45, italic, size 16.
    const PrintCall* club = texte(*p, QStringLiteral("Judo Club Vannes"));
    EXPECT_EQ(club->x, 45);
    EXPECT_TRUE(club->font.italic);
    EXPECT_EQ(club->font.size, 16);

    struct Colonne { const char* t; double x; };
    const PrintCall* nom = texte(*p, QStringLiteral("MARTIN"));
    // Judoka 1's line: number at 17, surname 25, first name 65, licence 100, belt 135 and weight
    // category 165, all on the surname's y.
    for (const Colonne& c : {Colonne{"1", 17}, Colonne{"MARTIN", 25}, Colonne{"Paul", 65},
                             Colonne{"M0101201412345AB", 100}, Colonne{"Orange", 135}, Colonne{"-30Kg", 165}}) {
        const PrintCall* call = texte(*p, QString::fromUtf8(c.t));
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->x, c.x) << c.t;
        EXPECT_EQ(call->y, nom->y) << c.t;
        // The licence number is wider than its column: fitted to it.
        if (QString::fromUtf8(c.t) == "M0101201412345AB") {
            EXPECT_LE(call->x2, 135) << c.t;
        } else {
            EXPECT_EQ(call->font.size, 11) << c.t;
        }
    }

    // Four boxes a judoka: black at 10, blue 180, red 187, green 194.
    const double side = cote(*p);
    QList<PrintCall> boites;
    // Only box lines on judoka 1's row are kept, giving the four boxes of one judoka.
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Line))
        if (c.mode == BoxMode::Box && c.y == nom->y)
            boites << c;
    ASSERT_EQ(boites.size(), 4) << p->dump().toStdString();
    struct Boite { double x; QColor c; };
    // The boxes come in this order: the three coloured ones, then the black presence box at 10.
    const Boite attendues[] = {{180, Qt::blue}, {187, Qt::red}, {194, Qt::green}, {10, Qt::black}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(boites.at(i).x, attendues[i].x);
        EXPECT_EQ(boites.at(i).color, attendues[i].c);
        // Each box is a square whose side is the rounded height measured by cote.
        EXPECT_EQ(boites.at(i).x2 - boites.at(i).x, side);
        EXPECT_EQ(boites.at(i).y2 - boites.at(i).y, side);
    }
    // The footer carries the category upper-cased.
    const PrintCall* pied = texte(*p, QStringLiteral("BENJAMINS"));
    ASSERT_NE(pied, nullptr);
    EXPECT_NE(p->findText(QStringLiteral("BENJAMINS"), 1), nullptr);
}

// Two pages: the first footer carries the category as given, the last one
// upper-cased.
TEST_F(ListPrintoutsTest, FootersOfATwoPageList)
{
    {
        // Sixty more judokas, numbers 10 to 69, alternating between clubs 1 and 2 and written in
        // one transaction, enough to push both lists onto a second page.
        dao::Transaction tr(db());
        for (int i = 10; i < 70; ++i)
            judoka(i, QStringLiteral("NOM%1").arg(i), QStringLiteral("Jean"), 1 + i % 2, 30, false);
        tr.commit();
    }
    // Both by-club printouts run, each on its own printer: the category list, and the judoka list
    // built from the same numbers.
    for (const bool parCategorie : {true, false}) {
        SCOPED_TRACE(parCategorie);
        auto p = imprimante();
        if (parCategorie) {
            const TextRows liste = c6.Lst_Judoka_1Cata_Par_Club(1, false);
            impr.IMPR_Liste_Cata_Club(QStringLiteral("Benjamins"), liste, c6.Nb_Judokas);
        } else {
            QList<int> ids;
            // The judoka list takes the rows of Cherche_Judokas, so the numbers are taken from the
            // category list in its order.
            for (const TextRow& r : c6.Lst_Judoka_1Cata_Par_Club(1, false))
                ids << col(r, 1).toInt();
            impr.IMPR_Liste_J_Club(QStringLiteral("Liste des judokas par club"), c6.judokaLists().Cherche_Judokas(ids),
                                   int(ids.size()));
        }
        const QString texteDonne = parCategorie ? QStringLiteral("Benjamins") : QStringLiteral("Liste des judokas par club");
        ASSERT_EQ(p->pageCount(), 2) << p->dump().toStdString();
        QStringList pieds;
        // Footers are picked out by x 15 and size 8.
        for (const PrintCall& c : p->callsOfKind(PrintCallKind::Text))
            if (c.x == 15 && c.font.size == 8)
                pieds << QStringLiteral("p%1 %2").arg(c.page).arg(c.text);
        // Page 1's footer shows the text as passed; page 2's, the last, shows it upper-cased.
        EXPECT_EQ(pieds, (QStringList{QStringLiteral("p1 ") + texteDonne, QStringLiteral("p2 ") + texteDonne.toUpper()}));
        // Nothing printed below the footer's rule.
        for (const PrintCall& c : p->callsOfKind(PrintCallKind::Text)) {
            // Every text but the footers ends above y 290, that is 297 minus 7.
            if (c.font.size != 8) {
                EXPECT_LT(c.y2, 297 - 7) << c.text.toStdString();
            }
        }
    }
}

TEST_F(ListPrintoutsTest, ByClubWithAgeCategoryColumn)
{
    auto p = imprimante();
    // Rows in the requested order, one per judoka.
    const TextRows rows = c6.judokaLists().Cherche_Judokas({3, 2, 1});
    impr.IMPR_Liste_J_Club(QStringLiteral("Liste des judokas par club"), rows, int(rows.size()));
    // The title is upper-cased as in the category list.
    EXPECT_NE(texte(*p, QStringLiteral("LISTE DES JUDOKAS PAR CLUB")), nullptr);
    const PrintCall* cata = p->findText(QStringLiteral("Benjamins"));
    ASSERT_NE(cata, nullptr) << p->dump().toStdString();
    // The age category takes x 100, the licence column of the category list, and the licence is
    // not printed.
    EXPECT_EQ(cata->x, 100);
    EXPECT_EQ(p->findText(QStringLiteral("M0101201412345AB")), nullptr);
}

TEST_F(ListPrintoutsTest, ByWeightGroupsAndCounts)
{
    // Judoka 4, at 34 kg in club 1, joins judoka 3 of club 2 in the -34Kg group, so one group
    // holds two clubs.
    judoka(4, QStringLiteral("ZOLA"), QStringLiteral("Eric"), 1, 34, false);
    auto p = imprimante();
    // Last argument true: all judokas, judoka 1 though absent included.
    const TextRows rows = c6.Lst_Judoka_Pour_Crea_Poule(1, false, -2, true, true);
    impr.IMPR_Liste_Cata_Catp(QStringLiteral("Benjamins"), rows, int(rows.size()));
    ASSERT_TRUE(p->ended());
    // Weight groups in Arial 16 italic at 35, clubs in Arial 11 italic at 45,
    // count lines at 45; judokas from 24 with the weight at 172.
    QStringList lignes;
    // Footers (size 8) and the heading above y 20 are left out; each entry is text@x, with i
    // appended for italic.
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Text))
        if (c.font.size != 8 && c.y > 20)
            lignes << QStringLiteral("%1@%2%3").arg(c.text).arg(c.x).arg(c.font.italic ? QStringLiteral("i") : QString());
    // Groups come by increasing weight and clubs within a group by name; the exact weight is
    // printed with a comma and no trailing zero, 33,5Kg and 29Kg, and each group ends with a count
    // line.
    EXPECT_EQ(lignes, (QStringList{
                          "-30Kg@35i", "Judo Club Vannes@45i", "1@24", "MARTIN@32", "Paul@72", "M0101201412345AB@107",
                          "Orange@142", "29Kg@172", "  (1 judokas)@45",
                          "-34Kg@35i", "Dojo Cherbourg@45i", "3@24", "AUBRY@32", "Noé@72", "#INCONNUE#@107", "Jaune@142",
                          "33,5Kg@172", "Judo Club Vannes@45i", "4@24", "ZOLA@32", "Eric@72", "#INCONNUE#@107",
                          "Jaune@142", "34Kg@172", "  (2 judokas)@45",
                          "-38Kg@35i", "Dojo Cherbourg@45i", "2@24", "BRUN@32", "Théo@72", "#INCONNUE#@107", "Jaune@142",
                          "36Kg@172", "  (1 judokas)@45"}))
        << p->dump().toStdString();
    // One black box a judoka, at 10.
    int boites = 0;
    // Unlike the by-club list, only the black box at x 10 is drawn: four judokas, four boxes.
    for (const PrintCall& c : p->callsOfKind(PrintCallKind::Line))
        if (c.mode == BoxMode::Box) {
            ++boites;
            EXPECT_EQ(c.x, 10);
            EXPECT_EQ(c.color, QColor(Qt::black));
        }
    EXPECT_EQ(boites, 4);
}

TEST_F(ListPrintoutsTest, CancelledPrinterDialogPrintsNothing)
{
    for (int i = 0; i < 3; ++i) {
        // Each printout meets a cancelled printer dialog queued just before it.
        ts.dialogs << Answer::printerCancelled();
        const TextRows rows = c6.Lst_Judoka_1Cata_Par_Club(1, false);
        if (i == 0)
            impr.IMPR_Liste_Cata_Club(QStringLiteral("Benjamins"), rows, int(rows.size()));
        else if (i == 1)
            impr.IMPR_Liste_Cata_Catp(QStringLiteral("Benjamins"), rows, int(rows.size()));
        else
            impr.IMPR_Liste_J_Club(QStringLiteral("Liste"), rows, int(rows.size()));
        // Cancelling leaves Annuler set and no printer open on the kit.
        EXPECT_TRUE(kit.Annuler);
        EXPECT_EQ(kit.Imprimante(), nullptr);
    }
    // None of the three cancelled printouts shows a message.
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

} // namespace

// Long surnames and first names: in the three lists each text stays in its
// column (a surname over 40 mm once printed over the first name), none runs
// beyond the paper.
TEST_F(ListPrintoutsTest, LongNamesStayInTheirColumns)
{
    // LongSurname and CompoundSurname come from the fixture; judoka 5 also has the licence number,
    // so the fitted licence column sits beside a long surname.
    judoka(4, LongSurname, QStringLiteral("Marie-Charlotte"), 1, 34, true);
    judoka(5, CompoundSurname, QStringLiteral("Jean-Baptiste"), 2, 34, true, false, 1, 3,
           QStringLiteral("M0101201412345AB"));
    // Each lambda prints one of the three lists, on a fresh printer per run.
    const QList<std::function<void()>> listes{
        [&] {
            const TextRows liste = c6.Lst_Judoka_1Cata_Par_Club(1, false);
            impr.IMPR_Liste_Cata_Club(QStringLiteral("Benjamins"), liste, c6.Nb_Judokas);
        },
        [&] {
            const TextRows rows = c6.judokaLists().Cherche_Judokas({5, 4, 3, 2, 1});
            impr.IMPR_Liste_J_Club(QStringLiteral("Liste des judokas par club"), rows, int(rows.size()));
        },
        [&] {
            const TextRows rows = c6.Lst_Judoka_Pour_Crea_Poule(1, false, -2, true, true);
            impr.IMPR_Liste_Cata_Catp(QStringLiteral("Benjamins"), rows, int(rows.size()));
        },
    };
    for (qsizetype i = 0; i < listes.size(); ++i) {
        auto p = imprimante();
        listes[i]();
        ASSERT_TRUE(p->ended()) << i;
        // layoutFaults must report nothing for each list.
        EXPECT_EQ(layoutFaults(*p), QStringList()) << "list " << i << "\n" << p->dump().toStdString();
        // The surname ends before the first name's column.
        for (const PrintCall& c : p->callsOfKind(PrintCallKind::Text)) {
            // The two long surnames are found by how they start; 40 is the surname column's width,
            // 25 to 65 in the category list and 32 to 72 in the weight list.
            if (c.text.startsWith("WMWM") || c.text.startsWith("DE LA")) {
                EXPECT_LE(c.x2, c.x + 40) << c.text.toStdString();
            }
        }
    }
}
