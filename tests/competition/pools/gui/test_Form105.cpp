// Confirmation window of the automatic creation: the live simulation of the
// friendly distribution, its "Tests" box, and the saving of the numbers.
#include "app/ProgramFolders.h"
#include "competition/pools/Class10.h"
#include "competition/pools/gui/Form105.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace vako::test {
namespace {

using gui::Form105;

// Each test builds its own Form105, and the helpers find its widgets by object name, so renaming a
// widget in the form breaks these helpers rather than the checks.
class Confirmation : public ::testing::Test {
protected:
    // mkpath also succeeds when the folder already exists, so running the tests again does not
    // fail here.
    void SetUp() override { QDir().mkpath(ProgramFolders::program()); }

    // Picks the row whose Qt::UserRole data equals nombre, not the row whose text matches;
    // setCurrentRow triggers the list's change, which the tests rely on to recompute the boxes.
    static void choisir(Form105& f, const char* liste, int nombre)
    {
        auto* l = f.findChild<QListWidget*>(QString::fromLatin1(liste));
        ASSERT_NE(l, nullptr);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toInt() == nombre) {
                l->setCurrentRow(i);
                return;
            }
        // FAIL marks the test failed but only returns from this helper, so the caller's later
        // checks still run and report too.
        FAIL() << "pas de ligne " << nombre;
    }
    // The findChild result is used unchecked: a wrong box name crashes the test instead of failing
    // it.
    static QString boite(Form105& f, const char* nom) { return f.findChild<QLineEdit*>(QString::fromLatin1(nom))->text(); }
    // The grid as text rows, headers first: "1 2 3 4 C", then "1: 0 0 0 1 6", ...
    static QStringList grille(Form105& f)
    {
        // Every header and cell item is dereferenced, so the grid must have an item in each cell
        // it reports.
        auto* g = f.findChild<QTableWidget*>(QStringLiteral("Grille"));
        QStringList out;
        QStringList entetes;
        for (int c = 0; c < g->columnCount(); ++c)
            entetes << g->horizontalHeaderItem(c)->text();
        out << entetes.join(' ');
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList ligne;
            for (int c = 0; c < g->columnCount(); ++c)
                ligne << g->item(r, c)->text();
            out << g->verticalHeaderItem(r)->text() + QStringLiteral(": ") + ligne.join(' ');
        }
        return out;
    }
    // Exact match with pure red: any other shade reads as not red.
    static bool rouge(Form105& f, int r, int c)
    {
        auto* g = f.findChild<QTableWidget*>(QStringLiteral("Grille"));
        return g->item(r, c)->background().color() == QColor(255, 0, 0);
    }
};

TEST_F(Confirmation, SimulationOfTheThreeExamples)
{
    struct Exemple {
        int n, m, p;
        QString tableaux, poules, combats, tests;
        QStringList grille;
    };
    // Each example is n judokas, at most m per pool, at most p pools per table. In the first, 10
    // judokas make 3 tables: a pool of 4 (4 × 3 / 2 = 6 fights) and two pools of 3 (3 fights
    // each), 12 in all. In the second, 5 in pools of 2 leave table 3 with a single judoka, hence
    // the warning. In the third, 5 in pools of 4 give pools of 3 and 2, with 3 + 1 fights.
    const QList<Exemple> exemples = {
        {10, 4, 1, "3", "3", "12", "OK",
         {"1 2 3 4 C", "1: 0 0 0 1 6", "2: 0 0 1 0 3", "3: 0 0 1 0 3", "Total: 0 0 2 1 12"}},
        {5, 2, 1, "3", "3", "2", "Vérifiez les tableaux",
         {"1 2 C", "1: 0 1 1", "2: 0 1 1", "3: 1 0 0", "Total: 1 2 2"}},
        {5, 4, 1, "2", "2", "4", "OK", {"1 2 3 4 C", "1: 0 0 1 0 3", "2: 0 1 0 0 1", "Total: 0 1 1 0 4"}},
    };
    for (const Exemple& e : exemples) {
        // Packs the three parameters into one label, for example 10, 4, 1 gives 1041; it stays
        // readable only while m and p are single digits.
        SCOPED_TRACE(e.n * 100 + e.m * 10 + e.p);
        Form105 f(QStringLiteral("Création des poules, Choix des paramètres"), e.n);
        // Each change of a list recomputes at once.
        choisir(f, "ListeJudokasParPoule", e.m);
        choisir(f, "ListePoulesParTableau", e.p);
        EXPECT_EQ(boite(f, "Judokas"), QString::number(e.n));
        EXPECT_EQ(boite(f, "NbTableaux"), e.tableaux);
        EXPECT_EQ(boite(f, "NbPoules"), e.poules);
        EXPECT_EQ(boite(f, "NbCombats"), e.combats);
        EXPECT_EQ(boite(f, "Tests"), e.tests);
        EXPECT_EQ(grille(f), e.grille);
    }
}

