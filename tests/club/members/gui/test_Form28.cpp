// The club directory window, driven headless: search by keystroke, save,
// delete, the flat list print.
#include "../MembersFixture.h"
#include "support/gui/Driving.h"

#include "club/members/ListeClubsPlate.h"
#include "club/members/gui/Form28.h"
#include "platform/print/RecordingPrinter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Adds one club and empties the dialog record, so each test sees only what the window itself
// shows.
struct Form28Test : MembersTest {
    void SetUp() override
    {
        MembersTest::SetUp();
        openClubDatabase()->execute(QStringLiteral(
            "INSERT INTO Clubs (Nom_du_club, nom_du_président, adresse_du_président, adresse_du_président_suite, "
            "adresse_du_président_ville, adresse_du_président_cp, ntéléphone_du_club, nlicence_du_club) "
            "VALUES ('JC VALOGNES', 'LEROY', '2 rue Neuve', ' ', 'VALOGNES', '50700', '0233404040', '05500077')"));
        ts.dialogs.clear();
    }

    // Fills every box except the club name through simulated typing, so each box's own reactions
    // run.
    static void remplit(Form28& f)
    {
        type(f.txtResponsable, "marie");
        type(f.txtAdresse, "1 place du Champ");
        type(f.txtCodePostal, "50000");
        type(f.txtVille, "saint-lo");
        type(f.txtTelephone, "0233050505");
        type(f.txtLicence, "05500088");
    }
};

} // namespace

TEST_F(Form28Test, TypingTheExactNameShowsTheClub)
{
    // The window gets a factory rather than a database, so it opens its own connections.
    Form28 f(ts, [] { return openClubDatabase(); });
    ASSERT_TRUE(showActive(f));
    EXPECT_EQ(f.windowTitle(), "Coordonnées des clubs");
    EXPECT_EQ(ts.dialogs.statuses().value(0), "Consultation de la liste des clubs.");
    EXPECT_EQ(comboTexts(f.cboNomClub), QStringList{"JC VALOGNES"});
    EXPECT_FALSE(f.cmdSupprimer->isEnabled());
    // Typing the exact stored name selects that club: position 0, Supprimer enabled and the boxes
    // filled from the row.
    type(f.cboNomClub->lineEdit(), "JC VALOGNES");
    EXPECT_EQ(f.position(), 0);
    EXPECT_TRUE(f.cmdSupprimer->isEnabled());
    EXPECT_EQ(f.txtResponsable->text(), "LEROY");
    EXPECT_EQ(f.txtLicence->text(), "05500077");
    // Any text that is not a stored name gives position -1 and disables Supprimer.
    type(f.cboNomClub->lineEdit(), "X");
    EXPECT_EQ(f.position(), -1);
    EXPECT_FALSE(f.cmdSupprimer->isEnabled());
    // The boxes keep what they show.
    EXPECT_EQ(f.txtResponsable->text(), "LEROY");
    // Nouveau empties both the name and the detail boxes.
    f.Nouveau_Click();
    EXPECT_TRUE(f.cboNomClub->currentText().isEmpty());
    EXPECT_TRUE(f.txtResponsable->text().isEmpty());
}

TEST_F(Form28Test, LowerCaseNameAddsASecondRowAndStaysUnfound)
{
    Form28 f(ts, [] { return openClubDatabase(); });
    ASSERT_TRUE(showActive(f));
    // The match is case-sensitive, so the lower-case name finds nothing. The save still stores it
    // upper-cased, which gives a second row with the same stored name while the box keeps the
    // typed text and stays unmatched.
    type(f.cboNomClub->lineEdit(), "jc valognes");
    EXPECT_EQ(f.position(), -1);
    remplit(f);
    // Leaving the town box turns its text to upper case.
    leave(f.txtVille);
    EXPECT_EQ(f.txtVille->text(), "SAINT-LO");
    f.cmdEnregistrer->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "les modifications de jc valognes ont étées enregistrées avec succès");
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Clubs WHERE Nom_du_club = 'JC VALOGNES'"), 2);
    EXPECT_EQ(f.cboNomClub->currentText(), "jc valognes");
    EXPECT_EQ(f.position(), -1);
    EXPECT_FALSE(f.cmdSupprimer->isEnabled());
    EXPECT_EQ(comboTexts(f.cboNomClub).size(), 2);
}

TEST_F(Form28Test, DeleteClearsAndReloads)
{
    Form28 f(ts, [] { return openClubDatabase(); });
    ASSERT_TRUE(showActive(f));
    type(f.cboNomClub->lineEdit(), "JC VALOGNES");
    // The queued yes answers the confirmation asked before deleting.
    ts.dialogs << Answer::yes();
    f.cmdSupprimer->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Données du club effacées.");
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Clubs"), 0);
    EXPECT_TRUE(comboTexts(f.cboNomClub).isEmpty());
    EXPECT_TRUE(f.txtResponsable->text().isEmpty());
    EXPECT_FALSE(f.cmdSupprimer->isEnabled());
}

TEST_F(Form28Test, PrintsTheFlatList)
{
    // The flat list is read from a text file at ListeClubsPlate::chemin(), not from the database.
    // The folder is created first so the file can be written. Each line holds comma-separated
    // fields.
    QDir().mkpath(QFileInfo(ListeClubsPlate::chemin()).path());
    QFile fichier(ListeClubsPlate::chemin());
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("JC A,M. A,1 rue,50000,x\n");
    fichier.close();
    Form28 f(ts, [] { return openClubDatabase(); });
    auto p = std::make_shared<RecordingPrinter>();
    // Yes answers the window's first question, then the recording printer is handed over as the
    // chosen printer; it keeps the text drawn and whether the job was ended.
    ts.dialogs << Answer::yes() << Answer::printerChosen(p);
    f.cmdImprimer->click();
    EXPECT_TRUE(p->findText("JC A"));
    EXPECT_TRUE(p->ended());
}

TEST_F(Form28Test, ApostropheAndOverLongName)
{
    Form28 f(ts, [] { return openClubDatabase(); });
    ASSERT_TRUE(showActive(f));
    // The name box takes no more than the stored name holds.
    f.cboNomClub->lineEdit()->setText("L'ÉTOILE DU JUDO CLUB DE LA MANCHE");
    EXPECT_EQ(f.cboNomClub->currentText(), "L'ÉTOILE DU JUDO CLUB DE LA MA");
    remplit(f);
    // Apostrophes in both the name and the address must reach the database and come back
    // unchanged, as the reread address checks.
    f.txtAdresse->setText(f.txtAdresse->text() + " l'église");
    f.cmdEnregistrer->click();
    // Found again after the save, after JC VALOGNES.
    EXPECT_EQ(f.position(), 1);
    EXPECT_EQ(f.txtAdresse->text(), "1 place du Champ l'église");
    // Two rows: the seeded club and the new one.
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Clubs"), 2);
}
