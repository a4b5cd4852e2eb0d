/*
 * Drives the real Qt windows behind QtDialogs through a ModalWatchdog. Each expect queues a
 * handler that runs on the next modal window: it reads, fills, clicks or closes that window while
 * the call under test waits in the window's loop. A modal window no handler expects is closed and
 * recorded as unexpected. The tests cover message boxes with their French button texts and icons,
 * the input box, and file dialogs in open and save modes with the replace question. They also
 * cover program dialog handlers installed through setProgramDialogs, status sinks, the hourglass,
 * progress windows, the printer dialog, and the starting folder kept through setFolderMemory.
 * These static hooks are shared by the whole process, so tests that change them set them back
 * before ending.
 */
#include "app/gui/ConfimSuppression.h"
#include "app/ProgramFolders.h"
#include "app/gui/ProgramDialogs.h"
#include "platform/gui/QtDialogs.h"
#include "settings/INIFile.h"
#include "support/FreshRoot.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace vako;
using vako::test::ModalWatchdog;

// ---- Message boxes ------------------------------------------------------------

struct MessageCase {
    MsgButtons buttons;
    // The button the handler presses. With NoButton the box is closed without one, and expected is
    // what message() answers then.
    QMessageBox::StandardButton click;
    MsgResult expected;
    QStringList texts;  // button texts shown
};

class QtDialogsMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(QtDialogsMessage, AnswersTheButtonClickedWithFrenchTexts)
{
    const MessageCase c = GetParam();
    ModalWatchdog watchdog;
    ModalWatchdog::Box box;
    // clickMessage copies the box's text, title, icon and button texts into box before pressing
    // c.click.
    watchdog.expect(ModalWatchdog::clickMessage(c.click, &box));

    QtDialogs dialogs;
    EXPECT_EQ(dialogs.message("Fermer la compétition ?", MsgIcon::Question, c.buttons, "Titre"), c.expected);
    EXPECT_EQ(box.text, "Fermer la compétition ?");
    EXPECT_EQ(box.title, "Titre");
    EXPECT_EQ(box.icon, QMessageBox::Question);
    // Both lists are sorted so the comparison ignores the order the buttons are laid out in.
    QStringList shown = box.buttons;
    shown.sort();
    QStringList expected = c.texts;
    expected.sort();
    EXPECT_EQ(shown, expected);
}

// The NoButton rows fix the answer of a box closed without a button: No for YesNo, and Cancel for
// the set with all-buttons.
INSTANTIATE_TEST_SUITE_P(
    Buttons, QtDialogsMessage,
    ::testing::Values(
        MessageCase{MsgButtons::Ok, QMessageBox::Ok, MsgResult::Ok, {"OK"}},
        MessageCase{MsgButtons::YesNo, QMessageBox::No, MsgResult::No, {"&Oui", "&Non"}},
        MessageCase{MsgButtons::YesNo, QMessageBox::Yes, MsgResult::Yes, {"&Oui", "&Non"}},
        MessageCase{MsgButtons::YesNo, QMessageBox::NoButton, MsgResult::No, {"&Oui", "&Non"}},
        MessageCase{MsgButtons::OkCancel, QMessageBox::Cancel, MsgResult::Cancel, {"OK", "Annuler"}},
        MessageCase{MsgButtons::YesNoCancel, QMessageBox::Cancel, MsgResult::Cancel, {"&Oui", "&Non", "Annuler"}},
        MessageCase{MsgButtons::RetryCancel, QMessageBox::Retry, MsgResult::Retry, {"&Réessayer", "Annuler"}},
        MessageCase{MsgButtons::AbortRetryIgnore, QMessageBox::Ignore, MsgResult::Ignore,
                    {"&Abandonner", "&Réessayer", "&Ignorer"}},
        MessageCase{MsgButtons::YesAllNoAllCancel, QMessageBox::YesToAll, MsgResult::YesToAll,
                    {"&Oui", "Oui pour tous", "&Non", "Non pour tous", "Annuler"}},
        MessageCase{MsgButtons::YesAllNoAllCancel, QMessageBox::NoToAll, MsgResult::NoToAll,
                    {"&Oui", "Oui pour tous", "&Non", "Non pour tous", "Annuler"}},
        MessageCase{MsgButtons::YesAllNoAllCancel, QMessageBox::NoButton, MsgResult::Cancel,
                    {"&Oui", "Oui pour tous", "&Non", "Non pour tous", "Annuler"}}));

