// The restore: the club database replaced by a club backup, built beside
// it and renamed over it once checked; every refusal or failure leaves the
// club database, and the backup, byte for byte.
#include "club/backup/Class5.h"
#include "club/backup/RestVako.h"
#include "club/backup/SauveVako.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "common/Def_Champ.h"
#include "SauvegardeFixture.h"
#include "club/backup/CopieTables.h"
#include "platform/db/Sqlite.h"
#include "support/FileSizeLimit.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace vako;
using namespace vako::test;

namespace {

class RestVako : public SauvegardeFixture {
protected:
    // Writes a backup of the given type to sauvegarde, or to path when one is given. It registers
    // kMotDePasseSauv as the backup's password and holds the club password so none is asked. It
    // clears the record so each test sees only its own dialogs.
    void sauve(int type = SauvegardeClub, const QString& path = QString())
    {
        ts.dialogs << Answer::passwordRegistered(kMotDePasseSauv);
        InfoCLUB::Retenir(kClubPassword);
        ASSERT_TRUE(Sauve_Vako(ts, path.isEmpty() ? sauvegarde : path, club, type));
        ts.dialogs.clear();
    }
    // The answers of a restore that goes to its end.
    void confirme()
    {
        ts.dialogs << Answer::yes() << Answer::yes();
        // Both questions of a restore are counted as critical boxes, so two are expected before
        // any error box.
        ts.dialogs.expectCritical(2); // the two questions
    }
};

} // namespace

TEST_F(RestVako, RoundTripGivesTheSameRowsAsACurrentDatabase)
{
    QStringList avant;
    int retire = 0;
    {
        // The last attendance row deleted: its number is not given again.
        auto db = openClubDatabase();
        // A row is added and deleted again so the highest attendance number was used but no row
        // holds it. Only a restore that carries the numbering as well as the rows gives retire + 1
        // below.
        db->execute("INSERT INTO Presences (Pres_Idjdk) VALUES (1)");
        retire = db->openRecordset("SELECT max(Pres_ID) FROM Presences")->value(0).toInt();
        db->execute("DELETE FROM Presences WHERE Pres_ID = ?", {retire});
        avant = lignes(*db);
    }
    sauve();
    {
        // Changed after the backup: the restore brings the old rows back.
        auto db = openClubDatabase();
        db->execute("DELETE FROM Presences");
        db->execute("UPDATE Judokas SET nom_judoka = 'CHANGÉ'");
    }
    // The clock is moved so the date stamped by the restore can be told apart from the date of the
    // backup.
    ts.clock.set(QDateTime(QDate(2027, 1, 5), QTime(9, 0)));
    Progression p;
    QList<int> progres;
    // The callbacks record montre as minus its maximum, each step as 1 and the end as 0. The
    // checks below then see one step per table plus one more, first announced as -(tables + 1).
    p.montre = [&](int max) { progres << -max; };
    p.avance = [&] { progres << 1; };
    p.cache = [&] { progres << 0; };
    confirme();
    // The backup's password is asked first, then the club database's.
    ts.dialogs << Answer::login(kMotDePasseSauv) << Answer::login(kClubPassword);
    ASSERT_TRUE(Rest_Vako(ts, club, sauvegarde, p));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Restauration achevée.");
    // A finished restore forgets the held club password. The folder must hold only club.vak, with
    // no working file left beside it.
    EXPECT_FALSE(InfoCLUB::Connu());
    EXPECT_EQ(fichiers(QFileInfo(club).path()), QStringList{"club.vak"});

    auto db = openClubDatabase();
    EXPECT_EQ(lignes(*db), avant);
    EXPECT_EQ(db->applicationId(), ClubApplicationId);
    // Stype 2 is the type the refusal cases call a current vako database. A restored file
    // therefore reads as a club database stamped with the restore's date and the club's name.
    EXPECT_EQ(db->property("Stype").toInt(), 2);
    EXPECT_EQ(db->property("Sdate").toDate(), QDate(2027, 1, 5));
    EXPECT_EQ(db->property("Sorigine").toString(), kNomClub);
    const int tables = db->tableCount();
    ASSERT_FALSE(progres.isEmpty());
    EXPECT_EQ(progres.first(), -(tables + 1));
    EXPECT_EQ(progres.count(1), tables + 1);
    EXPECT_EQ(progres.last(), 0);

    // Attendance goes on numbering from where it stood.
    db->execute("INSERT INTO Presences (Pres_Idjdk) VALUES (1)");
    EXPECT_EQ(db->openRecordset("SELECT max(Pres_ID) FROM Presences")->value(0).toInt(), retire + 1);
    db->close();

    // The next open completes the table properties as for any club database.
    InfoCLUB::Retenir(kClubPassword);
    Class3 c3(ts);
    ts.dialogs.clear();
    ASSERT_TRUE(c3.ouvre_vako());
    auto apres = openClubDatabase();
    EXPECT_TRUE(apres->hasProperty("Separable", "Judokas"));
    EXPECT_EQ(apres->property("Pkey", "Judokas").toString(), "Number");
}

