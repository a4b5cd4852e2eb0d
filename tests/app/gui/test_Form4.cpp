/*
 * Drives the club program's main window, Form4, under Google Test: its caption and status bar, the
 * clickable hot-spots laid over the background picture and how they follow its size, the whole
 * menu tree, and the windows and dialogs each menu item or hot-spot reaches. Most tests use
 * Form4Fixture, which builds a Form4 on scripted TestServices whose queued answers (pushed with
 * <<) reply in order to the dialogs the code asks for. A ModalWatchdog closes modal dialogs as
 * they appear so that each trigger returns. A few tests run on the real QtDialogs instead, to
 * check the printer choice, the naming of PDF printouts and the status line.
 */
#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "app/gui/ClickableLabel.h"
#include "app/gui/Form4.h"
#include "app/gui/MDIForm1.h"
#include "app/gui/frmAbout.h"
#include "club/backup/gui/Form25.h"
#include "club/backup/gui/Form30.h"
#include "club/courses/gui/Form106.h"
#include "club/courses/gui/Form26.h"
#include "club/meets/gui/Form41.h"
#include "club/meets/gui/Form43.h"
#include "club/reports/gui/Form35.h"
#include "club/reports/gui/Form90.h"
#include "club/reports/gui/Form91.h"
#include "club/members/gui/Form29.h"
#include "club/members/gui/Form87.h"
#include "club/members/gui/Form88.h"
#include "club/db/BaseClub.h"
#include "club/db/InfoCLUB.h"
#include "platform/db/Workspace.h"
#include "platform/dialogs/PrintoutTitle.h"
#include "platform/gui/QtDialogs.h"
#include "platform/gui/QtPrinter.h"
#include "support/ClubFixture.h"
#include "support/FreshRoot.h"
#include "support/ScriptedDialogs.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QApplication>
#include <QHash>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::gui;
using vako::test::Answer;
using vako::test::ModalWatchdog;
using vako::test::TestServices;

namespace {

// One hot-spot: the object name it is found by, the tooltip expected on it, and its rectangle on
// the background picture in twips, given as left, top, width and height the way the QRect
// constructor takes them.
struct HotSpotCase {
    const char* name;
    const char* tooltip;
    QRect twips;
};

// Seven hot-spots; Image2 and Image4 share the tooltip "Compétition" because both open the
// competition window. Image1 is the background itself and is not listed.
const HotSpotCase kHotSpots[] = {
    {"Image2", "Compétition", {5040, 960, 735, 1455}},
    {"Image4", "Compétition", {5760, 1920, 855, 495}},
    {"Image3", "Fiches individuelles", {1800, 720, 855, 1215}},
    {"Image5", "Feuille d'engagement", {0, 2400, 2415, 1215}},
    {"Image6", "Cours", {120, 120, 1455, 2175}},
    {"Image7", "Liste de judokas pour compétition", {2880, 600, 2055, 2775}},
    {"Image8", "Liste des clubs", {5880, 960, 735, 975}},
};

// Members are built in declaration order, so services and the watchdog exist before the form that
// is given services, and they are destroyed after it.
struct Form4Fixture : ::testing::Test {
    TestServices services;
    ModalWatchdog watchdog;
    Form4 form{services};

    void SetUp() override
    {
        // Showing the form and delivering the pending events lets its first layout run before any
        // test reads geometry.
        form.show();
        QCoreApplication::processEvents();
    }
    void setBackgroundWidth(int width)
    {
        // The height stays 600 for every call, so between two calls only horizontal geometry can
        // change.
        form.centralWidget()->resize(width, 600);
        // Form_Resize is called directly so the new geometry is computed now, without waiting for
        // the resize event to be delivered.
        form.Form_Resize();
    }
};

} // namespace

TEST_F(Form4Fixture, CaptionStatusBarAndHotSpotTooltips)
{
    // The window title is the program name, not the club name.
    EXPECT_EQ(form.windowTitle(), "VAKO.EXE");
    ASSERT_NE(form.StatusBar1, nullptr);
    for (const HotSpotCase& h : kHotSpots) {
        // Each hot-spot is looked up by object name, so renaming a label breaks this lookup.
        auto* spot = form.findChild<ClickableLabel*>(h.name);
        ASSERT_NE(spot, nullptr) << h.name;
        // The tooltips hold accented letters, hence the UTF-8 conversion of the literal.
        EXPECT_EQ(spot->toolTip(), QString::fromUtf8(h.tooltip)) << h.name;
    }
}

