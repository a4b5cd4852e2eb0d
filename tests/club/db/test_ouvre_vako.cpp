// Opening the club database: first use, password, type marker, upgrade of
// older files, and files that cannot be opened.
#include "app/ProgramFolders.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "common/Def_Champ.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "support/ClubFixture.h"
#include "support/FileSizeLimit.h"
#include "support/FreshRoot.h"
#include "support/ScriptedDialogs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vako;
using namespace vako::test;

namespace {

// The SHA-256 of the file, or an empty array when it cannot be read, so equal values before and
// after show that nothing was written.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Hidden files are listed too, so a leftover temporary file such as .club.vak.vako-new would show
// up next to club.vak.
QStringList clubFolderFiles()
{
    return QDir(QFileInfo(ProgramFolders::clubDatabase()).absolutePath())
        .entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString f() { return ProgramFolders::clubDatabase(); }

// Fresh program folders for each test; c3 is built from the same services, so its dialogs go
// through ui and are scripted by it.
class OuvreVako : public ::testing::Test {
protected:
    void SetUp() override { ProgramFolders::create(); }
    TestServices services;
    ScriptedDialogs& ui = services.dialogs;
    Class3 c3{services.services};
};

// Builds a club file in an older layout: the first 27 Judokas fields, a 50-wide tariff
// designation, Familles without nom_fam, three Invit_comp fields, four tables in all and one row
// in each. Stype 2 lets it pass the type check.
void makeOlderClubFile()
{
    auto db = dao::Workspace::defaultWorkspace().createDatabase(f(), dao::dbLangGeneral + ";pwd=" + kClubPassword);
    db->setApplicationId(ClubApplicationId);
    QList<dao::FieldDef> judokas;
    for (const ChampDef& c : Def_Champs("CLUB", "Judokas").mid(0, 27))
        judokas << c.fieldDef();
    db->createTable("Judokas", judokas);
    db->createTable("Tarifs", {{"Dés_tar", dao::dbText, 50}, {"Licence", dao::dbInteger, 2}});
    db->createTable("Familles", {{"prenom_fam", dao::dbText, 20}, {"Nfami", dao::dbInteger, 2}});
    db->createTable("Invit_comp", {{"Ville", dao::dbText, 25}, {"heur_Cadet", dao::dbText, 255},
                                   {"heur_Poussin", dao::dbText, 10}});
    db->execute("INSERT INTO Judokas (nom_judoka, [prénom_judoka], Number) VALUES ('DURAND', 'léa', 7)");
    db->execute("INSERT INTO Tarifs ([Dés_tar], Licence) VALUES ('Adulte', 40)");
    db->execute("INSERT INTO Familles (prenom_fam, Nfami) VALUES ('Paul', 3)");
    db->execute("INSERT INTO Invit_comp (Ville, heur_Poussin) VALUES ('LYON', '9h30')");
    // This Sdate lets the upgrade test check that the existing property survives.
    db->createProperty("Sdate", dao::dbDate, QDate(2010, 9, 1));
    db->createProperty("Stype", dao::dbInteger, 2);
    db->createProperty("Sorigine", dao::dbText, QString("JUDO CLUB"));
}

} // namespace

TEST_F(OuvreVako, FirstUseAsksTheNewPasswordCreatesTheFileAndGivesTheStatusesInOrder)
{
    ui << Answer::passwordRegistered("secret");
    // No file exists, so the new-password dialog opens instead of the login prompt and the file is
    // created.
    ASSERT_TRUE(c3.ouvre_vako());
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown().first().kind, "registerPassword");
    EXPECT_EQ(ui.shown().first().title, "Mot de passe de " + f());
    EXPECT_TRUE(QFileInfo::exists(f()));
    EXPECT_EQ(clubFolderFiles(), QStringList{"club.vak"});
    EXPECT_TRUE(InfoCLUB::Connu());
    EXPECT_EQ(c3.BDClub, nullptr); // closed again
    EXPECT_EQ(ui.progressLog().first(), "Form107: Ouverture de " + f());