// A box shown under the hourglass has the normal pointer while it waits.
TEST(QtDialogs, MessageUnderTheHourglassShowsTheNormalPointer)
{
    ModalWatchdog watchdog;
    Qt::CursorShape during = Qt::WaitCursor;
    // The handler samples the override cursor while the box waits, then presses OK.
    watchdog.expect([&](QWidget* w) {
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        during = QApplication::overrideCursor()->shape();
        ModalWatchdog::clickMessage(QMessageBox::Ok)(w);
    });
    QtDialogs dialogs;
    {
        BusyCursor busy(dialogs);
        // inform runs inside the BusyCursor. The box must show the arrow while it waits and give
        // the hourglass back after it closes.
        dialogs.inform("Nouveau mot de passe redéfini");
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(during, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtDialogs, IconsAndDefaultTitle)
{
    // Exclamation maps to Qt's Warning, and None to NoIcon.
    const std::pair<MsgIcon, QMessageBox::Icon> icons[] = {
        {MsgIcon::Critical, QMessageBox::Critical},
        {MsgIcon::Exclamation, QMessageBox::Warning},
        {MsgIcon::Information, QMessageBox::Information},
        {MsgIcon::None, QMessageBox::NoIcon},
    };
    QtDialogs dialogs;
    for (const auto& [icon, qtIcon] : icons) {
        ModalWatchdog watchdog;
        ModalWatchdog::Box box;
        watchdog.expect(ModalWatchdog::clickMessage(QMessageBox::Ok, &box));
        dialogs.inform("texte", icon);
        EXPECT_EQ(box.icon, qtIcon);
        // Called without a title, every box takes "VAKO".
        EXPECT_EQ(box.title, "VAKO");
    }
}

// ---- Input box ----------------------------------------------------------------

TEST(QtDialogs, InputAnswersTheTypedTextOrEmptyWhenCancelled)
{
    ModalWatchdog watchdog;
    QString prompt;
    // The first handler checks the prompt and the default text, then types and accepts. The second
    // types too but rejects, so its text must not come back.
    watchdog.expect(ModalWatchdog::onDialog<QInputDialog>([&](QInputDialog* d) {
        prompt = d->labelText();
        EXPECT_EQ(d->textValue(), "défaut");
        d->setTextValue("Lyon");
        d->accept();
    }));
    watchdog.expect(ModalWatchdog::onDialog<QInputDialog>([](QInputDialog* d) {
        d->setTextValue("ignoré");
        d->reject();
    }));

    QtDialogs dialogs;
    EXPECT_EQ(dialogs.input("Ville ?", "Saisie", "défaut"), "Lyon");
    EXPECT_EQ(prompt, "Ville ?");
    // A cancelled input answers an empty string, neither the typed text nor the default.
    EXPECT_EQ(dialogs.input("Ville ?"), "");
}

// ---- File dialog --------------------------------------------------------------

namespace {
// Types a name in the dialog's file name box and validates, as a user would.
void typeFileName(QFileDialog* d, const QString& name)
{
    // "fileNameEdit" is the object name of the name box in Qt's widget-based file dialog. If it is
    // missing, the ASSERT returns from this helper only and leaves the dialog open.
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    static_cast<QDialog*>(d)->accept();
}
} // namespace

TEST(QtDialogs, SaveModeAcceptsNewAndExistingNamesWithoutPrompt)
{
    const QString dir = test::testRoot();
    QFile existing(dir + "/ancien.cmp");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    FileDialogRequest request;
    request.title = "Ouvrir un FICHIER COMPÉTITION";
    request.filter = "Fichier compétition (*.CMP)";
    request.defaultSuffix = "cmp";
    request.directory = dir;
    request.save = true;

    ModalWatchdog watchdog;  // an overwrite or create prompt would fail the test
    QString title;
    watchdog.expect(ModalWatchdog::onDialog<QFileDialog>([&](QFileDialog* d) {
        title = d->windowTitle();
        typeFileName(d, "nouveau");
    }));
    watchdog.expect(ModalWatchdog::onDialog<QFileDialog>([&](QFileDialog* d) {
        typeFileName(d, "ancien.cmp");
    }));
    watchdog.expect(ModalWatchdog::onDialog<QFileDialog>([](QFileDialog* d) { d->reject(); }));

    QtDialogs dialogs;
    // "nouveau" gets the default suffix cmp. "ancien.cmp" already exists but is taken without a
    // question, since confirmOverwrite is left false. The rejected third dialog gives an empty
    // string.
    EXPECT_EQ(dialogs.fileName(request), dir + "/nouveau.cmp");
    EXPECT_EQ(title, request.title);
    EXPECT_EQ(dialogs.fileName(request), dir + "/ancien.cmp");
    EXPECT_EQ(dialogs.fileName(request), "");
    EXPECT_TRUE(watchdog.unexpected().isEmpty());
}

TEST(QtDialogs, OpenModeAsksForAnExistingFile)
{
    FileDialogRequest request;
    request.title = "Importer";
    request.directory = test::testRoot();
    ModalWatchdog watchdog;
    watchdog.expect(ModalWatchdog::onDialog<QFileDialog>([](QFileDialog* d) {
        // Without save, the dialog accepts only a file that already exists.
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        d->reject();
    }));
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.fileName(request), "");
}

TEST(QtDialogs, SaveDialogAsksBeforeReplacingAnExistingFileWhenAskedTo)
{
    const QString path = vako::test::testRoot() + "/engagement.csv";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FileDialogRequest request;
    request.title = "Exporter la liste";
    request.filter = "Fichier CSV (*.csv)";
    request.save = true;
    request.directory = vako::test::testRoot();
    request.confirmOverwrite = true;

    // The same handler is queued twice because answering No to the replace question shows the file
    // dialog again.
    auto chooseExisting = [](QFileDialog* d) { typeFileName(d, "engagement.csv"); };
    ModalWatchdog watchdog;
    ModalWatchdog::Box question;
    watchdog.expect(ModalWatchdog::onDialog<QFileDialog>(chooseExisting));
    watchdog.expect(ModalWatchdog::clickMessage(QMessageBox::No, &question));
    watchdog.expect(ModalWatchdog::onDialog<QFileDialog>(chooseExisting)); // shown again
    watchdog.expect(ModalWatchdog::clickMessage(QMessageBox::Yes));
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.fileName(request), path);
    // The question names the file without its folder and takes the request's title.
    EXPECT_EQ(question.text, "Le fichier engagement.csv existe déjà.\nVoulez-vous le remplacer ?");
    EXPECT_EQ(question.title, "Exporter la liste");

    // Without the flag an existing file is chosen without a question.
    request.confirmOverwrite = false;
    // Only the file dialog is queued here. A replace question would be an unexpected modal window
    // and fail the test.
    watchdog.expect(ModalWatchdog::onDialog<QFileDialog>(chooseExisting));
    EXPECT_EQ(dialogs.fileName(request), path);
}

