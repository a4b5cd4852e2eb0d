// The scripted dialogs the logic tests run on: the typed program dialogs
// answered from the script, what they record, and the failures they raise.
#include "platform/print/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

TEST(ScriptedDialogs, TypedProgramDialogsAreAnsweredAndRecorded)
{
    ScriptedDialogs d;
    // Answers are consumed in queue order: each call below takes the next answer, which must be of
    // that call's kind.
    d << Answer::password("judo") << Answer::passwordCancelled() << Answer::deletion(true)
      << Answer::deletion(false) << Answer::passwordChange("ancien", "nouveau") << Answer::passwordChangeCancelled()
      << Answer::poolCreation() << Answer::poolParameters();

    EXPECT_EQ(d.askPassword("Définition du mot de passe", "Confirmez"), std::optional<QString>("judo"));
    // A cancelled password answer comes back as nullopt, not as an empty string.
    EXPECT_EQ(d.askPassword("Mot de passe", "Mot de passe"), std::nullopt);
    EXPECT_TRUE(d.confirmDeletion("Confirmation", "Tout supprimer"));
    EXPECT_FALSE(d.confirmDeletion("Confirmation", "Tout supprimer"));
    const PasswordChange change = d.changePassword();
    EXPECT_TRUE(change.accepted);
    EXPECT_EQ(change.oldPassword, "ancien");
    EXPECT_EQ(change.newPassword, "nouveau");
    // The cancelled change answer only sets accepted to false.
    EXPECT_FALSE(d.changePassword().accepted);
    // These two calls return nothing. They are made so their answers are consumed and the prompts
    // recorded, with the count of 12 kept for the check below.
    d.confirmPoolCreation("Création des poules, Choix des paramètres", 12);
    d.poolParameters();

    QStringList kinds;
    // shown() lists each prompt in call order, cancelled ones included, with its kind, title, text
    // and count.
    for (const Shown& s : d.shown())
        kinds << s.kind;
    EXPECT_EQ(kinds, (QStringList{"askPassword", "askPassword", "confirmDeletion", "confirmDeletion",
                                  "changePassword", "changePassword", "confirmPoolCreation", "poolParameters"}));
    EXPECT_EQ(d.shown()[0].title, "Définition du mot de passe");
    EXPECT_EQ(d.shown()[0].text, "Confirmez");
    EXPECT_EQ(d.shown()[2].text, "Tout supprimer");
    EXPECT_EQ(d.shown()[6].count, 12);
}

TEST(ScriptedDialogs, UnscriptedOrMisscriptedDialogFailsAndAnswersCancelled)
{
    // EXPECT_NONFATAL_FAILURE requires the block to raise exactly one non-fatal failure containing
    // the given text. A prompt with nothing scripted fails and still answers as cancelled.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            EXPECT_FALSE(d.confirmDeletion("Confirmation", "Tout supprimer"));
        },
        "unexpected confirmDeletion");
    // An answer of the wrong kind at the head of the queue fails, naming both kinds, and the
    // prompt answers as cancelled.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            d << Answer::deletion(true);
            EXPECT_EQ(d.askPassword("Mot de passe", "Mot de passe"), std::nullopt);
        },
        "expected a confirmDeletion prompt, got askPassword");
    // An answer still queued when the ScriptedDialogs ends fails with "never asked for".
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            d << Answer::poolParameters();
        },
        "never asked for: poolParameters");
}

TEST(ScriptedDialogs, ClipboardAndBeepAreRecorded)
{
    ScriptedDialogs d;
    d.setClipboardText("DUPONT\tJean\r\n");
    d.beep();
    d.beep();
    d.setClipboardText("MARTIN\tPaul\r\n");
    EXPECT_EQ(d.clipboard(), (QStringList{"DUPONT\tJean\r\n", "MARTIN\tPaul\r\n"}));
    EXPECT_EQ(d.beeps(), 2);
    // Clipboard texts and beeps are kept in lists of their own and take no answer from the script,
    // so shown() stays empty.
    EXPECT_TRUE(d.shown().isEmpty()); // nothing to answer
}

TEST(ScriptedDialogs, CurrentPrinterIsANewRecordingPrinterEachTime)
{
    ScriptedDialogs d;
    // Each call makes a distinct RecordingPrinter, and printers() keeps every one in creation
    // order. That is why two calls leave two entries, the first holding what was printed on it.
    std::shared_ptr<Printer> first = d.currentPrinter();
    std::shared_ptr<Printer> second = d.currentPrinter();
    ASSERT_NE(dynamic_cast<RecordingPrinter*>(first.get()), nullptr);
    EXPECT_NE(first, second);
    first->print("Liste");
    first->endDoc();
    ASSERT_EQ(d.printers().size(), 2);
    EXPECT_EQ(static_cast<RecordingPrinter&>(*d.printers().first()).texts(), QStringList{"Liste"});
}

TEST(ScriptedDialogs, PrinterSetUpGivesThePrintersOfTheRun)
{
    ScriptedDialogs d;
    int made = 0;
    // The accepted answer carries a factory. setUpPrinter calls it once, and the current printer
    // afterwards reports the factory's 200 width instead of being a fresh printer.
    d << Answer::printerSetUpCancelled() << Answer::printerSetUp([&made] {
        ++made;
        return std::make_shared<RecordingPrinter>(QSizeF(200, 287));
    });
    // The cancelled set-up answers false and the factory is not called.
    EXPECT_FALSE(d.setUpPrinter());
    EXPECT_TRUE(d.setUpPrinter());
    std::shared_ptr<Printer> p = d.currentPrinter();
    p->setScaleMode(6);
    EXPECT_NEAR(p->scaleWidth(), 200, 1e-9);
    EXPECT_EQ(made, 1);
}
