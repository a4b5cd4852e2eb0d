// The courses window Form26, driven headless.
#include "../CoursesFixture.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include "club/courses/gui/Form106.h"
#include "club/courses/gui/Form26.h"
#include "club/members/gui/Form29.h"
#include "platform/print/PdfPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Each test opens a new Form26 over the fixture's club database, shown and active. TearDown
// destroys it, so no window outlives its test.
struct Form26Test : CoursesTest {
    void SetUp() override
    {
        CoursesTest::SetUp();
        w = std::make_unique<Form26>(ts, [] { return openClubDatabase(); }, club);
        showActive(*w);
    }
    void TearDown() override { w.reset(); }

    // Types a Benjamins course held on Mondays.
    void saisitCours(const QString& nom)
    {
        w->mnuNouveau->trigger();
        focus(w->txtDesignation);
        type(w->txtDesignation, nom);
        // Leaving the field runs the designation check, which puts the name in capitals and
        // empties a name that is already stored, as DesignationInCapitalsAndADuplicateIsEmptied
        // shows.
        leave(w->txtDesignation);
        w->chkCategorie[3]->setChecked(true);
        // The day boxes are on the second tab. Checking Monday enables its start box, and focusing
        // that box empties it before typing.
        w->SSTab1->setCurrentIndex(1);
        w->chkJour[0]->setChecked(true);
        focus(w->txtDebut[0]);
        type(w->txtDebut[0], "18h30");
        type(w->txtDuree[0], "1h30");
    }

    std::unique_ptr<Form26> w;
};

} // namespace

TEST_F(Form26Test, OpensWithItsMenusAndStatus)
{
    EXPECT_EQ(w->windowTitle(), "Gestion des cours");
    EXPECT_EQ(ts.dialogs.statuses().last(), "Consultation des cours.");
    const auto* barre = w->findChild<QMenuBar*>();
    ASSERT_TRUE(barre);
    EXPECT_EQ(menuTree(barre), (QStringList{"&Fichier", "&Fichier/&Quitter", "&Cours", "&Cours/&Nouveau",
                                            "&Cours/&Modifier", "&Cours/&Supprimer", "&Cours/&Imprimer"}));
    QStringList onglets;
    for (int i = 0; i < w->SSTab1->count(); ++i)
        onglets << w->SSTab1->tabText(i);
    EXPECT_EQ(onglets, (QStringList{"Descriptif", "Horaires", "Judokas"}));
    // Five characters fit a start time such as 18h30.
    EXPECT_EQ(w->txtDesignation->maxLength(), 20);
    EXPECT_EQ(w->txtDebut[0]->maxLength(), 5);
}

// A day's start box stays disabled until its day is checked, and focusing a box that holds text
// empties it.
TEST_F(Form26Test, StartBoxesFollowTheirDayAndEmptyOnFocus)
{
    w->mnuNouveau->trigger();
    w->SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(w->txtDebut[2]->isEnabled());
    w->chkJour[2]->setChecked(true);
    EXPECT_TRUE(w->txtDebut[2]->isEnabled());
    w->txtDebut[2]->setText("10h");
    focus(w->txtDebut[2]);
    EXPECT_EQ(w->txtDebut[2]->text(), "");
}

// A second course whose name matches the stored one once in capitals is emptied when the field is
// left, with a message, before any save is attempted.
TEST_F(Form26Test, DesignationInCapitalsAndADuplicateIsEmptied)
{
    saisitCours("judo d'eveil");
    EXPECT_EQ(w->txtDesignation->text(), "JUDO D'EVEIL");
    w->cmdEnregistrer->click();
    EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 1);
    EXPECT_EQ(ts.dialogs.statuses().last(), "Cours JUDO D'EVEIL enregistré.");
    w->mnuNouveau->trigger();
    focus(w->txtDesignation);
    type(w->txtDesignation, "Judo d'eveil");
    leave(w->txtDesignation);
    EXPECT_EQ(w->txtDesignation->text(), "");
    EXPECT_EQ(ts.dialogs.messages().last(), "Le Cours que vous désignez est déjà enregistré. Vous devez donner un "
                                            "autre nom au cours que vous voullez créer.");
}