// ---- Program dialogs ----------------------------------------------------------

TEST(QtDialogs, ProgramDialogsGoToTheInstalledHandlers)
{
    QWidget window;
    // An active window is shown so the handlers have a parent to receive, checked against
    // QApplication::activeWindow below.
    ASSERT_TRUE(vako::test::showActive(window));

    Dialogs* received = nullptr;
    QWidget* parent = nullptr;
    QStringList calls;
    ProgramDialogHandlers handlers;
    // Every handler receives the Dialogs object that made the call and the parent widget, along
    // with the call's own arguments.
    handlers.askPassword = [&](Dialogs& d, QWidget* p, const QString& title, const QString& label) {
        received = &d;
        parent = p;
        calls << "askPassword " + title + " / " + label;
        return std::optional<QString>("judo");
    };
    handlers.changePassword = [&](Dialogs&, QWidget*) {
        calls << "changePassword";
        return PasswordChange{true, "a", "b"};
    };
    handlers.confirmPoolCreation = [&](Dialogs&, QWidget*, const QString& caption, int n) {
        calls << QStringLiteral("confirmPoolCreation %1 %2").arg(caption).arg(n);
    };
    handlers.poolParameters = [&](Dialogs&, QWidget*) { calls << "poolParameters"; };
    QtDialogs::setProgramDialogs(handlers);

    QtDialogs dialogs;
    EXPECT_EQ(dialogs.askPassword("Mot de passe", "Confirmez"), std::optional<QString>("judo"));
    EXPECT_EQ(received, &dialogs);
    EXPECT_EQ(parent, QApplication::activeWindow());
    EXPECT_EQ(dialogs.changePassword().newPassword, "b");
    dialogs.confirmPoolCreation("Création", 7);
    dialogs.poolParameters();
    // Not installed: answered as cancelled.
    EXPECT_FALSE(dialogs.confirmDeletion("Confirmation", "Tout supprimer"));
    EXPECT_EQ(calls, (QStringList{"askPassword Mot de passe / Confirmez", "changePassword",
                                  "confirmPoolCreation Création 7", "poolParameters"}));

    // With every handler cleared, each call answers as cancelled.
    QtDialogs::setProgramDialogs({});
    EXPECT_EQ(dialogs.askPassword("Mot de passe", "Mot de passe"), std::nullopt);
    EXPECT_FALSE(dialogs.changePassword().accepted);
    // Reinstalls the program's own handlers so the tests that follow see them.
    gui::installProgramDialogs();
}

