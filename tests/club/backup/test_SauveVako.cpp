// The club backup: a checked copy of every table, written beside its target
// and renamed over it; a failure leaves the previous backup as it was.
#include "club/backup/SauveVako.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "common/Def_Champ.h"
#include "SauvegardeFixture.h"
#include "support/FileSizeLimit.h"

using namespace vako;
using namespace vako::test;

namespace {

class SauveVako : public SauvegardeFixture {};

} // namespace

TEST_F(SauveVako, NewBackupHoldsEveryTableAndTheThreeProperties)
{
    // The first dialog shown asks for the new backup's password, titled with its path. Registering
    // kMotDePasseSauv protects the backup with it, so it opens with that password.
    ts.dialogs << Answer::passwordRegistered(kMotDePasseSauv);
    ASSERT_TRUE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Sauvegarde achevée.");
    EXPECT_EQ(ts.dialogs.statuses().last(), "VAKO.EXE, " + kNomClub + ". Sauvegarde achevée.");
    EXPECT_EQ(ts.dialogs.shown().first().title, "Mot de passe de " + sauvegarde);

    auto source = openClubDatabase();
    auto copie = dao::Workspace::defaultWorkspace().openDatabase(sauvegarde, false, true, ";pwd=" + kMotDePasseSauv);
    EXPECT_EQ(copie->tableNames(), source->tableNames());
    EXPECT_EQ(lignes(*copie), lignes(*source));
    // A backup is stamped with its own application id, Stype 1, today's date and the club's name.
    // These are the properties the restore checks.
    EXPECT_EQ(copie->applicationId(), BackupApplicationId);
    EXPECT_EQ(copie->property("Sdate").toDate(), ts.clock.today());
    EXPECT_EQ(copie->property("Stype").toInt(), 1);
    EXPECT_EQ(copie->property("Sorigine").toString(), kNomClub);
    // A beep after each table, each announced on the status line.
    EXPECT_EQ(ts.dialogs.beeps(), source->tableCount());
    for (const QString& t : source->tableNames())
        EXPECT_TRUE(ts.dialogs.statuses().contains("Copie des données : " + t)) << t.toStdString();
    // No temporary file is left beside the backup.
    EXPECT_EQ(fichiers(dossier), QStringList{"club.sjd"});
    ts.dialogs.expectNothingLeft();
}

TEST_F(SauveVako, ExistingProtectedBackupKeepsItsPassword)
{
    ts.dialogs << Answer::passwordRegistered(kMotDePasseSauv);
    ASSERT_TRUE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    // A protected backup that already exists asks for its password with a login instead of a new
    // registration. The backup keeps that password, so opening it without one throws.
    ts.dialogs << Answer::login(kMotDePasseSauv);
    ASSERT_TRUE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    EXPECT_EQ(ts.dialogs.shown().last().kind, "message");
    EXPECT_NO_THROW(dao::Workspace::defaultWorkspace().openDatabase(sauvegarde, false, true, ";pwd=" + kMotDePasseSauv));
    EXPECT_THROW(dao::Workspace::defaultWorkspace().openDatabase(sauvegarde, false, true), dao::DaoError);
}

TEST_F(SauveVako, RegistrationCancelledGivesAPlainFileThatStaysPlain)
{
    // Cancelling the registration leaves the backup unencrypted, so it begins with the SQLite
    // header. No answer is queued for the second save, so it must ask nothing and stay plain.
    ts.dialogs << Answer::passwordRegistrationCancelled();
    ASSERT_TRUE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    EXPECT_TRUE(contenu(sauvegarde).startsWith("SQLite format 3"));
    // A plain existing backup asks nothing.
    ASSERT_TRUE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    EXPECT_TRUE(contenu(sauvegarde).startsWith("SQLite format 3"));
    EXPECT_EQ(dao::Workspace::defaultWorkspace().openDatabase(sauvegarde, false, true)->property("Stype").toInt(), 1);
}

TEST_F(SauveVako, ClubPasswordIsAskedOnlyWhenNoneIsHeld)
{
    // With no club password held, one is asked for, titled with the club path. Cancelling it
    // returns false with no message, and the status line is back to its plain form.
    InfoCLUB::Oublier();
    ts.dialogs << Answer::loginCancelled();
    EXPECT_FALSE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    EXPECT_EQ(ts.dialogs.shown().first().title, "Mot de passe de " + club);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_EQ(ts.dialogs.statuses().last(), "VAKO.EXE, " + kNomClub);

    // A wrong club password shows an error box titled "ERREUR !", forgets the password and writes
    // no backup.
    ts.dialogs << Answer::login("faux");
    ts.dialogs.expectCritical();
    EXPECT_FALSE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Erreur de mot de passe"));
    EXPECT_EQ(ts.dialogs.shown().last().title, "ERREUR !");
    EXPECT_FALSE(InfoCLUB::Connu());
    EXPECT_FALSE(QFileInfo::exists(sauvegarde));
}