// The last question reads the same way as the first: Oui goes on, Non stops.
TEST_F(RestVako, TheLastQuestionSaysWhatEachAnswerDoes)
{
    sauve();
    const QByteArray clubAvant = contenu(club);
    // Yes to the first question and no to the last stops before anything is written. The club
    // database compares byte for byte afterwards.
    ts.dialogs << Answer::yes() << Answer::no();
    ts.dialogs.expectCritical(2);
    EXPECT_FALSE(Rest_Vako(ts, club, sauvegarde));
    const Shown& question = ts.dialogs.shown().last();
    EXPECT_EQ(question.text, "Lancer la restauration maintenant ? Oui : la base de données du club est remplacée par "
                             "la sauvegarde. Non : rien n'est changé.");
    EXPECT_EQ(question.title, "Début de la restauration.");
    EXPECT_EQ(contenu(club), clubAvant);
    ts.dialogs.expectNothingLeft();
}

TEST_F(RestVako, ReadOnlyBackupRestores)
{
    sauve();
    // With only read permissions on the backup the restore still succeeds, so it never needs to
    // write to the backup.
    QFile::setPermissions(sauvegarde, QFile::ReadOwner | QFile::ReadGroup);
    confirme();
    ts.dialogs << Answer::login(kMotDePasseSauv) << Answer::login(kClubPassword);
    EXPECT_TRUE(Rest_Vako(ts, club, sauvegarde));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Restauration achevée.");
}

TEST_F(RestVako, DamagedOrMissingClubDatabaseTakesANewPassword)
{
    sauve();
    // A zero-byte club database cannot take the club password. The restore instead asks for a new
    // one to be registered, and that password then opens the result.
    ecrit(club, QByteArray());
    confirme();
    ts.dialogs << Answer::login(kMotDePasseSauv) << Answer::passwordRegistered("Nouveau-1");
    ASSERT_TRUE(Rest_Vako(ts, club, sauvegarde));
    EXPECT_TRUE(ts.dialogs.messages().contains("Vous devez protéger la base de données avec un mot de passe."));
    EXPECT_NO_THROW(openClubDatabase("Nouveau-1"));
}