TEST_F(Form4Fixture, HotSpotsFollowTheBackgroundScale)
{
    // 441 x 257 pixels is the 6615 x 3855 twips background at 15 twips a pixel.
    form.centralWidget()->resize(441, 257 + 500 / 15 - form.StatusBar1->height());
    form.Form_Resize();
    ASSERT_EQ(form.Image1->size(), QSize(441, 257));
    for (const HotSpotCase& h : kHotSpots) {
        const QRect r = form.findChild<ClickableLabel*>(h.name)->geometry();
        const QRect& t = h.twips;
        // Each twip value over 15 gives the expected pixel, within half a pixel: Image2's left,
        // 5040, gives 336 and its width, 735, gives 49.
        EXPECT_NEAR(r.left(), t.left() / 15.0, 0.5) << h.name;
        EXPECT_NEAR(r.top(), t.top() / 15.0, 0.5) << h.name;
        EXPECT_NEAR(r.width(), t.width() / 15.0, 0.5) << h.name;
        EXPECT_NEAR(r.height(), t.height() / 15.0, 0.5) << h.name;
    }
}

TEST_F(Form4Fixture, HalfTheWidthHalvesEveryHotSpotLeftAndWidth)
{
    // Measured at 1200 pixels first so that the halving can be compared against real geometry
    // rather than twip values.
    setBackgroundWidth(1200);
    QMap<QString, QRect> before;
    for (const HotSpotCase& h : kHotSpots)
        before[h.name] = form.findChild<ClickableLabel*>(h.name)->geometry();

    setBackgroundWidth(600);
    // The background takes the whole width of the central widget.
    EXPECT_EQ(form.Image1->width(), 600);
    for (const HotSpotCase& h : kHotSpots) {
        const QRect r = form.findChild<ClickableLabel*>(h.name)->geometry();
        // A tolerance of one pixel leaves room for the rounding of each scaled value.
        EXPECT_NEAR(r.left(), before[h.name].left() / 2.0, 1.0) << h.name;
        EXPECT_NEAR(r.width(), before[h.name].width() / 2.0, 1.0) << h.name;
        // Top and height must not move, since the height handed to setBackgroundWidth is the same
        // both times.
        EXPECT_EQ(r.top(), before[h.name].top()) << h.name;
        EXPECT_EQ(r.height(), before[h.name].height()) << h.name;
    }
}

TEST_F(Form4Fixture, BackgroundLeavesFiveHundredTwipsAtTheBottom)
{
    form.centralWidget()->resize(800, 500);
    form.Form_Resize();
    EXPECT_EQ(form.Image1->width(), 800);
    // The picture's height is the central widget's plus the status bar's, less 33 pixels (500
    // twips at 15 a pixel, truncated): with a 500 high widget it is 467 plus the status bar's
    // height.
    EXPECT_EQ(form.Image1->height(), 500 + form.StatusBar1->height() - 33);
}