// Every box shows its whole text: "Vérifiez les tableaux", and counts of
// thousands of judokas.
TEST_F(Confirmation, EveryBoxShowsItsWholeText)
{
    for (const int n : {5, 12345}) {
        SCOPED_TRACE(n);
        Form105 f(QStringLiteral("Création des poules, Choix des paramètres"), n);
        choisir(f, "ListeJudokasParPoule", 2);
        choisir(f, "ListePoulesParTableau", 1);
        // Shown without modality so it does not block, and waited for until exposed, so the boxes
        // have their real size and style before being measured.
        f.setModal(false);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        if (n == 5) {
            EXPECT_EQ(boite(f, "Tests"), QStringLiteral("Vérifiez les tableaux"));
        }
        for (const char* nom : {"Judokas", "NbTableaux", "NbPoules", "NbCombats", "Tests"}) {
            SCOPED_TRACE(nom);
            auto* b = f.findChild<QLineEdit*>(QString::fromLatin1(nom));
            QStyleOptionFrame option;
            // Copies this box's state and rectangle into the option, so subElementRect measures
            // this box and not a default frame.
            option.initFrom(b);
            // The room the box gives its text: inside its frame, less its
            // 2-pixel inner margins.
            const QRect texte = b->style()->subElementRect(QStyle::SE_LineEditContents, &option, b);
            // Fails when the pixel width of the text in the box's font is more than the room left,
            // that is, when the text would be clipped.
            EXPECT_GE(texte.width() - 4, b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
        }
    }
}

TEST_F(Confirmation, SingleJudokaPoolIsShownInRed)
{
    Form105 f(QStringLiteral("Création des poules, Choix des paramètres"), 5);
    choisir(f, "ListeJudokasParPoule", 2);
    choisir(f, "ListePoulesParTableau", 1);
    EXPECT_TRUE(rouge(f, 2, 0));    // table 3, pools of 1
    EXPECT_TRUE(rouge(f, 3, 0));    // total
    // Row 1 holds a pool of 2, which is not flagged.
    EXPECT_FALSE(rouge(f, 0, 1));
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Tests"))->palette().color(QPalette::Base), QColor(255, 0, 0));
    // With pools of at most 4, the 5 judokas split 3 and 2, leaving no single-judoka pool, so the
    // box turns green.
    choisir(f, "ListeJudokasParPoule", 4);
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Tests"))->palette().color(QPalette::Base), QColor(0, 192, 0));
}

TEST_F(Confirmation, OpensOnStoredNumbersAndCloseSavesTheChoice)
{
    Class10::Nb_Max_Judokas_ds_Poule_sauv(5);
    Class10::Nb_Max_Poules_ds_Tab_sauv(2);
    Form105 f(QStringLiteral("Création des poules, Choix des paramètres"), 12);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Création des poules, Choix des paramètres"));
    EXPECT_EQ(f.findChild<QListWidget*>(QStringLiteral("ListeJudokasParPoule"))->selectedItems().first()->text(),
              QStringLiteral("5"));
    EXPECT_EQ(boite(f, "NbTableaux"), QStringLiteral("2"));   // 12 / (2 × 5) rounded up
    choisir(f, "ListeJudokasParPoule", 3);
    choisir(f, "ListePoulesParTableau", 4);
    // fermer accepts the window and saves the choice made, which the Class10 getters then read
    // back.
    f.fermer();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Class10::Nb_Max_Judokas_ds_Poule(), 3);
    EXPECT_EQ(Class10::Nb_Max_Poules_ds_Tab(), 4);
}

TEST_F(Confirmation, ValueNotOfferedLeavesListEmptyAndCloseDoesNothing)
{
    // 9 is a stored number the list does not offer, so nothing is selected and the boxes stay
    // empty.
    Class10::Nb_Max_Judokas_ds_Poule_sauv(9);
    Form105 f(QStringLiteral("Création des poules, Choix des paramètres"), 12);
    EXPECT_TRUE(f.findChild<QListWidget*>(QStringLiteral("ListeJudokasParPoule"))->selectedItems().isEmpty());
    EXPECT_TRUE(boite(f, "NbTableaux").isEmpty());
    f.fermer();
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(Class10::Nb_Max_Judokas_ds_Poule(), 9);
}

} // namespace
} // namespace vako::test