// Each refusal: the club database and the backup stay byte for byte, with
// the message that says why.
TEST_F(RestVako, RefusalsLeaveEverythingAsItWas)
{
    sauve();
    const QString autres = dossier + "/autres.sjd";
    // A personalised backup carries the names of its settings.
    ts.dialogs << Answer::input("Marc");
    // A personalised backup needs the settings file, which is made here and deleted once the
    // backup is written.
    ASSERT_TRUE(Ouvre_Perso(ts, true).succes);
    ts.dialogs.clear();
    sauve(SauvegardePersonnalisee, dossier + "/perso.sjd");
    QFile::remove(Fichier_Perso());
    // The club name is changed only while this backup is written, so its origin names another
    // club; it is set back at once.
    ClubIdentity::current().Nom_Club = "AUTRE CLUB";
    sauve(SauvegardeClub, autres);
    ClubIdentity::current().Nom_Club = kNomClub;
    const QString sansProprietes = dossier + "/sans.sjd";
    // A database with one table but none of the backup's properties. Closing the workspace before
    // reading its bytes lets the truncated copy be taken from a complete file.
    dao::Workspace::defaultWorkspace().createDatabase(sansProprietes, dao::dbLangGeneral)
        ->createTable("T", {dao::FieldDef{"a", dao::dbLong}});
    dao::Workspace::defaultWorkspace().close();
    const QString vide = dossier + "/vide.sjd";
    ecrit(vide, QByteArray());
    const QString etranger = dossier + "/etranger.sjd";
    ecrit(etranger, "Ceci n'est pas une sauvegarde.");
    const QString tronque = dossier + "/tronque.sjd";
    // The first 1024 bytes of a real database, giving a file that starts right but is cut short.
    ecrit(tronque, contenu(sansProprietes).left(1024));
    const QString copieClub = dossier + "/club-copie.sjd";
    // A byte copy of the club database, whose type is a current database and whose password is the
    // club's.
    ecrit(copieClub, contenu(club));

    struct Cas {
        const char* nom;
        QString fichier;
        QList<Answer> reponses;
        QString message; // the last message; empty: none at all
        bool critique = false;
    };
    // Answers follow the order in which they are asked: the first question, the last question, the
    // backup's password, then the club's. Files with no properties or unreadable contents stop
    // before any password is asked.
    const QList<Cas> cas{
        {"no", sauvegarde, {Answer::no()}, ""},
        {"stop", sauvegarde, {Answer::yes(), Answer::no()}, ""},
        {"missing", dossier + "/absente.sjd", {Answer::yes(), Answer::yes()},
         "La base de donnée " + dossier + "/absente.sjd n'existe pas"},
        {"empty backup password", sauvegarde, {Answer::yes(), Answer::yes(), Answer::loginCancelled()}, ""},
        {"wrong backup password", sauvegarde, {Answer::yes(), Answer::yes(), Answer::login("faux")},
         "Erreur de mot de passe", true},
        {"wrong club password", sauvegarde,
         {Answer::yes(), Answer::yes(), Answer::login(kMotDePasseSauv), Answer::login("faux")},
         "Erreur de mot de passe", true},
        {"empty club password", sauvegarde,
         {Answer::yes(), Answer::yes(), Answer::login(kMotDePasseSauv), Answer::loginCancelled()}, ""},
        {"type 4", dossier + "/perso.sjd", {Answer::yes(), Answer::yes(), Answer::login(kMotDePasseSauv)},
         "Cette sauvegarde ne convient pas au type de sauvegarde. Cette sauvegarde est une Sauvegarde "
         "personnalisée des données du club."},
        {"type 2", copieClub, {Answer::yes(), Answer::yes(), Answer::login(kClubPassword)},
         "Cette sauvegarde ne convient pas au type de sauvegarde. Cette sauvegarde est une Base de donnée vako "
         "courante."},
        {"other club", autres, {Answer::yes(), Answer::yes(), Answer::login(kMotDePasseSauv)},
         "Cette sauvegarde n'est pas à votre club."},
        {"no properties", sansProprietes, {Answer::yes(), Answer::yes()},
         "Ce fichier n'est pas une sauvegarde des données du club."},
        {"zero-byte", vide, {Answer::yes(), Answer::yes()}, "Erreur survenue.", true},
        {"foreign", etranger, {Answer::yes(), Answer::yes()}, "Erreur survenue.", true},
        {"truncated", tronque, {Answer::yes(), Answer::yes()}, "Erreur survenue.", true},
    };
    const QByteArray clubAvant = contenu(club);
    for (const Cas& c : cas) {
        ts.dialogs.clear();
        // Held again each round because a case ending in an error box forgets it.
        InfoCLUB::Retenir(kClubPassword);
        const QByteArray fichierAvant = contenu(c.fichier);
        for (const Answer& a : c.reponses)
            ts.dialogs << a;
        // One question is shown when a single answer is queued and two otherwise, plus one error
        // box when critique is set. For example, "wrong club password" has four answers and
        // expects 2 + 1 = 3.
        ts.dialogs.expectCritical(int(c.reponses.size() >= 2 ? 2 : 1) + (c.critique ? 1 : 0));
        EXPECT_FALSE(Rest_Vako(ts, club, c.fichier)) << c.nom;
        // The negative lookahead drops the two questions, so a case expecting no message must have
        // shown nothing else.
        const QStringList shownMessages = ts.dialogs.messages().filter(QRegularExpression("^(?!Attention|Lancer la restauration)"));
        if (c.message.isEmpty())
            EXPECT_TRUE(shownMessages.isEmpty()) << c.nom;
        else
            EXPECT_TRUE(ts.dialogs.lastMessage().startsWith(c.message))
                << c.nom << ": " << ts.dialogs.lastMessage().toStdString();
        EXPECT_EQ(contenu(club), clubAvant) << c.nom;
        EXPECT_EQ(contenu(c.fichier), fichierAvant) << c.nom;
        // A refusal keeps the club password; an error box forgets it.
        EXPECT_EQ(InfoCLUB::Connu(), !c.critique) << c.nom;
        EXPECT_EQ(fichiers(QFileInfo(club).path()), QStringList{"club.vak"}) << c.nom;
        ts.dialogs.expectNothingLeft();
    }
}

