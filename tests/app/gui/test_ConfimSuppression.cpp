/*
 * Checks the ConfimSuppression dialog: its texts and window buttons, the colour of its text box
 * for each entry, and which actions end it with Result true. Tests that run the modal exec() queue
 * their steps with ModalWatchdog::expect before calling it, each step acting on the open dialog.
 */
#include "app/gui/ConfimSuppression.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace vako::gui;
using vako::test::ModalWatchdog;

namespace {
QColor boxColour(const ConfimSuppression& d)
{
    return d.Text1->palette().color(QPalette::Base);
}
} // namespace

TEST(ConfimSuppression, CaptionAndLabel)
{
    ConfimSuppression d;
    d.Init("Confirmation de suppression de tous les sportifs",
           "Vous allez supprimer tous les judokas du fichier compétition de façon définitive !");
    EXPECT_EQ(d.windowTitle(), "Confirmation de suppression de tous les sportifs");
    EXPECT_EQ(d.Label1->text(),
              "Vous allez supprimer tous les judokas du fichier compétition de façon définitive !\n"
              "Confirmez la suppression en écrivant 'OUI' (en majuscules) dans la zone de texte "
              "ci-dessous et en validant");
    EXPECT_EQ(d.Command1->text(), "J'ai compris et je valide la suppression");
    EXPECT_EQ(d.Command2->text(), "Annuler");
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(ConfimSuppression, BoxTurnsGreenOnlyForExactlyOUI)
{
    ConfimSuppression d;
    // Red before any typing, the same colour as a wrong entry.
    EXPECT_EQ(boxColour(d), QColor(255, 192, 192));
    // Case, surrounding spaces, an extra letter and the empty text are each checked; only the
    // exact "OUI" gives green.
    const std::pair<const char*, bool> cases[] = {
        {"O", false}, {"OU", false}, {"OUI", true}, {"oui", false}, {"Oui", false},
        {"OUI ", false}, {" OUI", false}, {"OUIS", false}, {"", false},
    };
    for (const auto& [text, green] : cases) {
        d.Text1->setText(text);
        EXPECT_EQ(boxColour(d), green ? QColor(192, 255, 192) : QColor(255, 192, 192)) << text;
    }
}

TEST(ConfimSuppression, ValidationNeedsExactlyOUI)
{
    ModalWatchdog watchdog;
    ConfimSuppression d;
    d.Init("Titre", "Message");
    watchdog.expect([&](QWidget*) {
        d.Text1->setText("oui");
        d.Command1->click();  // nothing happens: the dialog stays
    });
    watchdog.expect([&](QWidget*) {
        // Run in the second step: the lower-case click left Result false and the dialog still
        // open.
        EXPECT_FALSE(d.Result);
        d.Text1->setText("OUI");
        d.Command1->click();
    });
    // Accepted only through the second click, with "OUI".
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(d.Result);
}

TEST(ConfimSuppression, CancelAnswersFalseEvenAfterOUI)
{
    ModalWatchdog watchdog;
    ConfimSuppression d;
    watchdog.expect([&](QWidget*) {
        d.Text1->setText("OUI");
        d.Command2->click();
    });
    // Only Result is checked here, not what exec() returns.
    d.exec();
    EXPECT_FALSE(d.Result);
}

TEST(ConfimSuppression, EnterDoesNotValidate)
{
    ModalWatchdog watchdog;
    ConfimSuppression d;
    watchdog.expect([&](QWidget*) {
        d.Text1->setText("OUI");
        // Enter is pressed with "OUI" typed; the next step still finds the dialog open and cancels
        // it.
        vako::test::enter(d.Text1);
    });
    watchdog.expect([&](QWidget*) { d.Command2->click(); });  // still open
    d.exec();
    EXPECT_FALSE(d.Result);
}
