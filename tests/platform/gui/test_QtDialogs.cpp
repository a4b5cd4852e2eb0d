#include "app/gui/ConfimSuppression.h"
#include "app/gui/inputpwd.h"
#include "platform/gui/QtDialogs.h"
#include "support/FreshRoot.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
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
    watchdog.expect(ModalWatchdog::clickMessage(c.click, &box));

    QtDialogs dialogs;
    EXPECT_EQ(dialogs.message("Fermer la compétition ?", MsgIcon::Question, c.buttons, "Titre"), c.expected);
    EXPECT_EQ(box.text, "Fermer la compétition ?");
    EXPECT_EQ(box.title, "Titre");
    EXPECT_EQ(box.icon, QMessageBox::Question);
    QStringList shown = box.buttons;
    shown.sort();
    QStringList expected = c.texts;
    expected.sort();
    EXPECT_EQ(shown, expected);
}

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
                    {"&Abandonner", "&Réessayer", "&Ignorer"}}));

TEST(QtDialogs, IconsAndDefaultTitle)
{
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
        EXPECT_EQ(box.title, "VAKO");
    }
}

// ---- Input box ----------------------------------------------------------------

TEST(QtDialogs, InputAnswersTheTypedTextOrEmptyWhenCancelled)
{
    ModalWatchdog watchdog;
    QString prompt;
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
    EXPECT_EQ(dialogs.input("Ville ?"), "");
}

// ---- File dialog --------------------------------------------------------------

namespace {
// Types a name in the dialog's file name box and validates, as a user would.
void typeFileName(QFileDialog* d, const QString& name)
{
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
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        d->reject();
    }));
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.fileName(request), "");
}

// ---- Program dialogs ----------------------------------------------------------

TEST(QtDialogs, DialogDispatchesToTheRegisteredHandler)
{
    QWidget window;
    ASSERT_TRUE(vako::test::showActive(window));

    QVariantMap received;
    QWidget* parent = nullptr;
    QtDialogs::registerDialog("Essai_Dialogue", [&](QWidget* p, const QVariantMap& in) {
        parent = p;
        received = in;
        return QVariant(42);
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.dialog("Essai_Dialogue", {{"title", "Titre"}}), QVariant(42));
    EXPECT_EQ(received.value("title").toString(), "Titre");
    EXPECT_EQ(parent, QApplication::activeWindow());
}

TEST(QtDialogs, UnknownDialogAnswersAnInvalidValue)
{
    QtDialogs dialogs;
    EXPECT_FALSE(dialogs.dialog("Form_Inexistante").isValid());
}

TEST(QtDialogs, ProgramDialogsAreRegistered)
{
    // Every dialog the logic opens by name.
    for (const char* name : {"inputpwd", "ConfimSuppression", "frmLogin1", "Form103", "Form105"})
        EXPECT_TRUE(QtDialogs::hasDialog(name)) << name;
}

TEST(QtDialogs, InputpwdThroughTheSeam)
{
    ModalWatchdog watchdog;
    watchdog.expect(ModalWatchdog::onDialog<gui::inputpwd>([](gui::inputpwd* d) {
        EXPECT_EQ(d->windowTitle(), "Définition du mot de passe");
        EXPECT_EQ(d->Label1->text(), "Confirmez");
        d->Text1->setText("judo2026");
        d->Command1->click();
    }));
    watchdog.expect(ModalWatchdog::onDialog<gui::inputpwd>([](gui::inputpwd* d) { d->Command2->click(); }));

    QtDialogs dialogs;
    const QVariantMap in{{"title", "Définition du mot de passe"}, {"label", "Confirmez"}};
    EXPECT_EQ(dialogs.dialog("inputpwd", in).toString(), "judo2026");
    EXPECT_EQ(dialogs.dialog("inputpwd", in).toString(), "-0");
}

TEST(QtDialogs, ConfimSuppressionThroughTheSeam)
{
    ModalWatchdog watchdog;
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
    const QVariantMap in{{"title", "Confirmation de suppression de toutes les poules"},
                         {"message", "Vous allez supprimer toutes les poules !"}};
    EXPECT_EQ(dialogs.dialog("ConfimSuppression", in), QVariant(true));
    EXPECT_EQ(dialogs.dialog("ConfimSuppression", in), QVariant(false));
}

// ---- Status line, hourglass, progress windows ------------------------------------

TEST(QtDialogs, StatusGoesToTheSinkWhenOneIsSet)
{
    QtDialogs dialogs;
    dialogs.status("personne n'écoute"); // no sink: nothing happens
    QStringList lines;
    dialogs.setStatusSink([&](const QString& t) { lines << t; });
    dialogs.status("La base de données compétition essai.cmp est ouverte.");
    EXPECT_EQ(lines, QStringList{"La base de données compétition essai.cmp est ouverte."});
}

TEST(QtDialogs, BusySetsAndRestoresTheHourglass)
{
    QtDialogs dialogs;
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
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
    dialogs.busy(false);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    QApplication::restoreOverrideCursor();
}

TEST(QtDialogs, Form107ProgressShowsTableAndField)
{
    QtDialogs dialogs;
    QPointer<QWidget> window;
    {
        auto progress = dialogs.progress("Form107", "Ouverture de essai.cmp");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Form107" && w->isVisible())
                window = w;
        ASSERT_TRUE(window);
        EXPECT_EQ(window->windowTitle(), "Ouverture de essai.cmp");
        progress->setLabel("table", "Judokas");
        progress->setLabel("Champ", "J_ID");
        EXPECT_EQ(window->findChild<QLabel*>("table")->text(), "Judokas");
        EXPECT_EQ(window->findChild<QLabel*>("Champ")->text(), "J_ID");
    }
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
    auto progress = dialogs.progress("Form_Inexistante", "x");
    ASSERT_NE(progress, nullptr);
    progress->setLabel("table", "Judokas");  // does nothing, does not fail
}

// ---- Printer dialog ------------------------------------------------------------

TEST(QtDialogs, CancelledPrinterDialogAnswersNoPrinter)
{
    ModalWatchdog watchdog;
    QString title;
    watchdog.expect([&](QWidget* w) {
        title = QString::fromLatin1(w->metaObject()->className());
        ModalWatchdog::closeModal(w);
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.choosePrinter(64), nullptr);
    EXPECT_EQ(title, "QPrintDialog");
}
