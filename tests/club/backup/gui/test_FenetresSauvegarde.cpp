// The backup and restore windows driven as a user would, and the road from
// the club main window through a backup and its restore.
#include "../SauvegardeFixture.h"
#include "app/gui/Form4.h"
#include "club/backup/gui/Form25.h"
#include "club/backup/gui/Form30.h"
#include "club/db/InfoCLUB.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Fixture for the window tests: the shared club setup plus a way to reach windows that a menu
// action opens on its own, which the test holds no pointer to.
class FenetresSauvegarde : public SauvegardeFixture {
protected:
    ModalWatchdog watchdog;

    // Returns the first visible top-level widget of type F, or null when there is none. Hidden
    // windows are skipped, so a form that has closed but still exists does not count as open.
    template <class F>
    F* fenetreOuverte()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<F*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
};

} // namespace

TEST_F(FenetresSauvegarde, Form25WritesTheBackupAndCloses)
{
    Form25 form(ts);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Créé une sauvegarde");
    EXPECT_EQ(form.Label1->text(), "Sauvegarde des données des judokas du club");
    EXPECT_EQ(form.Command1->text(), "Sauvegarder");
    // The answers are queued in the order the window asks for them: first the file name, then the
    // password registered for the new backup.
    ts.dialogs << Answer::file(dossier + "/club.2026.sjd") << Answer::passwordRegistered(kMotDePasseSauv);
    form.Command1->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Sauvegarde achevée.");
    // The whole name chosen, ".sjd" appended.
    EXPECT_TRUE(QFileInfo::exists(dossier + "/club.2026.sjd"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ts.dialogs.busyStatuses().contains("Copie des données"));
}

TEST_F(FenetresSauvegarde, Form25ShownAgainAfterACancelOrAFailure)
{
    Form25 form(ts);
    form.show();
    // The file dialog is answered with no name. The window stays shown and no message appears,
    // unlike a success, which hides it.
    ts.dialogs << Answer::file(QString());
    form.Command1->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());

    // A file that is not a backup sits where the backup is asked for. The attempt fails with a
    // critical box titled "ERREUR !", and the file keeps its bytes.
    ecrit(sauvegarde, "pas une sauvegarde");
    ts.dialogs << Answer::file(sauvegarde);
    ts.dialogs.expectCritical();
    form.Command1->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(ts.dialogs.shown().last().title, "ERREUR !");
    EXPECT_EQ(contenu(sauvegarde), "pas une sauvegarde");
}

TEST_F(FenetresSauvegarde, Form30RestoresWithItsProgressBar)
{
    Form25 sauve(ts);
    // The backup is made with its password registration cancelled. The restore's answers below
    // therefore hold a single login, the club password, after the file and the two confirmations.
    ts.dialogs << Answer::file(sauvegarde) << Answer::passwordRegistrationCancelled();
    sauve.Command1->click();
    // Drops the backup's dialogs, so lastMessage and shown().first() below refer to the restore
    // alone.
    ts.dialogs.clear();

    Form30 form(ts);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Récupérer une sauvegarde");
    EXPECT_EQ(form.Command1->text(), "Démarer");
    EXPECT_FALSE(form.ProgressBar1->isVisible());
    ts.dialogs << Answer::file(sauvegarde) << Answer::yes() << Answer::yes() << Answer::login(kClubPassword);
    ts.dialogs.expectCritical(2);
    form.Command1->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Restauration achevée.");
    auto db = openClubDatabase();
    // The bar counts one step per table plus one. With 6 tables, for example, its maximum is 7,
    // and the last recorded progression value reaches that maximum.
    EXPECT_EQ(form.ProgressBar1->maximum(), db->tableCount() + 1);
    EXPECT_EQ(form.progression().last(), db->tableCount() + 1);
    EXPECT_FALSE(form.ProgressBar1->isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ts.dialogs.shown().first().title, "Charger une sauvegarde");
}

TEST_F(FenetresSauvegarde, Form30StaysOpenWhenTheRestoreIsRefused)
{
    Form30 form(ts);
    form.show();
    // The chosen backup does not exist. After both confirmations the restore is refused with the
    // "n'existe pas" message, the window stays open and the bar is not left shown.
    ts.dialogs << Answer::file(dossier + "/absente.sjd") << Answer::yes() << Answer::yes();
    ts.dialogs.expectCritical(2);
    form.Command1->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "La base de donnée " + dossier + "/absente.sjd n'existe pas");
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.ProgressBar1->isVisible());
}

TEST_F(FenetresSauvegarde, LosingTheFocusBringsTheClubWindowBack)
{
    Form25 form(ts);
    int rappels = 0;
    // Counts the calls that bring the club window forward. Activating another widget takes the
    // focus from Form25, and that triggers the callback exactly once.
    form.setAuPremierPlan([&] { ++rappels; });
    ASSERT_TRUE(showActive(form));
    QWidget autre;
    ASSERT_TRUE(showActive(autre));
    EXPECT_EQ(rappels, 1);
}

TEST_F(FenetresSauvegarde, ClubWindowBacksUpAndRestores)
{
    Form4 club4(ts);
    // The opener stub always reports success, so the menu actions run without a real club database
    // login.
    club4.setClubDatabaseOpener([](bool) { return true; });
    club4.show();
    club4.mnuSauvegardeCreer->trigger();
    Form25* f25 = fenetreOuverte<Form25>();
    ASSERT_TRUE(f25);
    ts.dialogs << Answer::file(sauvegarde) << Answer::passwordRegistered(kMotDePasseSauv);
    f25->Command1->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Sauvegarde achevée.");
    // Posted deferred deletions are processed first, so a window scheduled for deletion is gone
    // before its absence is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fenetreOuverte<Form25>());

    {
        auto db = openClubDatabase();
        // Emptying Judokas makes the restore observable: afterwards the members of the backed-up
        // club must be back.
        db->execute("DELETE FROM Judokas");
    }
    InfoCLUB::Retenir(kClubPassword);
    club4.mnuSauvegardeRecuperer->trigger();
    Form30* f30 = fenetreOuverte<Form30>();
    ASSERT_TRUE(f30);
    // This backup has a registered password, so the restore asks for the backup password and then
    // the club password.
    ts.dialogs << Answer::file(sauvegarde) << Answer::yes() << Answer::yes() << Answer::login(kMotDePasseSauv)
               << Answer::login(kClubPassword);
    ts.dialogs.expectCritical(2);
    f30->Command1->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Restauration achevée.");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fenetreOuverte<Form30>());
    auto db = openClubDatabase();
    // 30 is the member count the fixture's ClubSize gives the club.
    EXPECT_EQ(db->openRecordset("SELECT count(*) FROM Judokas")->value(0).toInt(), 30);
    club4.close();
}