// The items that open what this program does not have (the older flat-file
// programs, the personalised backup's reading) stand in their menus, disabled.
TEST_F(Form4Fixture, Menus)
{
    // As the expected list shows, menuTree writes each item as its slash-separated path of titles,
    // mnemonic ampersands kept, with " (off)" after a disabled item.
    const QStringList tree = vako::test::menuTree(form.menuBar());
    const QStringList expected = {
        "&Fichier", "&Fichier/Ouvrir (off)", "&Fichier/Imprimante", "&Fichier/Changer le mot de passe",
        "&Fichier/&Quitter",
        "&Club", "&Club/F&iches individuelles", "&Club/&Imprimer les fiches", "&Club/Tableau général",
        "&Club/C&opier...", "&Club/Tableau &récapitulatif", "&Club/Feuille d'in&vitation",
        "&Club/Liste d'&engagement", "&Club/C&lubs", "&Club/&Cours", "&Club/&Présences",
        "&Club/Catégories d'age", "&Club/&Tarifs", "&Club/&Familles",
        "&Club/&Sauvegarde", "&Club/&Sauvegarde/&Créer", "&Club/&Sauvegarde/&Récupérer",
        "&Club/&Sauvegarde/Sauvegarde &Personnalisée",
        "&Club/&Sauvegarde/Sauvegarde &Personnalisée/&Créer",
        "&Club/&Sauvegarde/Sauvegarde &Personnalisée/&Lire (off)",
        "&Club/&Sauvegarde/Sauvegarde &Personnalisée/&Paramétrer",
        "&Club/&Sauvegarde/Disquette VAKO.EXE (off)",
        "&Club/&Sauvegarde/Disquette VAKO.EXE/Lire la disquette (off)",
        "&Extention",
        "&Extention/Judokas", "&Extention/Judokas/Fiches (off)", "&Extention/Judokas/Nouveau (off)",
        "&Extention/Judokas/Listes (off)",
        "&Extention/outils", "&Extention/outils/Compter les fiches (off)",
        "&Extention/outils/Raz des demandes de résultats (off)", "&Extention/outils/Raz des résultats de l'année (off)",
        "&Extention/Resultats", "&Extention/Resultats/Resultats en mémoire (off)",
        "&Extention/Resultats/Importer une disquette (off)",
        "&Extention/Clubs", "&Extention/Clubs/Fiches (off)", "&Extention/Clubs/Nouveau (off)",
        "&Extention/Compétition2", "&Extention/Compétition2/Disquette Compétition",
        "&Extention/Compétition2/Disquette Compétition/Compétition officielle (off)",
        "&Extention/Compétition2/Disquette Compétition/Compétition Amicale (off)",
        "&Extention/Compétition2/Paramètres", "&Extention/Compétition2/Paramètres/Catégorie D'age (off)",
        "&Extention/Compétition2/Paramètres/Catégories de poids (off)",
        "&Extention/Compétition2/Paramètres/Temps de combats (off)",
        "&Extention/Compétition2/Lire une disquette compétition (off)",
        "&Extention/Sauvegarde (off)",
        "&Compétition", "&Compétition/&Ouvrir", "&Compétition/&Nouvelle (off)", "&Compétition/&Sauvegarde",
        "&Compétition/&Sauvegarde/&Créer (off)", "&Compétition/&Sauvegarde/&Récupérer (off)",
        "Compétition &Officielle", "Compétition &Officielle/Ouvrir (off)", "Compétition &Officielle/Nouvelle (off)",
        "Compétition",
        "?", "?/À propos de VAKO.EXE",
    };
    // The comparison is on the whole ordered list, so adding, moving or renaming any item changes
    // the result.
    EXPECT_EQ(tree, expected);
}

TEST_F(Form4Fixture, CompetitionMenuAndHotSpotsShowTheCompetitionWindow)
{
    // The competition window is created only on first use; before any trigger there is none.
    EXPECT_EQ(form.competitionWindowIfCreated(), nullptr);
    form.mnuCompetition->trigger();
    MDIForm1* competition = form.competitionWindowIfCreated();
    ASSERT_NE(competition, nullptr);
    EXPECT_TRUE(competition->isVisible());
    EXPECT_EQ(competition->caption(), "Compétition");

    // Closing hides the window without destroying it: the same pointer is still used afterwards.
    competition->close();
    ASSERT_FALSE(competition->isVisible());
    // Emitting clicked directly does what a mouse click on the hot-spot would do.
    emit form.Image4->clicked();
    EXPECT_TRUE(competition->isVisible());
    competition->close();
    emit form.Image2->clicked();
    EXPECT_EQ(form.competitionWindowIfCreated(), competition);  // the same window, kept for the run
    EXPECT_TRUE(competition->isVisible());
}