// Each way a backup can stop leaves the previous backup byte for byte.
TEST_F(SauveVako, FailuresLeaveThePreviousBackupAsItWas)
{
    ts.dialogs << Answer::passwordRegistered(kMotDePasseSauv);
    ASSERT_TRUE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    const QByteArray avant = contenu(sauvegarde);
    const QByteArray clubAvant = contenu(club);

    struct Cas {
        const char* nom;
        QList<Answer> reponses;
        const char* message; // start of the critical box; empty: none
    };
    // Both cases answer the login of the existing protected backup; the club password is held in
    // each, so only the backup's is asked.
    const QList<Cas> cas{
        {"empty password", {Answer::loginCancelled()}, ""},
        {"wrong password", {Answer::login("faux")}, "Erreur de mot de passe"},
    };
    for (const Cas& c : cas) {
        ts.dialogs.clear();
        InfoCLUB::Retenir(kClubPassword);
        for (const Answer& a : c.reponses)
            ts.dialogs << a;
        if (*c.message)
            ts.dialogs.expectCritical();
        EXPECT_FALSE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub)) << c.nom;
        if (*c.message)
            EXPECT_TRUE(ts.dialogs.lastMessage().startsWith(QString::fromUtf8(c.message))) << c.nom;
        else
            EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << c.nom;
        // Neither the previous backup nor the club database changes, and no working file is left
        // in the folder.
        EXPECT_EQ(contenu(sauvegarde), avant) << c.nom;
        EXPECT_EQ(contenu(club), clubAvant) << c.nom;
        EXPECT_EQ(fichiers(dossier), QStringList{"club.sjd"}) << c.nom;
    }
}

TEST_F(SauveVako, FullDiskKeepsThePreviousBackupAndSaysSo)
{
    // The first backup is left plain so the second save asks nothing before the 4096-byte cap
    // makes its writing fail.
    ts.dialogs << Answer::passwordRegistrationCancelled();
    ASSERT_TRUE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    const QByteArray avant = contenu(sauvegarde);
    ts.dialogs.expectCritical();
    {
        FileSizeLimit plein(4096);
        ASSERT_TRUE(plein.active());
        EXPECT_FALSE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    }
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith(
        "Erreur survenue. Le disque de destination est plein. Choisissez un autre lecteur."))
        << ts.dialogs.lastMessage().toStdString();
    EXPECT_EQ(contenu(sauvegarde), avant);
    EXPECT_EQ(fichiers(dossier), QStringList{"club.sjd"});
    // The disk-full error also forgets the held club password.
    EXPECT_FALSE(InfoCLUB::Connu());
}

TEST_F(SauveVako, ForeignOrDamagedTargetIsLeftAlone)
{
    const QString plain = dossier + "/plain.sjd";
    ts.dialogs << Answer::passwordRegistrationCancelled();
    ASSERT_TRUE(Sauve_Vako(ts, plain, club, SauvegardeClub));
    // The three targets are an empty file, plain text, and the first 4096 bytes of a real backup.
    // With no answer queued, each is refused with an error box before any password is asked, and
    // its bytes are left as they were.
    for (const QByteArray& data : {QByteArray(), QByteArray("pas une base de données"), contenu(plain).left(4096)}) {
        ts.dialogs.clear();
        InfoCLUB::Retenir(kClubPassword);
        ecrit(sauvegarde, data);
        ts.dialogs.expectCritical();
        EXPECT_FALSE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
        EXPECT_EQ(ts.dialogs.shown().last().title, "ERREUR !");
        EXPECT_EQ(contenu(sauvegarde), data);
    }
}

TEST_F(SauveVako, MissingClubDatabaseIsTold)
{
    // With no club database, the save stops with this message and creates no backup file.
    QFile::remove(club);
    EXPECT_FALSE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    EXPECT_EQ(ts.dialogs.lastMessage(), "La base de donnée " + club + " n'existe pas");
    EXPECT_FALSE(QFileInfo::exists(sauvegarde));
}