    const QString m = "Mise à jour de la base de données " + f() + ".";
    // When the file is created, every table step is reported and the type check comes last.
    EXPECT_EQ(ui.statuses(), (QStringList{
                                 "Ouverture de la base de données " + f() + ", vérification du mot de passe.",
                                 "Création de l'objet base de données avec le fichier " + f(),
                                 m,
                                 m + " - initialisation",
                                 m + " - judokas",
                                 m + " - clubs",
                                 m + " - tarifs",
                                 m + " - familles",
                                 m + " - cours",
                                 m + " - listes d'engagement",
                                 m + " - Initations",
                                 m + " - configuration BDD",
                                 "Vérification du type de fichier de " + f(),
                             }));

    // The password is remembered: no further prompt while the program runs.
    ui.clear();
    EXPECT_TRUE(c3.ouvre_vako());
    EXPECT_TRUE(ui.shown().isEmpty());
    // Opening with the registered password shows that the file was created with it.
    auto db = openClubDatabase("secret");
    EXPECT_EQ(db->tableCount(), 8);
}

TEST_F(OuvreVako, CancelledRegistrationCreatesNothing)
{
    ui << Answer::passwordRegistrationCancelled();
    // After a cancelled registration there is no file, no remembered password and no message.
    EXPECT_FALSE(c3.ouvre_vako());
    EXPECT_TRUE(clubFolderFiles().isEmpty());
    EXPECT_FALSE(InfoCLUB::Connu());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(OuvreVako, ExistingFileOpensWithTheConnexionPasswordOncePerRun)
{
    createClubDatabase(kClubPassword, false);
    ui << Answer::login(kClubPassword);
    ASSERT_TRUE(c3.ouvre_vako());
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown().first().kind, "login");
    EXPECT_EQ(ui.shown().first().title, "Mot de passe de " + f());
    const QString m = "Mise à jour de la base de données " + f() + ".";
    // For an existing file, the type check comes before the update, unlike at creation.
    EXPECT_EQ(ui.statuses().mid(0, 4),
              (QStringList{"Ouverture de la base de données " + f() + ", vérification du mot de passe.",
                           "Création de l'objet base de données avec le fichier " + f() + " avec mot de passe",
                           "Vérification du type de fichier de " + f(), m}));
    // The update ends at the Initations step; the "configuration BDD" step of a creation does not
    // appear for an existing file.
    EXPECT_EQ(ui.statuses().last(), m + " - Initations");
    ui.clear();
    EXPECT_TRUE(c3.ouvre_vako());
    EXPECT_TRUE(ui.shown().isEmpty());
}

TEST_F(OuvreVako, CurrentFileIsNotWritten)
{
    createClubDatabase();
    // Both the hash and the modification time must stay the same, so even rewriting identical
    // bytes would be caught.
    const QByteArray before = contentOf(f());
    const QDateTime modified = QFileInfo(f()).lastModified();
    ASSERT_TRUE(c3.ouvre_vako());
    EXPECT_EQ(contentOf(f()), before);
    EXPECT_EQ(QFileInfo(f()).lastModified(), modified);
    EXPECT_EQ(clubFolderFiles(), QStringList{"club.vak"});
}

// A wrong or empty password: the error box of the open, the password
// forgotten, asked again by the next open.
TEST_F(OuvreVako, WrongOrCancelledPasswordIsAskedAgainNextTime)
{
    createClubDatabase(kClubPassword, false);
    const QByteArray before = contentOf(f());
    // A wrong password and a cancelled prompt end the same way: the same error box, nothing
    // remembered, the file untouched.
    for (const Answer& wrong : {Answer::login("faux"), Answer::loginCancelled()}) {
        ui.clear();
        ui << wrong;
        ui.expectCritical();
        EXPECT_FALSE(c3.ouvre_vako());
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().startsWith(
            "Erreur lors de la création de l'objet base de données " + f() + ".\nErreur numéro 3031\nMessage erreur : "))
            << ui.messages().first().toStdString();
        EXPECT_EQ(ui.shown().last().title, "Erreur");
        EXPECT_FALSE(InfoCLUB::Connu());
        EXPECT_EQ(contentOf(f()), before);
    }
    ui.clear();
    // The right password is asked again, which shows neither failed attempt was kept.
    ui << Answer::login(kClubPassword);
    EXPECT_TRUE(c3.ouvre_vako());
}