TEST_F(Form4Fixture, OlderCompetitionNeedsItsMarker)
{
    // The older competition's "Ouvrir" needs the marker file bdclub.dir in the fichcomp folder;
    // without it only a message is shown.
    form.mnuCompetitionFichiersOuvrir->trigger();
    EXPECT_EQ(services.dialogs.lastMessage(), "Il n'y a pas de compétition en cours");
    EXPECT_EQ(form.competitionWindowIfCreated(), nullptr);

    // The program folders must exist before the marker can be written into them.
    ProgramFolders::create();
    QFile marker(ProgramFolders::path("program/fichcomp/bdclub.dir"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("ok\r\n");
    marker.close();
    form.mnuCompetitionFichiersOuvrir->trigger();
    ASSERT_NE(form.competitionWindowIfCreated(), nullptr);
    EXPECT_TRUE(form.competitionWindowIfCreated()->isVisible());
    // Once the marker exists, opening adds no message: the only one is the first refusal.
    EXPECT_EQ(services.dialogs.messages().size(), 1);
}

// The club database's password is changed from the file menu: the file
// takes the new one, the remembered password follows, the old one opens
// nothing any more; a wrong old password changes nothing.
TEST_F(Form4Fixture, ClubPasswordChangedFromTheFileMenu)
{
    // The club database is created with the test's own club password, the one given as the right
    // old password below.
    test::createClubDatabase();
    // A wrong old password; the error that follows is shown as a critical message, which
    // expectCritical lets through.
    services.dialogs << Answer::passwordChange("mauvais", "Nouveau-2027");
    services.dialogs.expectCritical();
    form.mnuChangerMotDePasse->trigger();
    EXPECT_EQ(services.dialogs.lastMessage(), "Erreur de mot de passe");
    // After the refusal the database still opens with its first password.
    EXPECT_NO_THROW(test::openClubDatabase());

    services.dialogs.clear();
    services.dialogs << Answer::passwordChange(test::kClubPassword, "Nouveau-2027");
    form.mnuChangerMotDePasse->trigger();
    EXPECT_EQ(services.dialogs.lastMessage(), "Nouveau mot de passe redéfini");
    // The old password no longer opens the file, which dao reports by throwing DaoError.
    EXPECT_THROW(test::openClubDatabase(), dao::DaoError);
    EXPECT_NO_THROW(test::openClubDatabase("Nouveau-2027"));
    // The next club action opens the file without asking.
    EXPECT_NO_THROW(ouvreBaseClub(services.dialogs));

    // Cancelled: nothing changes.
    services.dialogs << Answer::passwordChangeCancelled();
    form.mnuChangerMotDePasse->trigger();
    EXPECT_NO_THROW(test::openClubDatabase("Nouveau-2027"));
}

TEST_F(Form4Fixture, ClubDatabaseThatCannotBeOpenedStopsTheClubItem)
{
    QList<bool> asked;
    // The opener is replaced so no database is touched; it records the categories flag of each
    // call and reports failure.
    form.setClubDatabaseOpener([&](bool categories) {
        asked << categories;
        return false;
    });
    form.mnuTableauGeneral->trigger();
    form.mnuFichesIndividuelles->trigger();
    // Tableau général opens without the categories file, Fiches individuelles with it, in that
    // order.
    EXPECT_EQ(asked, (QList<bool>{false, true}));
    // Each failed opening gives one message, and nothing else is shown.
    ASSERT_EQ(services.dialogs.messages().size(), 2);
    const test::Shown& shown = services.dialogs.shown().first();
    EXPECT_EQ(shown.text, "Erreur lors de l'ouverture des bases de données");
    EXPECT_EQ(shown.title, "Ouverture des bases de données");
    EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
}

TEST_F(Form4Fixture, ClubItemsAndHotSpotsReachTheirSlots)
{
    int opened = 0;
    // Each club item opens the database once through this opener; counting the calls proves every
    // item reached its slot.
    form.setClubDatabaseOpener([&](bool) { ++opened; return true; });
    // The club directory (menu, hot-spot), the attendance window, the batch
    // printout and the member grid read the club database at once: none
    // here, the password asked is left empty.
    services.dialogs << Answer::loginCancelled() << Answer::loginCancelled() << Answer::loginCancelled()
                     << Answer::loginCancelled() << Answer::loginCancelled();
    // Two of the four messages that follow are shown as critical.
    services.dialogs.expectCritical(2);
    // The batch printout is modal: it is closed as soon as it shows.
    int impressions = 0;
    watchdog.expect(ModalWatchdog::onDialog<Form35>([&](Form35* d) {
        ++impressions;
        // Clicking cmdFin ends the modal batch printout so that its trigger returns and the loop
        // goes on.
        d->cmdFin->click();
    }));
    // So is the copy window.
    int copies = 0;
    watchdog.expect(ModalWatchdog::onDialog<Form91>([&](Form91* d) {
        ++copies;
        // The copy window is rejected for the same reason.
        d->reject();
    }));
    for (QAction* a : {form.mnuFichesIndividuelles, form.mnuImprimerLesFiches, form.mnuTableauGeneral,
                       form.mnuCopier, form.mnuTableauRecapitulatif, form.mnuFeuilleInvitation,
                       form.mnuListeEngagement, form.mnuClubs, form.mnuCours, form.mnuPresences,
                       form.mnuTarifs, form.mnuFamilles, form.mnuSauvegardeCreer,
                       form.mnuSauvegardeRecuperer}) {
        // Every item listed must be enabled; a disabled one would not run its slot when triggered.
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        a->trigger();
    }
    // Fourteen items, fourteen openings.
    EXPECT_EQ(opened, 14);
    for (ClickableLabel* spot : {form.Image3, form.Image5, form.Image6, form.Image7, form.Image8})
        emit spot->clicked();
    // Five hot-spots more: 19 openings in all.
    EXPECT_EQ(opened, 19);
    // Every club window opened (menu and hot-spot each where both exist).
    EXPECT_EQ(impressions, 1);
    EXPECT_EQ(copies, 1);
    // No club database here: the directory (menu and hot-spot) says its
    // list could not be read, the batch printout and the member grid show
    // the engine's error.
    QStringList messages = services.dialogs.messages();
    ASSERT_EQ(messages.size(), 4) << messages.join('|').toStdString();
    int repertoire = 0, moteur = 0;
    for (const QString& m : messages) {
        // Two messages say the directory could not be read, two carry the database engine's error
        // 3024; each text is counted by its start.
        repertoire += m.startsWith("Une erreur c'est produite. Essayer de nouveau\nErreur n°");
        moteur += m.startsWith("Erreur n°3024");
    }
    EXPECT_EQ(repertoire, 2);
    EXPECT_EQ(moteur, 2);
    QHash<QString, int> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Names are qualified because inherits compares the full class name with its namespace.
        for (const char* nom : {"vako::gui::Form29", "vako::gui::Form28", "vako::gui::Form87", "vako::gui::Form88", "vako::gui::Form25",
                                "vako::gui::Form30", "vako::gui::Form26", "vako::gui::Form106", "vako::gui::Form41",
                                "vako::gui::Form43", "vako::gui::Form90", "vako::gui::Form92"})
            if (w->inherits(nom)) {
                // section(':', -1) keeps what follows the last colon, so "vako::gui::Form29" is
                // counted as "Form29".
                ++fenetres[QString::fromLatin1(nom).section(':', -1)];
                // Closing every counted window leaves none for the tests that follow.
                w->close();
            }
    }
    // A count of 2 is a window reached both from its menu item and from its hot-spot.
    EXPECT_EQ(fenetres, (QHash<QString, int>{{"Form29", 2}, {"Form28", 2}, {"Form87", 1}, {"Form88", 1}, {"Form25", 1},
                                             {"Form30", 1}, {"Form26", 2}, {"Form106", 1}, {"Form41", 2},
                                             {"Form43", 2}, {"Form90", 1}, {"Form92", 1}}));
}

TEST_F(Form4Fixture, FichesIndividuellesOpensTheMemberRecord)
{
    // Succeeds only when the categories file is asked for, as Fiches individuelles does.
    form.setClubDatabaseOpener([](bool categories) { return categories; });
    form.mnuFichesIndividuelles->trigger();
    QPointer<Form29> fiches;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form29*>(w))
            fiches = f;
    ASSERT_TRUE(fiches);
    EXPECT_TRUE(fiches->isVisible());
    EXPECT_EQ(fiches->windowTitle(), "Fiches individuelles des JUDOKAS");
    // Opening the record window also writes the status line.
    EXPECT_EQ(services.dialogs.statuses().last(), "Consultation des fiches individuelles des judokas");
    fiches->close();
    // Delivering the deferred deletes shows that closing destroys the window: the QPointer becomes
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fiches);
    // Closing the record window leaves the main window open.
    EXPECT_TRUE(form.isVisible());
}

