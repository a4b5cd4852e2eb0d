// The attendance window Form106, driven headless.
#include "../CoursesFixture.h"
#include "support/gui/Driving.h"

#include "club/courses/gui/Form106.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Two courses are stored: "Lundi jeudi", held Monday and Thursday, saved first, and "Aucun jour",
// saved second. BRUN and AUBERT are then put in course 1.
struct Form106Test : CoursesTest {
    void SetUp() override
    {
        CoursesTest::SetUp();
        auto g = gestion();
        for (const char* nom : {"Lundi jeudi", "Aucun jour"}) {
            g.nouveau();
            SaisieCours s = saisie(nom);
            if (QString(nom) == "Lundi jeudi")
                s.jours[3] = {true, "18h", "1h"};
            else
                s.jours[0] = {};
            if (QString(nom) == "Lundi jeudi")
                ASSERT_TRUE(g.enregistre(s));
            else {
                // The course is saved with a Monday, and the Monday is then cleared by SQL on
                // course n = 2, so the table holds a course with no day at all.
                s.jours[0] = {true, "9h", "1h"};
                ASSERT_TRUE(g.enregistre(s));
                auto db = openClubDatabase();
                db->execute("UPDATE Cours SET Lundi = 0 WHERE n = 2");
            }
        }
        // BRUN is added first, yet the grid lists members by name, so he is row 1 and AUBERT row
        // 0.
        bob = membre("BRUN", 2014, 1);
        membre("AUBERT", 2014, 1);
        // The window takes today from this clock, and the grid's first date column is this day.
        ts.clock.set(QDateTime(QDate(2026, 12, 8), QTime(9, 0))); // a Tuesday
        w = std::make_unique<Form106>(ts, [] { return openClubDatabase(); });
        showActive(*w);
    }
    void TearDown() override { w.reset(); }

    QTableWidgetItem* cell(int row, int col) { return w->grille->item(row, col); }

    int bob = -1;
    std::unique_ptr<Form106> w;
};

} // namespace

TEST_F(Form106Test, OpensOnTheFirstCourseAndToday)
{
    EXPECT_EQ(w->windowTitle(), "Présence des Judokas aux cours");
    // The list is in capitals and in name order, so the window opens on AUCUN JOUR, the course
    // with no day.
    EXPECT_EQ(lines(w->lstCours), (QStringList{"AUCUN JOUR", "LUNDI JEUDI"}));
    EXPECT_EQ(w->calendrier->selectedDate(), QDate(2026, 12, 8));
    EXPECT_EQ(w->lblTitre->text(), "AUCUN JOUR");
    // No course day: the six days that follow, in the other colour.
    EXPECT_EQ(w->grille->horizontalHeaderItem(8)->toolTip(), "14/12/2026");
    // Columns 2 to 8 are the seven days from 8 to 14 December, so column 8 is the 14th.
    EXPECT_EQ(w->grille->horizontalHeaderItem(8)->background().color(), QColor(255, 128, 128));
}

TEST_F(Form106Test, GridColumnsColoursAndClicks)
{
    w->lstCours->setCurrentRow(1);
    EXPECT_EQ(w->lblTitre->text(), "LUNDI JEUDI");
    EXPECT_EQ(w->tblJours->item(0, 0)->background().color(), QColor(128, 255, 128));
    EXPECT_EQ(w->tblJours->item(0, 1)->background().color(), QColor(255, 128, 128));
    // There are nine columns: name, first name, then column 2 for today, Tuesday 8, which is not a
    // course day and so is red. Six course days follow in green, from Thursday 10 December: Thu
    // 10, Mon 14, Thu 17, Mon 21, Thu 24, Mon 28.
    ASSERT_EQ(w->grille->columnCount(), 9);
    EXPECT_EQ(w->grille->horizontalHeaderItem(0)->text(), "NOM");
    EXPECT_EQ(w->grille->horizontalHeaderItem(1)->text(), "Prénom");
    EXPECT_EQ(w->grille->horizontalHeaderItem(2)->text(), "Mar\n8\nDéc");
    EXPECT_EQ(w->grille->horizontalHeaderItem(2)->background().color(), QColor(255, 128, 128));
    EXPECT_EQ(w->grille->horizontalHeaderItem(3)->text(), "Jeu\n10\nDéc");
    EXPECT_EQ(w->grille->horizontalHeaderItem(3)->background().color(), QColor(128, 255, 128));
    ASSERT_EQ(w->grille->rowCount(), 2);
    EXPECT_EQ(cell(0, 0)->text(), "AUBERT");
    EXPECT_EQ(cell(1, 1)->text(), "Jean");
    EXPECT_EQ(cell(1, 3)->text(), "?");
    EXPECT_EQ(cell(1, 3)->background().color(), QColor(128, 255, 255));
    EXPECT_EQ(cell(1, 3)->toolTip(), "BRUN Jean Jeu 10-Déc-2026");
    // Each click moves the cell one step along P, A, R and back to ?. The click after the loop
    // leaves it at P, and a single P row is then found for BRUN, although P was passed through
    // twice.
    const QList<std::pair<QString, QColor>> cycle{
        {"P", QColor(192, 255, 192)}, {"A", QColor(255, 0, 0)}, {"R", QColor(255, 192, 128)}, {"?", QColor(128, 255, 255)}};
    for (const auto& [lettre, couleur] : cycle) {
        emit w->grille->cellClicked(1, 3);
        EXPECT_EQ(cell(1, 3)->text(), lettre);
        EXPECT_EQ(cell(1, 3)->background().color(), couleur);
    }
    emit w->grille->cellClicked(1, 3);
    EXPECT_EQ(compte("SELECT Count(*) FROM Presences WHERE Pres_Idjdk = ? AND Pres_Etat = 'P'", {bob}), 1);
    // Reopened, the window shows what was stored.
    w = std::make_unique<Form106>(ts, [] { return openClubDatabase(); });
    w->lstCours->setCurrentRow(1);
    EXPECT_EQ(cell(1, 3)->text(), "P");
}

TEST_F(Form106Test, ACalendarClickLaysTheColumnsOutAgain)
{
    w->lstCours->setCurrentRow(1);
    w->calendrier->setSelectedDate(QDate(2026, 12, 31));
    emit w->calendrier->clicked(QDate(2026, 12, 31));
    // After 31 December is chosen, column 2 is that Thursday and column 3 is the next course day,
    // a Monday in the new year. The cell tooltip must therefore read 2027 while the calendar still
    // shows 2026.
    EXPECT_EQ(w->grille->horizontalHeaderItem(2)->toolTip(), "31/12/2026");
    EXPECT_EQ(w->grille->horizontalHeaderItem(3)->toolTip(), "04/01/2027");
    EXPECT_EQ(cell(0, 3)->toolTip(), "AUBERT Jean Lun 4-Jan-2027"); // the column's year
}