TEST(QtDialogs, ConfimSuppressionThroughTheSeam)
{
    ModalWatchdog watchdog;
    // The first handler types "OUI" and clicks Command1, for true. The second clicks Command2, for
    // false.
    watchdog.expect(ModalWatchdog::onDialog<gui::ConfimSuppression>([](gui::ConfimSuppression* d) {
        EXPECT_EQ(d->windowTitle(), "Confirmation de suppression de toutes les poules");
        EXPECT_TRUE(d->Label1->text().startsWith("Vous allez supprimer"));
        d->Text1->setText("OUI");
        d->Command1->click();
    }));
    watchdog.expect(ModalWatchdog::onDialog<gui::ConfimSuppression>([](gui::ConfimSuppression* d) {
        d->Command2->click();
    }));

    QtDialogs dialogs;
    EXPECT_TRUE(dialogs.confirmDeletion("Confirmation de suppression de toutes les poules",
                                        "Vous allez supprimer toutes les poules !"));
    EXPECT_FALSE(dialogs.confirmDeletion("Confirmation de suppression de toutes les poules",
                                         "Vous allez supprimer toutes les poules !"));
}

// ---- Status line, hourglass, progress windows ------------------------------------

TEST(QtDialogs, StatusGoesToEverySinkWhileItsOwnerLives)
{
    QtDialogs dialogs;
    // With no sink registered, status does nothing.
    dialogs.status("personne n'écoute"); // no sink: nothing happens
    QStringList club, competition;
    QObject clubWindow;
    auto competitionWindow = std::make_unique<QObject>();
    // Each sink is tied to an owner QObject. Destroying the owner drops its sink, which is why
    // competition misses "Fermée". removeStatusSink drops a sink by its owner.
    dialogs.addStatusSink(&clubWindow, [&](const QString& t) { club << t; });
    dialogs.addStatusSink(competitionWindow.get(), [&](const QString& t) { competition << t; });
    dialogs.status("La base de données compétition essai.cmp est ouverte.");
    competitionWindow.reset();
    dialogs.status("Fermée");
    dialogs.removeStatusSink(&clubWindow);
    dialogs.status("plus personne");
    EXPECT_EQ(club, (QStringList{"La base de données compétition essai.cmp est ouverte.", "Fermée"}));
    EXPECT_EQ(competition, QStringList{"La base de données compétition essai.cmp est ouverte."});
}

TEST(QtDialogs, ClipboardTakesTheText)
{
    QtDialogs dialogs;
    dialogs.setClipboardText("DUPONT\tJean\r\nMARTIN\tPaul");
    EXPECT_EQ(QApplication::clipboard()->text(), "DUPONT\tJean\r\nMARTIN\tPaul");
    dialogs.beep(); // rings, or does nothing on a headless screen
}