// "&Créer" of the personalised backup makes the settings file on first use
// and refuses to go on until the settings were saved once.
TEST_F(Form4Fixture, PersoCreerRefusesUntilTheSettingsAreSaved)
{
    ProgramFolders::create();
    // In order: the registered password, the age-categories window, then the name typed in,
    // "Marc".
    services.dialogs << Answer::passwordRegistered("Tatami") << Answer::ageCategories() << Answer::input("Marc");
    // The refusal to go on is the one critical message.
    services.dialogs.expectCritical(1);
    form.mnuSauvegardePersoCreer->trigger();
    // The settings file perso.vak is created even though the command is then refused.
    EXPECT_TRUE(QFileInfo::exists(ProgramFolders::path("program/club/perso.vak")));
    EXPECT_EQ(services.dialogs.messages(),
              (QStringList{"Catégories d'age non définies",
                           "Base de données personnalisée non parametrée. Impossible de lancer la commande"}));
    // Every queued answer was taken, so none of the three dialogs was skipped.
    services.dialogs.expectNothingLeft();
}

// "&Paramétrer" opens the settings window of the personalised backup, once.
TEST_F(Form4Fixture, PersoParametrerOpensTheSettingsWindow)
{
    ProgramFolders::create();
    services.dialogs << Answer::passwordRegistered("Tatami") << Answer::ageCategories() << Answer::input("Marc");
    form.mnuSauvegardePersoParametrer->trigger();
    QHash<QString, int> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("vako::gui::Form93") && w->isVisible()) {
            ++fenetres[w->windowTitle()];
            w->close();
        }
    // The title carries the name typed in, "Marc", and backup number 0.
    EXPECT_EQ(fenetres, (QHash<QString, int>{{"Personnalisation de la sauvegarde -Marc- sauv. n°0", 1}}));
    services.dialogs.expectNothingLeft();
}

