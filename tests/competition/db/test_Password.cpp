// Change of the password of the open competition file.
#include "competition/session/Class6.h"
#include "platform/db/Workspace.h"
#include "support/CompetitionFixture.h"

#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

struct PasswordTest : ::testing::Test {
    TestServices ts;
    RecordingCompetitionWindow window;
    Class6 c6{ts.services, &window};
    QString path = testRoot() + QStringLiteral("/tournoi.cmp");

    // Makes an unprotected competition that is open, with its dialogs cleared.
    void creePlain()
    {
        createCompetition(c6, ts.dialogs, path);
        ASSERT_TRUE(c6.isOpen());
        ts.dialogs.clear();
    }
    // Opening a path with no file creates it. The answers choose protection and give the password
    // twice.
    void creeProtege(const QString& motDePasse)
    {
        ts.dialogs << Answer::yes() << Answer::password(motDePasse) << Answer::password(motDePasse);
        c6.opendb_compet(path);
        ASSERT_TRUE(c6.isOpen());
        ts.dialogs.clear();
    }
    // Closes the competition and opens it again, answering `motDePasse`
    // when the password is asked; true when it was asked.
    bool rouvre(const QString& motDePasse)
    {
        c6.Ferme_Base();
        // Only the dialogs shown after this point are scanned for a password prompt. A null
        // `motDePasse` queues no answer.
        const qsizetype avant = ts.dialogs.shown().size();
        if (!motDePasse.isNull())
            ts.dialogs << Answer::password(motDePasse);
        c6.opendb_compet(path);
        bool demande = false;
        for (qsizetype i = avant; i < ts.dialogs.shown().size(); ++i)
            demande = demande || ts.dialogs.shown().at(i).kind == "askPassword";
        return demande;
    }
    // The competition is open exactly when its database is.
    void ouverteEtCoherente()
    {
        EXPECT_FALSE(c6.Opened_comp.isEmpty());
        ASSERT_TRUE(c6.Compet_Base);
        EXPECT_TRUE(c6.Compet_Base->isOpen());
        EXPECT_EQ(c6.Charge_Ceintures().size(), 18);
    }
};

} // namespace

TEST_F(PasswordTest, PlainFileGetsAPassword)
{
    creePlain();
    // A plain file has no old password, so a null one is given. The success message is shown with
    // no icon.
    c6.Compet_Base_chg_PWD(QString(), "judo56");
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Nouveau mot de passe redéfini"});
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::None);
    ouverteEtCoherente();
    EXPECT_FALSE(c6.Compet_Base->name().isEmpty());
    EXPECT_TRUE(rouvre("judo56"));
    EXPECT_TRUE(c6.isOpen());
}

TEST_F(PasswordTest, EmptyNewPasswordRemovesTheProtection)
{
    creeProtege("secret");
    // A null new password removes the protection, so reopening asks for nothing.
    c6.Compet_Base_chg_PWD("secret", QString());
    EXPECT_EQ(ts.dialogs.lastMessage(), "Nouveau mot de passe redéfini");
    ouverteEtCoherente();
    EXPECT_FALSE(rouvre(QString()));
    EXPECT_TRUE(c6.isOpen());
}

TEST_F(PasswordTest, ProtectedFileGetsAnotherPassword)
{
    creeProtege("secret");
    c6.Compet_Base_chg_PWD("secret", "autre");
    EXPECT_EQ(ts.dialogs.lastMessage(), "Nouveau mot de passe redéfini");
    ouverteEtCoherente();
    EXPECT_TRUE(rouvre("autre"));
    EXPECT_TRUE(c6.isOpen());
}

TEST_F(PasswordTest, WrongOldPasswordClosesTheCompetition)
{
    creeProtege("secret");
    // A wrong old password is a critical error. It closes the competition fully: the status line,
    // the window caption, the menus and the open pages all reflect the closed state.
    ts.dialogs.expectCritical();
    c6.Compet_Base_chg_PWD("faux", "autre");
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Erreur de mot de passe"});
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(c6.Opened_comp.isEmpty());
    EXPECT_FALSE(c6.Compet_Base);
    EXPECT_EQ(ts.dialogs.statuses().last(), "La base de données compétition " + path + " est fermée.");
    EXPECT_EQ(window.caption(), "Compétition");
    EXPECT_FALSE(window.menusEnabled);
    EXPECT_EQ(window.pagesClosed, 1);
    // The file keeps its password.
    EXPECT_TRUE(rouvre("secret"));
    EXPECT_TRUE(c6.isOpen());
}

TEST_F(PasswordTest, RefusedChangeKeepsTheCompetitionOpenWithItsPassword)
{
    // A plain file has no old password: the engine refuses the change.
    creePlain();
    // The engine refuses the change with a warning. The competition stays open and still needs no
    // password.
    c6.Compet_Base_chg_PWD("pas-de-mot", "nouveau");
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Le mot de passe n'a pas été redéfini. Erreur n°3031"});
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    ouverteEtCoherente();
    EXPECT_FALSE(rouvre(QString()));
    EXPECT_TRUE(c6.isOpen());
}

TEST_F(PasswordTest, FileLockedElsewhereNeverLeavesTheCompetitionHalfOpen)
{
    creePlain();
    // Another program holds the file for itself.
    auto autre = dao::Workspace::defaultWorkspace().openDatabase(path, true, false, QString());
    // Only the start of the message is checked, not the number that follows it.
    c6.Compet_Base_chg_PWD(QString(), "nouveau");
    ASSERT_EQ(ts.dialogs.messages().size(), 1);
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Le mot de passe n'a pas été redéfini. Erreur n°"));
    // The competition name and the database are either both set or both cleared, never one without
    // the other.
    EXPECT_EQ(c6.Opened_comp.isEmpty(), !c6.Compet_Base);
    // The other holder is released before reopening, so the reopen meets no lock.
    autre.reset();
    // The file kept no password.
    if (c6.isOpen())
        ouverteEtCoherente();
    EXPECT_FALSE(rouvre(QString()));
    EXPECT_TRUE(c6.isOpen());
}

TEST_F(PasswordTest, MenuRunsTheDialogThenTheChange)
{
    creePlain();
    // A cancelled dialog changes nothing and shows no message.
    ts.dialogs << Answer::passwordChangeCancelled();
    c6.Menu_Changer_Mot_De_Passe();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());

    ts.dialogs << Answer::passwordChange("", "judo56");
    c6.Menu_Changer_Mot_De_Passe();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Nouveau mot de passe redéfini"});
    EXPECT_TRUE(rouvre("judo56"));
}

// The change takes seconds: it runs under the hourglass with a word on the
// status line.
TEST_F(PasswordTest, ChangeShowsThatItIsWorking)
{
    creePlain();
    ts.dialogs << Answer::passwordChange("", "judo56");
    c6.Menu_Changer_Mot_De_Passe();
    // Exactly one busy status, naming the file, is shown. The busy depth returns to zero, so the
    // hourglass was released.
    EXPECT_EQ(ts.dialogs.busyStatuses(),
              QStringList{"Changement du mot de passe de la compétition " + path + " en cours..."});
    EXPECT_EQ(ts.dialogs.busyDepth(), 0);
}