// One road: a course, "Ajouter tous", its sheet to a PDF file, the course
// chosen again in modify mode, its attendance taken and read again.
TEST_F(Form26Test, CourseAjouterTousSheetAndReopen)
{
    // Fourteen members born 2013 or 2014, the Benjamin years, are eligible. The member born 1980
    // is in no group of the course and stays off the list.
    for (int i = 0; i < 14; ++i)
        membre(QStringLiteral("NOM%1").arg(i, 2, 10, QLatin1Char('0')), 2013 + i % 2);
    membre("ADULTE", 1980);
    saisitCours("Benjamins");
    w->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(w->lstEligibles->count(), 14);
    EXPECT_EQ(w->lstInscrits->count(), 0);
    // A double click moves one member across, and "Ajouter tous" moves the other thirteen. The
    // course is then stored once, though the Save button was never clicked.
    emit w->lstEligibles->itemDoubleClicked(w->lstEligibles->item(0));
    EXPECT_EQ(w->lstEligibles->count(), 13);
    EXPECT_EQ(w->lstInscrits->count(), 1);
    w->cmdAjouterTous->click();
    EXPECT_EQ(w->lstEligibles->count(), 0);
    EXPECT_EQ(w->lstInscrits->count(), 14);
    EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 1);

    QTemporaryDir dir;
    const QString path = dir.filePath("feuille.pdf");
    // The scripted answer makes the chosen printer a PDF printer, so the sheet is written to the
    // temporary folder.
    ts.dialogs << Answer::printerSetUp([path] { return std::make_shared<PdfPrinter>(path); });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    w->mnuImprimer->trigger();
    EXPECT_TRUE(w->fraImprimer->isVisible());
    EXPECT_FALSE(w->fraCours->isVisible());
    ASSERT_EQ(lines(w->lstImprimer), QStringList{"BENJAMINS, n° cours : 1"});
    // Printing with no line picked is refused with a message, so the line must be clicked first.
    w->cmdImprimer->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Il n'y a pas de cours de selectionné");
    clickLine(w->lstImprimer, 0);
    w->cmdImprimer->click();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

    w->mnuModifier->trigger();
    EXPECT_TRUE(w->cboCours->isVisible());
    ASSERT_EQ(comboTexts(w->cboCours), QStringList{"BENJAMINS"});
    w->cboCours->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's
    // choice would emit it. It is what loads the course into the fields.
    emit w->cboCours->activated(0);
    EXPECT_TRUE(w->txtDesignation->isVisible());
    EXPECT_EQ(w->txtDesignation->text(), "BENJAMINS");
    EXPECT_TRUE(w->chkJour[0]->isChecked());
    // The start comes back as 18H30, in capitals, although 18h30 was typed.
    EXPECT_EQ(w->txtDebut[0]->text(), "18H30");
    EXPECT_EQ(w->lstInscrits->count(), 14);

    // The attendance of the course, taken and found again on reopening.
    auto presences = std::make_unique<Form106>(ts, [] { return openClubDatabase(); });
    showActive(*presences);
    ASSERT_EQ(presences->grille->rowCount(), 14);
    emit presences->grille->cellClicked(0, 2);
    EXPECT_EQ(presences->grille->item(0, 2)->text(), "P");
    presences = std::make_unique<Form106>(ts, [] { return openClubDatabase(); });
    EXPECT_EQ(presences->grille->item(0, 2)->text(), "P");
}

TEST_F(Form26Test, DeleteFrameDeletesTheChosenCourse)
{
    saisitCours("Adultes");
    w->cmdEnregistrer->click();
    // MOREL is put in course 1 straight into the table after the course is saved. After the
    // deletion his course field reads -2.
    const int m = membre("MOREL", 2014, 1);
    w->mnuSupprimer->trigger();
    EXPECT_TRUE(w->fraSupprimer->isVisible());
    clickLine(w->lstSupprimer, 0);
    // This answer is the confirmation the deletion asks for.
    ts.dialogs << Answer::ok();
    w->cmdSupprimer->click();
    EXPECT_EQ(w->lstSupprimer->count(), 0);
    EXPECT_EQ(ncours(m), -2);
}

TEST_F(Form26Test, MemberRecordOpensTheCoursesWindowModally)
{
    Form29 fiches(ts, [] { return openClubDatabase(); }, club);
    showActive(fiches);
    ModalWatchdog watchdog;
    bool vu = false;
    // The watchdog handles the dialog while its modal loop runs: it records whether the dialog is
    // modal and closes it, so that the click returns.
    watchdog.expect(ModalWatchdog::onDialog<Form26>([&vu](Form26* d) {
        vu = d->isModal();
        d->close();
    }));
    fiches.cmdCours->click();
    EXPECT_TRUE(vu);
}