TEST_F(OuvreVako, FilesOfAnotherTypeAreRefusedAndLeftAsTheyAre)
{
    // Every Stype other than 2 is refused, and the message names the type through Class3::Typ_sav.
    const std::pair<int, const char*> cases[] = {
        {1, "Sauvegarde des données du club"},
        {3, "Fichier de personnalisation"},
        {4, "Sauvegarde personnalisée des données du club"},
        {5, "Sauvegarde personnalisée des données du club (Fichier échange des paramètres de sauvegarde)"},
        {9, "Fichier de type inconnu"},
    };
    for (const auto& [type, name] : cases) {
        SCOPED_TRACE(type);
        QFile::remove(f());
        createClubDatabase(kClubPassword, false);
        {
            auto db = openClubDatabase();
            db->setProperty("Stype", type);
            // An older layout as well: nothing may be added to it.
            db->dropTable("Invit_comp");
        }
        const QByteArray before = contentOf(f());
        ui.clear();
        ui << Answer::login(kClubPassword);
        EXPECT_FALSE(c3.ouvre_vako());
        EXPECT_EQ(ui.messages(),
                  QStringList{QString("La base de données du club ne correspond pas au type de données attendues. "
                                      "Elle est du type : %1.").arg(QString::fromUtf8(name))});
        EXPECT_EQ(contentOf(f()), before);
        EXPECT_FALSE(InfoCLUB::Connu());
        // An empty progress log shows the refusal comes before any structure step.
        EXPECT_TRUE(ui.progressLog().isEmpty()) << "no structure step";
    }
}

TEST_F(OuvreVako, FileWithoutPropertiesIsRefusedUnchanged)
{
    {
        // The file has a table but no Stype, Sdate or Sorigine, so the type check itself fails
        // with an error box and nothing is added.
        auto db = dao::Workspace::defaultWorkspace().createDatabase(
            f(), dao::dbLangGeneral + ";pwd=" + kClubPassword);
        db->createTable("Judokas", {{"nom_judoka", dao::dbText, 20}});
    }
    const QByteArray before = contentOf(f());
    ui << Answer::login(kClubPassword);
    ui.expectCritical();
    EXPECT_FALSE(c3.ouvre_vako());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith("Erreur lors de la vérification du type de fichier de " + f()
                                                 + "\nErreur numéro 3270\n"));
    EXPECT_EQ(contentOf(f()), before);
}

// Files that cannot be opened: the error box with its number, the password
// forgotten, the file left as it was and never recreated.
TEST_F(OuvreVako, DamagedForeignOrLockedFilesAreReportedAndLeftAlone)
{
    // name labels the trace, number is the error number expected in the message, and make builds
    // the file before each round.
    struct Case {
        const char* name;
        int number;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"zero-byte", 3343, [] { QFile file(f()); ASSERT_TRUE(file.open(QIODevice::WriteOnly)); }},
        {"truncated", 3343, [] {
             createClubDatabase(kClubPassword, false);
             QFile file(f());
             // A real club file cut to its first 1500 bytes.
             ASSERT_TRUE(file.resize(1500));
         }},
        {"foreign", 3343, [] {
             QFile file(f());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // 200 repetitions give plain text long enough to pass for a database file by its
             // size.
             file.write(QByteArray("Liste des judokas du club\r\n").repeated(200));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(f());
        c.make();
        const QByteArray before = contentOf(f());
        ui.clear();
        ui << Answer::login(kClubPassword);
        ui.expectCritical();
        EXPECT_FALSE(c3.ouvre_vako());
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().contains(QString("\nErreur numéro %1\nMessage erreur : ").arg(c.number)))
            << ui.messages().first().toStdString();
        EXPECT_EQ(contentOf(f()), before);
        // Only club.vak remains, so a failed open leaves no other file in the folder.
        EXPECT_EQ(clubFolderFiles(), QStringList{"club.vak"});
        EXPECT_FALSE(InfoCLUB::Connu());
    }
}