TEST(QtDialogs, BusySetsAndRestoresTheHourglass)
{
    QtDialogs dialogs;
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        // BusyCursor nests: when the inner one ends, the outer hourglass stays. The override goes
        // only when the outer ends.
        BusyCursor outer(dialogs);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            BusyCursor inner(dialogs);
        }
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A surplus "off" leaves a pointer set by someone else alone.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    // An off with no busy of its own outstanding leaves the other cursor in place. The test
    // removes that cursor itself.
    dialogs.busy(false);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    QApplication::restoreOverrideCursor();
}

TEST(QtDialogs, Form107ProgressShowsTableAndField)
{
    QtDialogs dialogs;
    QPointer<QWidget> window;
    {
        // The window is found among the top-level widgets by the name passed, and its title is the
        // second argument.
        auto progress = dialogs.progress("Form107", "Ouverture de essai.cmp");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Form107" && w->isVisible())
                window = w;
        ASSERT_TRUE(window);
        EXPECT_EQ(window->windowTitle(), "Ouverture de essai.cmp");
        // setLabel addresses a child QLabel by its object name.
        progress->setLabel("table", "Judokas");
        progress->setLabel("Champ", "J_ID");
        EXPECT_EQ(window->findChild<QLabel*>("table")->text(), "Judokas");
        EXPECT_EQ(window->findChild<QLabel*>("Champ")->text(), "J_ID");
    }
    // The QPointer is null only if the window was deleted, not merely hidden, when the progress
    // object ended.
    EXPECT_FALSE(window); // closed and deleted with the progress object
}

TEST(QtDialogs, Form13ProgressMovesItsBar)
{
    QtDialogs dialogs;
    auto progress = dialogs.progress("Form13", QString());
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Form13" && w->isVisible())
            window = w;
    ASSERT_NE(window, nullptr);
    // Given an empty title, Form13 keeps its own "Recherche....".
    EXPECT_EQ(window->windowTitle(), "Recherche....");
    progress->setRange(0, 10);
    progress->setValue(4);
    auto* bar = window->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 4);
}

TEST(QtDialogs, UnknownProgressWindowStillAnswersAnObject)
{
    QtDialogs dialogs;
    // An unknown name still gives an object, whose calls then do nothing.
    auto progress = dialogs.progress("Form_Inexistante", "x");
    ASSERT_NE(progress, nullptr);
    progress->setLabel("table", "Judokas");  // does nothing, does not fail
}

// ---- Printer dialog ------------------------------------------------------------

TEST(QtDialogs, CurrentPrinterWithoutAnyPrinterAsksThroughTheDialog)
{
    // Runs only where no printer is installed. With a printer, currentPrinter would not ask.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer: the current printer is its default one";
    ModalWatchdog watchdog;
    watchdog.expect(ModalWatchdog::onDialog<QPrintDialog>([](QPrintDialog* d) { d->reject(); }));
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.currentPrinter(), nullptr);
    // pending() at 0 shows that the print dialog really appeared and used its handler.
    EXPECT_EQ(watchdog.pending(), 0);
}