// Without an opener of its own the club window opens the club database
// (created on first use) and the categories file.
TEST_F(Form4Fixture, ClubItemsOpenTheClubDatabaseAndTheCategoriesFile)
{
    ProgramFolders::create();
    services.dialogs << Answer::passwordRegistered("Tatami") << Answer::ageCategories();
    // Tarifs, on the real opener, creates the club database and the categories file when they are
    // missing.
    form.mnuTarifs->trigger();
    EXPECT_TRUE(QFileInfo::exists(ProgramFolders::clubDatabase()));
    EXPECT_TRUE(QFileInfo::exists(ProgramFolders::path("program/fichcomm/categorie.mdb")));
    // The categories file has no years yet, hence the message.
    EXPECT_EQ(services.dialogs.messages(), QStringList{"Catégories d'age non définies"});
    // The Tarifs window is closed so it does not stay open for the tests that follow.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Form88*>(w))
            w->close();
}

TEST_F(Form4Fixture, AgeCategoriesItemOpensTheWindowOnce)
{
    ProgramFolders::create();
    // No year yet: the check says so and opens the window itself.
    services.dialogs << Answer::ageCategories();
    form.mnuCategoriesAge->trigger();
    QStringList kinds;
    for (const test::Shown& s : services.dialogs.shown())
        kinds << s.kind;
    // With no year the check shows its message first, then opens the age-categories window.
    EXPECT_EQ(kinds, (QStringList{"message", "ageCategories"}));
    EXPECT_EQ(services.dialogs.messages(), QStringList{"Catégories d'age non définies"});
    EXPECT_FALSE(QFileInfo::exists(ProgramFolders::clubDatabase())); // the club database is not needed

    // With years: the window only.
    {
        // Inside the block the database handle goes out of scope before the item is triggered
        // again.
        auto db = dao::Workspace::defaultWorkspace().openDatabase(ProgramFolders::path("program/fichcomm/categorie.mdb"));
        // One row in [Années] is enough for the check to find years.
        db->execute("INSERT INTO [Années] VALUES ('Baby', 2020, 2019, 2018)");
    }
    services.dialogs.clear();
    services.dialogs << Answer::ageCategories();
    form.mnuCategoriesAge->trigger();
    // With a year the only thing shown is the window.
    ASSERT_EQ(services.dialogs.shown().size(), 1);
    EXPECT_EQ(services.dialogs.shown().first().kind, "ageCategories");
}