TEST_F(OuvreVako, FileLockedByAnotherOpenIsALockError)
{
    createClubDatabase(kClubPassword, false);
    // owner keeps its exclusive open while ouvre_vako runs; the hash is taken with the row already
    // in it, so any change after owner closes would come from ouvre_vako.
    auto owner = dao::Workspace::defaultWorkspace().openDatabase(f(), true, false, ";pwd=" + kClubPassword);
    owner->execute("INSERT INTO Clubs (Nom_du_club) VALUES ('JUDO CLUB')");
    const QByteArray before = contentOf(f());
    ui << Answer::login(kClubPassword);
    ui.expectCritical();
    EXPECT_FALSE(c3.ouvre_vako());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains("\nErreur numéro 3050\n")) << ui.messages().first().toStdString();
    EXPECT_FALSE(InfoCLUB::Connu());
    owner->close();
    EXPECT_EQ(contentOf(f()), before);
}

TEST_F(OuvreVako, MissingFolderIsReportedWithoutAskingAPassword)
{
    // Without the folder, the error comes before any password dialog, so the single box shown is
    // the error box, and the folder is not recreated.
    QDir(QFileInfo(f()).absolutePath()).removeRecursively();
    ui.expectCritical();
    EXPECT_FALSE(c3.ouvre_vako());
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith("Erreur à l'ouverture du fichier " + f() + ". \nErreur numéro 3044\n"))
        << ui.messages().first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(f()).absolutePath()));
}

// An older club database: Judokas without e-mail and belts, no Presences,
// a narrow tariff designation, a family table without its name field.
TEST_F(OuvreVako, OlderFileIsUpgradedWithItsDataIntact)
{
    makeOlderClubFile();
    ui << Answer::login(kClubPassword);
    ASSERT_TRUE(c3.ouvre_vako()) << ui.messages().join('|').toStdString();

    auto db = openClubDatabase();
    EXPECT_EQ(db->table("Judokas").fields.size(), 62);
    EXPECT_EQ(db->table("Judokas").fields.last().name, "e_mail");
    EXPECT_EQ(db->table("Presences").fields.size(), 4);
    auto fieldOf = [&](const QString& table, const QString& name) {
        for (const dao::FieldDef& fd : db->table(table).fields)
            if (fd.name == name)
                return fd;
        return dao::FieldDef{};
    };
    EXPECT_EQ(fieldOf("Tarifs", "Dés_tar").size, 255);
    EXPECT_EQ(fieldOf("Invit_comp", "heur_Cadet").size, 255);
    EXPECT_EQ(fieldOf("Invit_comp", "heur_Poussin").size, 255);
    EXPECT_EQ(fieldOf("Familles", "nom_fam").size, 20);
    // nom_fam is added after the two fields Familles already had, at position 2.
    EXPECT_EQ(db->table("Familles").fields.at(2).name, "nom_fam"); // added after the fields it had
    EXPECT_EQ(fieldOf("Judokas", "Bl").type, dao::dbDate);
    EXPECT_EQ(db->tableCount(), 8);
    EXPECT_EQ(db->property("Pkey", "Judokas").toString(), "Number");
    EXPECT_TRUE(db->property("Separable", "Judokas").toBool());
    EXPECT_FALSE(db->property("Separable", "Tarifs").toBool());
    // The old Sdate is kept rather than replaced by the day of the upgrade.
    EXPECT_EQ(db->property("Sdate").toDate(), QDate(2010, 9, 1));

    auto rs = db->openRecordset("SELECT nom_judoka, [prénom_judoka], Number, e_mail FROM Judokas");
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(0).toString(), "DURAND");
    EXPECT_EQ(rs->value(1).toString(), "léa");
    EXPECT_EQ(rs->value(2).toInt(), 7);
    // Fields added by the upgrade are NULL on existing rows.
    EXPECT_TRUE(rs->value(3).isNull());
    auto tarif = db->openRecordset("SELECT [Dés_tar], Licence FROM Tarifs");
    EXPECT_EQ(tarif->value(0).toString(), "Adulte");
    EXPECT_EQ(tarif->value(1).toInt(), 40);
    auto invit = db->openRecordset("SELECT Ville, heur_Poussin FROM Invit_comp");
    EXPECT_EQ(invit->value(1).toString(), "9h30");
    auto fam = db->openRecordset("SELECT Nfami, nom_fam FROM Familles");
    EXPECT_EQ(fam->value(0).toInt(), 3);
    EXPECT_TRUE(fam->value(1).isNull());
}