TEST(QtDialogs, CancelledPrinterDialogAnswersNoPrinter)
{
    ModalWatchdog watchdog;
    QString title;
    // The handler records the class of whatever modal window appears, so the check shows
    // choosePrinter opened a QPrintDialog, closed here as cancelled.
    watchdog.expect([&](QWidget* w) {
        title = QString::fromLatin1(w->metaObject()->className());
        ModalWatchdog::closeModal(w);
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.choosePrinter(64), nullptr);
    EXPECT_EQ(title, "QPrintDialog");
}

// ---- Starting folder of the file dialogs ----------------------------------------

namespace {
// Keeps the folder in a string, as the settings file would.
struct KeptFolder {
    QString value;
    // The getter and setter capture this, reading and writing value as the settings file would.
    KeptFolder()
    {
        QtDialogs::setFolderMemory({[this] { return value; }, [this](const QString& f) { value = f; }});
    }
    // An empty memory is installed on destruction so no later call reaches a destroyed KeptFolder.
    ~KeptFolder() { QtDialogs::setFolderMemory({}); }
};
} // namespace

TEST(QtDialogs, FileDialogStartsAtHomeForANewUserThenWhereAFileWasChosenLast)
{
    KeptFolder kept;
    const QString folder = test::testRoot() + "/Coupe Régionale";
    ASSERT_TRUE(QDir().mkpath(folder));

    FileDialogRequest request;
    request.title = "Ouvrir un FICHIER COMPÉTITION";
    request.filter = "Fichier compétition (*.CMP)";
    request.save = true;

    ModalWatchdog watchdog;
    QStringList startedIn;
    // Each handler records the folder its dialog opened in. The first types a full path into
    // another folder.
    watchdog.expect(ModalWatchdog::onDialog<QFileDialog>([&](QFileDialog* d) {
        startedIn << d->directory().absolutePath();
        typeFileName(d, folder + "/Tournoi.CMP");
    }));
    watchdog.expect(ModalWatchdog::onDialog<QFileDialog>([&](QFileDialog* d) {
        startedIn << d->directory().absolutePath();
        d->reject();
    }));

    QtDialogs dialogs;
    EXPECT_EQ(dialogs.fileName(request), folder + "/Tournoi.CMP");
    // Accepting keeps the chosen file's folder, not the file.
    EXPECT_EQ(kept.value, folder);
    EXPECT_EQ(dialogs.fileName(request), "");  // cancelled: the folder stays
    // The first dialog opens at home, since nothing was kept. The second opens where the first
    // file was chosen.
    EXPECT_EQ(startedIn, QStringList({QDir::homePath(), folder}));
    // Home, not the process's current folder.
    EXPECT_NE(startedIn.first(), QDir::currentPath());
    EXPECT_EQ(kept.value, folder);
    EXPECT_TRUE(watchdog.unexpected().isEmpty());
}

TEST(QtDialogs, StartFolderTable)
{
    KeptFolder kept;
    const QString existing = test::testRoot() + "/compétitions";
    ASSERT_TRUE(QDir().mkpath(existing));
    struct Case {
        const char* what;
        QString requested;
        QString keptBefore;  // in the settings when the run starts
        QString expected;
    };
    // Cases: nothing requested or kept gives home. A kept folder that exists gives that folder. A
    // kept folder since removed gives home. A requested folder wins over a kept one.
    const Case cases[] = {
        {"new user", "", "", QDir::homePath()},
        {"kept from an earlier run", "", existing, existing},
        {"kept folder removed since", "", test::testRoot() + "/parti", QDir::homePath()},
        {"the request's folder wins", "/tmp", existing, "/tmp"},
    };
    for (const Case& c : cases) {
        kept.value = c.keptBefore;
        // The memory is installed again each round so startFolder reads this round's keptBefore
        // and not a value held from the round before.
        QtDialogs::setFolderMemory({[&] { return kept.value; }, [&](const QString& f) { kept.value = f; }});
        EXPECT_EQ(QtDialogs::startFolder(c.requested), c.expected) << c.what;
    }
    // rememberChosen takes a file path and keeps its folder, even for a name with several dots.
    // Clearing the setting afterwards shows startFolder answering from the copy held for the run.
    QtDialogs::rememberChosen(existing + "/a.b.Cmp");
    kept.value.clear();  // the run keeps its own copy
    EXPECT_EQ(QtDialogs::startFolder(""), existing);
}

TEST(QtDialogs, ProgramKeepsTheLastFolderInTheSettingsFile)
{
    const QString folder = test::testRoot() + "/Coupe Régionale 2026";
    ASSERT_TRUE(QDir().mkpath(folder));
    QDir().mkpath(ProgramFolders::program());
    // installProgramDialogs also installs a folder memory backed by the settings file. With
    // nothing kept yet, the start is home.
    gui::installProgramDialogs();
    EXPECT_EQ(QtDialogs::startFolder(""), QDir::homePath());
    QtDialogs::rememberChosen(folder + "/TOURNOI.cmp");
    // The folder lands in the settings file under DERNIER_DOSSIER, read back with Lire_INI.
    EXPECT_EQ(Lire_INI("DERNIER_DOSSIER", ProgramFolders::settingsFile()), folder);

    gui::installProgramDialogs();  // as a later run does
    // After a fresh install, startFolder reads the folder back from the file.
    EXPECT_EQ(QtDialogs::startFolder(""), folder);
    // The memory is cleared so later tests do not write to the settings file.
    QtDialogs::setFolderMemory({});
}