TEST_F(Form4Fixture, PrinterItemAsksForThePrinterOfTheRun)
{
    // Cancelling the printer set-up is enough: the test only checks that the question was asked.
    services.dialogs << Answer::printerSetUpCancelled();
    form.mnuImprimante->trigger();
    ASSERT_EQ(services.dialogs.shown().size(), 1);
    EXPECT_EQ(services.dialogs.shown().first().kind, "printerSetUp");
}

namespace {

// The Qt dialogs with the file dialog answered by the test: the names asked
// for in turn, each request kept.
class FileAnswers : public QtDialogs {
public:
    // The file names given back in turn, one for each request.
    QStringList answers;
    // Every request received, kept for the test to check its fields.
    QList<FileDialogRequest> requests;
    QString fileName(const FileDialogRequest& request) override
    {
        requests << request;
        // Once the answers run out an empty name is returned, which the printout takes as the
        // question cancelled (see the third request below).
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

} // namespace

// Headless, on the Qt dialogs: the printer chosen with "Imprimante" (here
// the dialog's print to a PDF file) is the printer of the printouts made
// without a dialog, for the rest of the run. Each printout asks for its own
// file, offered under its title and the day, so that the second one does
// not silently replace the first; cancelling that question prints nothing.
TEST(Form4, PrinterChosenAsAPdfFileAsksForTheFileOfEachPrintout)
{
    // Real Qt dialogs except for the file question, with the system clock and random source.
    FileAnswers dialogs;
    SystemClock clock;
    MersenneRandom random;
    Services services{dialogs, clock, random};
    Form4 form(services);
    const QString path = test::testRoot() + "/imprimante.pdf";

    ModalWatchdog watchdog;
    watchdog.expect(ModalWatchdog::onDialog<QPrintDialog>([&](QPrintDialog* d) {
        // The dialog's own controls: the PDF file entry of the printer list.
        auto* printers = d->findChild<QComboBox*>("printers");
        auto* file = d->findChild<QLineEdit*>("filename");
        ASSERT_NE(printers, nullptr);
        ASSERT_NE(file, nullptr);
        // Every entry whose text contains "PDF" is selected in turn, so the last such entry is the
        // one kept.
        for (int i = 0; i < printers->count(); ++i)
            if (printers->itemText(i).contains("PDF"))
                printers->setCurrentIndex(i);
        file->setText(path);
        d->accept();
    }));
    form.mnuImprimante->trigger();
    // No expected dialog is left waiting: the print dialog did appear and was accepted.
    ASSERT_EQ(watchdog.pending(), 0);
    ASSERT_NE(dialogs.chosenPrinter(), nullptr);

    const QString first = test::testRoot() + "/cours.pdf";
    const QString second = test::testRoot() + "/recap.pdf";
    dialogs.answers = QStringList{first, second};
    const QStringList titles{"Feuille de cours Baby judo", "Tableau récapitulatif"};
    for (const QString& title : titles) {
        const PrintoutTitle naming(title);
        // The printer is asked for again for each printout; being the PDF printer, it asks
        // FileAnswers for a file each time.
        std::shared_ptr<Printer> printer = dialogs.currentPrinter();
        // The printer handed back must be the Qt printer, not some other Printer.
        auto* qt = dynamic_cast<QtPrinter*>(printer.get());
        ASSERT_NE(qt, nullptr);
        printer->print(title);
        printer->endDoc();
        EXPECT_EQ(printer->lastError(), QString());
    }
    // Two printouts, two file questions.
    ASSERT_EQ(dialogs.requests.size(), 2);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Offered in the folder of the file chosen last, under the printout's
    // title and the day.
    const QStringList folders{QFileInfo(path).absolutePath(), QFileInfo(first).absolutePath()};
    for (int i = 0; i < 2; ++i) {
        const FileDialogRequest& r = dialogs.requests[i];
        // The directory field holds the whole suggested path: folder, title, a space, today's ISO
        // date, then ".pdf".
        EXPECT_EQ(r.directory, folders[i] + "/" + titles[i] + " " + today + ".pdf");
        EXPECT_TRUE(r.save);
        EXPECT_TRUE(r.confirmOverwrite);
        EXPECT_EQ(r.defaultSuffix, "pdf");
    }
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second));
    // The file named in the print dialog itself is never written; only the files answered for each
    // printout are.
    EXPECT_FALSE(QFileInfo::exists(path));