TEST_F(OuvreVako, CreationThatCannotBeWrittenLeavesNothing)
{
    // A folder that is read-only to its owner makes creation fail. Write permission is restored
    // before the folder is listed.
    if (geteuid() != 0) {
        const QString folder = QFileInfo(f()).absolutePath();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        ui << Answer::passwordRegistered("secret");
        ui.expectCritical();
        EXPECT_FALSE(c3.ouvre_vako());
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(clubFolderFiles().isEmpty());
        EXPECT_FALSE(InfoCLUB::Connu());
        return;
    }
    // The superuser writes anywhere: a file standing where the new one is
    // built stops the creation instead.
    QDir().mkpath(QFileInfo(f()).absolutePath() + "/.club.vak.vako-new");
    ui << Answer::passwordRegistered("secret");
    ui.expectCritical();
    EXPECT_FALSE(c3.ouvre_vako());
    EXPECT_FALSE(QFileInfo::exists(f()));
    EXPECT_FALSE(InfoCLUB::Connu());
}

// The upgrade is one transaction: when the disk is full half-way, the older
// file keeps its layout and data (its bytes may differ: the engine writes
// back the pages it restores with fresh encryption).
TEST_F(OuvreVako, UpgradeThatFailsLeavesTheOlderFileAsItWas)
{
    makeOlderClubFile();
    openClubDatabase()->close(); // its key derived before the disk fills up
    ui << Answer::login(kClubPassword);
    // The number of error boxes a full disk produces is left open, so every box is allowed.
    ui.allowCriticals();
    bool opened = true;
    {
        // The file may not grow beyond its current size, so the first step that enlarges it fails;
        // the limit is lifted when the block ends, before the checks.
        FileSizeLimit plein(QFileInfo(f()).size());
        ASSERT_TRUE(plein.active());
        opened = c3.ouvre_vako();
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(clubFolderFiles(), QStringList{"club.vak"});
    EXPECT_FALSE(InfoCLUB::Connu());
    auto db = openClubDatabase();
    // Only the four original tables, the 27 Judokas fields, the 50-wide designation, the two
    // Familles fields and no Separable property remain, so no part of the upgrade was kept.
    EXPECT_EQ(db->tableNames(), (QStringList{"Judokas", "Tarifs", "Familles", "Invit_comp"}));
    EXPECT_EQ(db->table("Judokas").fields.size(), 27);
    EXPECT_EQ(db->table("Tarifs").fields.first().size, 50);
    EXPECT_EQ(db->table("Familles").fields.size(), 2);
    EXPECT_FALSE(db->hasProperty("Separable", "Judokas"));
    EXPECT_EQ(db->openRecordset("SELECT nom_judoka FROM Judokas")->value(0).toString(), "DURAND");
}