TEST_F(RestVako, RegistrationCancelledStops)
{
    sauve();
    QFile::remove(club);
    confirme();
    // With the club database removed, a new password must be registered. Cancelling it stops the
    // restore, and no club file is created.
    ts.dialogs << Answer::login(kMotDePasseSauv) << Answer::passwordRegistrationCancelled();
    EXPECT_FALSE(Rest_Vako(ts, club, sauvegarde));
    EXPECT_FALSE(QFileInfo::exists(club));
}

TEST_F(RestVako, FullDiskKeepsTheClubDatabase)
{
    sauve();
    const QByteArray clubAvant = contenu(club);
    confirme();
    ts.dialogs << Answer::login(kMotDePasseSauv) << Answer::login(kClubPassword);
    ts.dialogs.expectCritical();
    {
        // Within this block file sizes are capped at 8192 bytes; active() confirms the cap took
        // effect. The copy then fails while the club database is left byte for byte with nothing
        // beside it.
        FileSizeLimit plein(8192);
        ASSERT_TRUE(plein.active());
        EXPECT_FALSE(Rest_Vako(ts, club, sauvegarde));
    }
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Erreur survenue lors de la copie des données."))
        << ts.dialogs.lastMessage().toStdString();
    EXPECT_EQ(contenu(club), clubAvant);
    EXPECT_EQ(fichiers(QFileInfo(club).path()), QStringList{"club.vak"});
}

TEST_F(RestVako, JournalBesideTheClubDatabaseStopsTheRestore)
{
    sauve();
    const QByteArray clubAvant = contenu(club);
    // A file named like the SQLite rollback journal of the club database stops the restore. Both
    // it and the club database stay as they were.
    ecrit(club + "-journal", "journal");
    confirme();
    ts.dialogs << Answer::login(kMotDePasseSauv) << Answer::login(kClubPassword);
    ts.dialogs.expectCritical();
    EXPECT_FALSE(Rest_Vako(ts, club, sauvegarde));
    EXPECT_EQ(contenu(club), clubAvant);
    EXPECT_EQ(contenu(club + "-journal"), "journal");
}

// The restore closes the club's file only: a competition open in the same
// workspace stays open.
TEST_F(RestVako, OtherOpenFilesStayOpen)
{
    sauve();
    const QString autre = dossier + "/competition.vak";
    // A second database is opened in the same default workspace. After the restore it must still
    // be open and writable, with the insert touching one row.
    auto competition = dao::Workspace::defaultWorkspace().createDatabase(autre, dao::dbLangGeneral);
    competition->createTable("T", {dao::FieldDef{"a", dao::dbLong}});
    confirme();
    ts.dialogs << Answer::login(kMotDePasseSauv) << Answer::login(kClubPassword);
    ASSERT_TRUE(Rest_Vako(ts, club, sauvegarde));
    EXPECT_TRUE(competition->isOpen());
    EXPECT_EQ(competition->execute("INSERT INTO T (a) VALUES (1)"), 1);
}

// A backup whose table or field name cannot be quoted is not a backup:
// nothing is written.
TEST_F(RestVako, UnquotableNamesAreRefused)
{
    // Each statement puts a "]" in a table name or a field name. It goes through sqlite3_exec
    // directly, under the backup properties, so only the names can cause the refusal.
    for (const char* sql : {"CREATE TABLE \"a]b\" (x INTEGER)", "CREATE TABLE t (\"x]y\" INTEGER)"}) {
        const QString fichier = dossier + "/noms.sjd";
        // Removed so each round creates its file anew rather than opening the one from the
        // previous round.
        QFile::remove(fichier);
        {
            auto db = dao::Workspace::defaultWorkspace().createDatabase(fichier, dao::dbLangGeneral);
            ecritProprietes(*db, ts.clock.today(), SauvegardeClub, kNomClub);
            ASSERT_EQ(sqlite3_exec(db->handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
            db->close();
        }
        ts.dialogs.clear();
        InfoCLUB::Retenir(kClubPassword);
        const QByteArray clubAvant = contenu(club);
        confirme();
        ts.dialogs.expectCritical();
        EXPECT_FALSE(Rest_Vako(ts, club, fichier)) << sql;
        EXPECT_EQ(ts.dialogs.shown().last().title, "ERREUR !") << sql;
        EXPECT_EQ(contenu(club), clubAvant) << sql;
        ts.dialogs.expectNothingLeft();
    }
}