    // The question cancelled: no printer, nothing written.
    EXPECT_EQ(dialogs.currentPrinter(), nullptr);
    EXPECT_EQ(dialogs.requests.size(), 3);

    // Cancelling the printer dialog later keeps the printer chosen before.
    watchdog.expect(ModalWatchdog::onDialog<QPrintDialog>([](QPrintDialog* d) { d->reject(); }));
    form.mnuImprimante->trigger();
    // A rejected print dialog keeps the PDF printer chosen before.
    ASSERT_NE(dialogs.chosenPrinter(), nullptr);
    EXPECT_EQ(dialogs.chosenPrinter()->outputFormat(), QPrinter::PdfFormat);
}

TEST_F(Form4Fixture, AboutBoxIsModalWithTheClubName)
{
    // The club name is set on the shared ClubIdentity, read by the about box.
    ClubIdentity::current().Nom_Club = "DOJO DU VELAY";
    watchdog.expect(ModalWatchdog::onDialog<frmAbout>([](frmAbout* about) {
        EXPECT_EQ(about->windowTitle(), "À propos de VAKO");
        EXPECT_EQ(about->lblVersion->text(), "Version 1.0.0");
        EXPECT_EQ(about->lblClub->text(), "DOJO DU VELAY");
        EXPECT_TRUE(about->lblDescription->text().contains(
            "- Gestion des \"Fiches judoka\" du club, des Cours et des invitations aux compétitions."));
        EXPECT_TRUE(about->lblDescription->text().contains(
            "- Gestion des Compétitions en utilisant des poules de 2 à 6 judokas"));
        EXPECT_EQ(about->cmdSysInfo->text(), "&Infos système...");
        // Clicking cmdOK ends the modal about box so the trigger returns.
        about->cmdOK->click();
    }));
    form.mnuAPropos->trigger();
    EXPECT_EQ(watchdog.pending(), 0);
    // Clearing the club identity keeps the name from leaking into later tests.
    ClubIdentity::current().clear();
}

TEST(Form4, StatusLineShowsWhatTheLogicWrites)
{
    QtDialogs dialogs;
    SystemClock clock;
    MersenneRandom random;
    Services services{dialogs, clock, random};
    {
        Form4 form(services);
        // A status written through the dialogs shows at once on the main window's status bar.
        dialogs.status("Ouverture de la base de données compétition essai.cmp. Vérification du fichier.");
        EXPECT_EQ(form.StatusBar1->currentMessage(),
                  "Ouverture de la base de données compétition essai.cmp. Vérification du fichier.");
    }
    // Written after the form is destroyed: the test only requires that this does not fail.
    dialogs.status("après la fermeture");  // the window is gone: nothing happens
}

TEST(Form4, StatusLineIsAlsoShownOverItByTheCompetitionWindow)
{
    QtDialogs dialogs;
    SystemClock clock;
    MersenneRandom random;
    Services services{dialogs, clock, random};
    Form4 form(services);
    // competitionWindow creates the window when needed, unlike competitionWindowIfCreated.
    MDIForm1* competition = form.competitionWindow();
    competition->show();
    dialogs.status("La base de données compétition essai.cmp est ouverte.");
    EXPECT_EQ(form.StatusBar1->currentMessage(), "La base de données compétition essai.cmp est ouverte.");
    // The same status line shows on both the main window and the competition window.
    EXPECT_EQ(competition->statusBar()->currentMessage(), "La base de données compétition essai.cmp est ouverte.");
}

TEST_F(Form4Fixture, QuitClosesTheOpenCompetitionWithoutAQuestion)
{
    MDIForm1* competition = form.competitionWindow();
    competition->show();
    const QString path = test::testRoot() + "/essai.cmp";
    // A single "no" is queued for the opening of essai.cmp; nothing is left queued for quitting to
    // consume.
    services.dialogs << Answer::no();
    competition->Classe6.opendb_compet(path);
    ASSERT_TRUE(competition->Classe6.isOpen());

    form.mnuQuitter->trigger();
    // Quit closes the competition database, then both windows.
    EXPECT_FALSE(competition->Classe6.isOpen());
    EXPECT_FALSE(competition->isVisible());
    EXPECT_FALSE(form.isVisible());
}
