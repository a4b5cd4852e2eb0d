/*
 * These tests cover a competition file handed from outside to OuvertureFichiers. The handler holds
 * the file until the club window exists after the start-up window's OK, then opens it in the
 * competition window with the menu's checks and questions. The fixture writes the program folders
 * and a logo before building Form1. ok() clicks OK and keeps only a QPointer to the club window,
 * and fichier() creates each competition file beforehand with Class6. Each recoit is followed by
 * settle, because the opening happens on later turns of the event loop.
 */
#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "app/gui/Form1.h"
#include "app/gui/Form4.h"
#include "app/gui/MDIForm1.h"
#include "app/gui/OuvertureFichiers.h"
#include "competition/session/Class6.h"
#include "support/FreshRoot.h"
#include "support/ScriptedDialogs.h"
#include "support/gui/ModalWatchdog.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

using namespace vako;
using namespace vako::gui;
using vako::test::Answer;
using vako::test::ModalWatchdog;
using vako::test::TestServices;

namespace {

// A competition file handed from outside: the start-up window up, then its
// "OK", the club window and the competition window.
struct OuvertureFichiersFixture : ::testing::Test {
    TestServices services;
    ModalWatchdog watchdog;
    ClubIdentity identity;
    std::unique_ptr<Form1> form1;
    std::unique_ptr<OuvertureFichiers> ouverture;
    // A QPointer, so that TearDown deletes the club window only if it still exists.
    QPointer<Form4> club;

    void SetUp() override
    {
        // Form1 is built only after the program folders and an 8 x 8 white BMP logo file exist.
        ProgramFolders::create();
        QImage logo(8, 8, QImage::Format_RGB32);
        logo.fill(Qt::white);
        logo.save(ProgramFolders::logoFile(), "BMP");
        form1 = std::make_unique<Form1>(services, identity);
        form1->show();
        // The handler is tied to the start-up window that it waits on.
        ouverture = std::make_unique<OuvertureFichiers>(services, form1.get());
    }
    void TearDown() override
    {
        if (club)
            delete club.data();
    }
    // "OK" of the start-up window: the club window takes over.
    void ok()
    {
        // form4() is read before form1 is destroyed: after the reset only the QPointer still
        // reaches the club window.
        form1->Command1_Click();
        club = form1->form4();
        form1.reset();
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Null when the club window is gone or has not built its competition window yet.
    MDIForm1* competition() const { return club ? club->competitionWindowIfCreated() : nullptr; }
    // A competition file of the test's root, closed again.
    QString fichier(const QString& nom, const QString& motDePasse = QString())
    {
        Class6 c6(services);
        const QString path = test::testRoot() + QLatin1Char('/') + nom;
        // Without a password, a No declines protection. With one, a Yes is followed by the
        // password answered twice.
        if (motDePasse.isEmpty())
            services.dialogs << Answer::no();
        else
            services.dialogs << Answer::yes() << Answer::password(motDePasse) << Answer::password(motDePasse);
        c6.opendb_compet(path);
        c6.Ferme_Base();
        // The answers used for creation and their messages are cleared, so the checks see only
        // what recoit causes.
        services.dialogs.clear(); // what the test looks at comes after
        return path;
    }
};

} // namespace

TEST_F(OuvertureFichiersFixture, TheFileOfTheCommandLineWaitsForTheClubWindowThenOpens)
{
    const QString path = fichier("Tournoi de Noël.cmp");
    ouverture->recoit(path);
    settle();
    EXPECT_TRUE(form1->isVisible());
    // Before OK the file is only held: the start-up window is still up and no club window exists.
    EXPECT_EQ(form1->form4(), nullptr);

    ok();
    ASSERT_TRUE(club);
    MDIForm1* window = competition();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Classe6.Opened_comp, path);
    EXPECT_EQ(window->windowTitle(), "Compétition - " + path);
    EXPECT_TRUE(window->mnuJudokas->isEnabled());
    // A file without a password opens with no message at all.
    EXPECT_TRUE(services.dialogs.messages().isEmpty());
}

TEST_F(OuvertureFichiersFixture, AProtectedFileAsksItsPasswordAsTheMenuDoes)
{
    const QString path = fichier("protege.cmp", "judo2026");
    ok();
    // The password is queued before recoit because the opening asks for it. expectNothingLeft then
    // shows it was used.
    services.dialogs << Answer::password("judo2026");
    ouverture->recoit(path);
    settle();
    ASSERT_NE(competition(), nullptr);
    EXPECT_EQ(competition()->Classe6.Opened_comp, path);
    services.dialogs.expectNothingLeft();
}

TEST_F(OuvertureFichiersFixture, AnotherOpenCompetitionIsKeptAndTheFileRefusedAsByTheMenu)
{
    const QString premier = fichier("premier.cmp");
    const QString second = fichier("second.cmp");
    ok();
    ouverture->recoit(premier);
    settle();
    ASSERT_NE(competition(), nullptr);
    ASSERT_EQ(competition()->Classe6.Opened_comp, premier);

    // the open file again: only brought forward
    ouverture->recoit(premier);
    settle();
    // Receiving the open file again gives no message.
    EXPECT_TRUE(services.dialogs.messages().isEmpty());

    ouverture->recoit(second);
    settle();
    EXPECT_EQ(competition()->Classe6.Opened_comp, premier);
    // Exactly one message: the open competition is kept and the second file is refused.
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    EXPECT_EQ(services.dialogs.lastMessage(),
              "La base de données " + premier + " est ouverte. Fermez cette base avant d'en ouvrir une autre !");
}

TEST_F(OuvertureFichiersFixture, AFileThatIsNotACompetitionIsSaidAndNothingIsCreated)
{
    ok();
    const QString absent = test::testRoot() + "/absent.cmp";
    ouverture->recoit(absent);
    settle();
    // The missing file must not be created as an empty competition, unlike the menu's
    // Ouvrir/Créer.
    EXPECT_FALSE(QFile::exists(absent));
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    EXPECT_EQ(services.dialogs.lastMessage(), "Le fichier compétition " + absent + " n'existe pas.");
    EXPECT_EQ(services.dialogs.shown().last().icon, MsgIcon::Exclamation);
    // Either no competition window was built or it has no file open.
    EXPECT_TRUE(competition() == nullptr || competition()->Classe6.Opened_comp.isEmpty());
}

TEST_F(OuvertureFichiersFixture, NothingOpensWhenTheStartUpWindowIsClosedWithoutOk)
{
    const QString path = fichier("essai.cmp");
    ouverture->recoit(path);
    settle();
    form1->close();
    form1.reset();
    settle();
    // Closing the start-up window without OK drops the held file without a message.
    EXPECT_TRUE(services.dialogs.messages().isEmpty());
}

TEST_F(OuvertureFichiersFixture, AFileWaitsWhileTheProgramIsBusy)
{
    bool occupe = true;
    // The third argument reports whether the program is busy. While it returns true, a received
    // file waits.
    ouverture = std::make_unique<OuvertureFichiers>(services, form1.get(), [&] { return occupe; });
    const QString path = fichier("essai.cmp");
    ok();
    ouverture->recoit(path);
    // 700 ms of event loop while busy: the file must still be unopened.
    QTest::qWait(700);
    EXPECT_TRUE(competition() == nullptr || competition()->Classe6.Opened_comp.isEmpty());

    occupe = false;
    // qWaitFor keeps the event loop running, so the held file is opened within 3 s once the
    // predicate turns false.
    EXPECT_TRUE(QTest::qWaitFor([&] { return competition() && competition()->Classe6.Opened_comp == path; }, 3000));
}
