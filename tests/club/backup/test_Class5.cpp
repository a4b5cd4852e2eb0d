// The personalised backup: its settings file perso.vak (created, brought in
// line with the club database, checked for its type and owner) and the
// type-4 backup that carries the settings' names.
#include "club/backup/Class5.h"
#include "club/backup/SauveVako.h"
#include "club/db/Class3.h"
#include "settings/INIFile.h"
#include "SauvegardeFixture.h"

using namespace vako;
using namespace vako::test;

namespace {

const QString kUser = QStringLiteral("Marc");
// The first question Creer_Sauvegarde_Perso asks, spelled exactly as the program shows it.
// kQuestionEffacer is asked only when a floppy copy already exists.
const QString kQuestionDisquette = QStringLiteral(
    "Voulez-vous créer une disquette 'Personnalisée' ? (Cette disquette sera demandée à toute personne qui voudra lire votre sauvegarde personnalisée.");
const QString kQuestionEffacer =
    QStringLiteral("Un fichier personnalisé existe déjà sur cette diquette, Effacer le fichier ?");

// Fixture that creates the settings file, opens it with its password and sets its database
// properties directly.
class Perso : public SauvegardeFixture {
protected:
    // Creates perso.vak through a first opening, closed.
    void creePerso()
    {
        // The first opening asks for the user name. The clear afterwards discards its dialogs, so
        // each test checks only its own.
        ts.dialogs << Answer::input(kUser);
        ASSERT_TRUE(Ouvre_Perso(ts, true).succes);
        ts.dialogs.clear();
    }
    std::unique_ptr<dao::Database> ouvrePerso()
    {
        return dao::Workspace::defaultWorkspace().openDatabase(Fichier_Perso(), false, false,
                                                               ";pwd=" + Mot_De_Passe_Perso());
    }
    // Writes one database property. The handle is dropped when the helper returns, before the code
    // under test opens the file again.
    void metPropriete(const QString& nom, const QVariant& valeur)
    {
        auto db = ouvrePerso();
        db->setProperty(nom, valeur);
    }
};

TEST_F(Perso, FirstOpeningCreatesTheFileWithEveryTableUnchosen)
{
    ts.dialogs << Answer::input(kUser);
    // On a first opening the state reports the user typed, backup number 0, and neither Parametre
    // nor base set.
    const EtatPerso etat = Ouvre_Perso(ts, true);
    ASSERT_TRUE(etat.succes);
    EXPECT_EQ(etat.User, kUser);
    EXPECT_EQ(etat.NSAV, 0);
    EXPECT_FALSE(etat.Parametre);
    EXPECT_FALSE(etat.base);
    EXPECT_EQ(ts.dialogs.shown().first().text, "Nom de l'utilisateur ?");
    EXPECT_EQ(ts.dialogs.shown().first().title, "VAKO.EXE");
    EXPECT_EQ(ts.dialogs.statuses().last(), "Fin de la Vérification");

    auto club = openClubDatabase();
    auto perso = ouvrePerso();
    // The settings file mirrors the club's tables: same names and field counts, every field
    // Boolean, and exactly one row, all false, meaning no field is chosen yet.
    EXPECT_EQ(perso->tableNames(), club->tableNames());
    for (const QString& t : club->tableNames()) {
        const dao::TableInfo champs = perso->table(t);
        ASSERT_EQ(champs.fields.size(), club->table(t).fields.size()) << t.toStdString();
        for (const dao::FieldDef& f : champs.fields)
            EXPECT_EQ(f.type, dao::dbBoolean);
        auto rs = perso->openRecordset("SELECT * FROM [" + t + "]");
        ASSERT_FALSE(rs->eof());
        for (const QString& f : rs->fieldNames())
            EXPECT_FALSE(rs->value(f).toBool()) << (t + "." + f).toStdString();
        rs->moveNext();
        EXPECT_TRUE(rs->eof()) << "one row in " << t.toStdString();
        // Each table's Separ property copies the club table's Separable property.
        EXPECT_EQ(perso->property("Separ", t).toBool(), club->property("Separable", t).toBool()) << t.toStdString();
    }
    // The settings file is type 3. The tests below expect type 4 for a personalised backup and
    // type 5 for the floppy copy.
    EXPECT_EQ(perso->property("Stype").toInt(), 3);
    EXPECT_EQ(perso->property("Sorigine").toString(), kNomClub);
    // The date comes from the test clock, not the system clock.
    EXPECT_EQ(perso->property("Sdate").toDate(), ts.clock.today());
    EXPECT_EQ(perso->property("User").toString(), kUser);
    EXPECT_EQ(perso->property("N°SAV").toDouble(), 0.0);
    EXPECT_FALSE(perso->property("Parametré").toBool());
    // The check beeps once per club table.
    EXPECT_EQ(ts.dialogs.beeps(), club->tableCount());
    // Written beside its place and renamed: nothing else is left there.
    EXPECT_EQ(fichiers(QFileInfo(Fichier_Perso()).path()), (QStringList{"club.vak", "perso.vak"}));
    ts.dialogs.expectNothingLeft();
}

TEST_F(Perso, NewClubFieldAppearsUnchosenAndChoicesStay)
{
    creePerso();
    // Chooses the second Judokas field, ticks it in the settings, then adds a text field to the
    // club table.
    const QString choisi = openClubDatabase()->table("Judokas").fields.at(1).name;
    {
        auto perso = ouvrePerso();
        perso->execute("UPDATE [Judokas] SET [" + choisi + "] = ?", {true});
    }
    {
        auto club = openClubDatabase();
        club->appendField("Judokas", dao::FieldDef{"Ceinture noire", dao::dbText, 20, false});
    }
    // Reopening brings the settings in line with the club: the earlier choice stays true, and the
    // new field appears as false rather than null.
    ASSERT_TRUE(Ouvre_Perso(ts, true).succes);
    auto perso = ouvrePerso();
    auto rs = perso->openRecordset("SELECT * FROM [Judokas]");
    EXPECT_TRUE(rs->value(choisi).toBool());
    EXPECT_FALSE(rs->value("Ceinture noire").isNull());
    EXPECT_FALSE(rs->value("Ceinture noire").toBool());
}

// A file that is not this club's settings is refused and left as it was.
TEST_F(Perso, ForeignFilesAreRefusedUntouched)
{
    // Each case alters one property of a valid settings file and gives the two expected messages,
    // the error text then the box text.
    struct Cas {
        const char* propriete;
        QVariant valeur;
        QString message;
        QString boite;
    };
    // Type 5 is the floppy copy's type, so the settings opener rejects it, and its message names
    // the type through Class3::Typ_sav.
    const QList<Cas> cas{
        {"Sorigine", QStringLiteral("JUDO CLUB VOISIN"), "La base de données installée n'est pas à votre club.",
         "Erreur de provenance."},
        {"Stype", 5,
         "La base de données du club ne correspond pas au type de données attendues. Elle est du type : "
             + Class3::Typ_sav(5) + ".",
         "Erreur de type de données."},
    };
    for (const Cas& c : cas) {
        // Removing the file lets creePerso start from nothing on every round.
        QFile::remove(Fichier_Perso());
        creePerso();
        metPropriete(c.propriete, c.valeur);
        // Snapshot of the bytes: a refused opening must leave the file exactly as it was.
        const QByteArray avant = contenu(Fichier_Perso());
        ts.dialogs.expectCritical(1);
        const EtatPerso etat = Ouvre_Perso(ts, true);
        EXPECT_FALSE(etat.succes) << c.propriete;
        EXPECT_EQ(ts.dialogs.messages(), (QStringList{c.message, c.boite})) << c.propriete;
        EXPECT_EQ(ts.dialogs.shown().last().title, "Erreur");
        EXPECT_EQ(contenu(Fichier_Perso()), avant) << c.propriete;
        ts.dialogs.clear();
    }
}

TEST_F(Perso, FileKeyedWithAnotherPasswordIsRefused)
{
    creePerso();
    // Writing a different password into the settings file makes the existing perso.vak unopenable.
    ASSERT_TRUE(Ecrire_INI(MotDePassePersoKey, "q", ProgramFolders::settingsFile()));
    const QByteArray avant = contenu(Fichier_Perso());
    ts.dialogs.expectCritical(1);
    EXPECT_FALSE(Ouvre_Perso(ts, true).succes);
    EXPECT_TRUE(ts.dialogs.messages().last().startsWith(
        "Erreur lors de l'ouverture du fichier de personnalisation. Ce fichier n'appartient pas à votre club ! "
        "(Erreur de mot de passe)\nErreur numéro 3031"));
    EXPECT_EQ(contenu(Fichier_Perso()), avant);
}

TEST_F(Perso, PasswordComesFromTheSettings)
{
    // The default password has one character. Once "z" is written to the settings, a file created
    // afterwards opens with ";pwd=z".
    EXPECT_EQ(Mot_De_Passe_Perso().size(), 1);
    ASSERT_TRUE(Ecrire_INI(MotDePassePersoKey, "z", ProgramFolders::settingsFile()));
    creePerso();
    EXPECT_NO_THROW(dao::Workspace::defaultWorkspace().openDatabase(Fichier_Perso(), false, true, ";pwd=z"));
}

TEST_F(Perso, CreerRefusesUntilTheSettingsAreSaved)
{
    creePerso();
    ts.dialogs.expectCritical(1);
    // Parametré is still false after creation, so the command is refused and no backup appears.
    Creer_Sauvegarde_Perso(ts);
    EXPECT_EQ(ts.dialogs.messages(),
              QStringList{"Base de données personnalisée non parametrée. Impossible de lancer la commande"});
    EXPECT_EQ(ts.dialogs.shown().last().title, "VAKO.EXE");
    EXPECT_FALSE(QFileInfo::exists(sauvegarde));
}

TEST_F(Perso, AnsweringNoDoesNothing)
{
    creePerso();
    metPropriete("Parametré", true);
    // "No" to the floppy question and "no" to the backup question: no backup is written, and the
    // floppy folder is not created.
    ts.dialogs << Answer::no() << Answer::no();
    Creer_Sauvegarde_Perso(ts);
    EXPECT_EQ(ts.dialogs.messages(), (QStringList{kQuestionDisquette, "Voulez-vous créer une sauvegarde ?"}));
    EXPECT_EQ(fichiers(dossier), QStringList{});
    EXPECT_FALSE(QFileInfo::exists(ProgramFolders::floppy()));
    ts.dialogs.expectNothingLeft();
}

namespace {

// Every column of a table, row by row in key order.
QList<QVariantList> colonnes(dao::Database& db, const QString& table)
{
    // Gathers the table column by column: one list per field, each holding that field's values in
    // rowid order. Two fields over three rows, for example, give two lists of three. This lets a
    // comparison tell which field lost its values.
    QList<QVariantList> out;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
    const QStringList champs = rs->fieldNames();
    for (int i = 0; i < champs.size(); ++i)
        out << QVariantList();
    for (; !rs->eof(); rs->moveNext())
        for (int i = 0; i < champs.size(); ++i)
            out[i] << rs->value(champs.at(i));
    return out;
}

} // namespace

// A personalised backup holds the fields its settings keep and no value of
// the others; a table with nothing kept keeps its rows' keys only.
TEST_F(Perso, TypeFourBackupHoldsOnlyTheFieldsKeptAndTheSettingsNames)
{
    creePerso();
    // Parametré lets the command run, and backup number 2.0 must be carried into the backup's
    // properties.
    metPropriete("Parametré", true);
    metPropriete("N°SAV", 2.0);
    {
        // Judokas: surname and first name kept; Clubs: every field; the
        // other tables: nothing ticked.
        auto perso = ouvrePerso();
        // Ticking a field in the settings means setting its Boolean column to true in the settings
        // row.
        perso->execute("UPDATE Judokas SET nom_judoka = ?, [prénom_judoka] = ?", {true, true});
        QStringList tous;
        QVariantList vrais;
        // Builds one "[field] = ?" assignment and one true value per Clubs field, so a single
        // UPDATE ticks them all.
        for (const dao::FieldDef& f : perso->table("Clubs").fields) {
            tous << "[" + f.name + "] = ?";
            vrais << true;
        }
        perso->execute("UPDATE Clubs SET " + tous.join(", "), vrais);
    }
    // "No" to the floppy copy, "yes" to the backup, then its file name and its new password.
    ts.dialogs << Answer::no() << Answer::yes() << Answer::file(sauvegarde)
               << Answer::passwordRegistered(kMotDePasseSauv);
    Creer_Sauvegarde_Perso(ts);
    EXPECT_EQ(ts.dialogs.lastMessage(), "Sauvegarde achevée.");
    auto source = openClubDatabase();
    auto copie = dao::Workspace::defaultWorkspace().openDatabase(sauvegarde, false, true, ";pwd=" + kMotDePasseSauv);
    EXPECT_EQ(copie->tableNames(), source->tableNames());
    int gardes = 0;
    int vides = 0;
    for (const QString& t : source->tableNames()) {
        const QList<dao::FieldDef> champs = source->table(t).fields;
        const QList<QVariantList> avant = colonnes(*source, t);
        const QList<QVariantList> apres = colonnes(*copie, t);
        ASSERT_EQ(apres.size(), champs.size()) << t.toStdString();
        for (int i = 0; i < champs.size(); ++i) {
            const QString& nom = champs.at(i).name;
            // A field keeps its values when it is Number, a counter, any field of Clubs, or one of
            // the two ticked Judokas names. Every other field keeps its row count but holds only
            // nulls.
            const bool garde = nom == "Number" || champs.at(i).counter || t == "Clubs"
                               || (t == "Judokas" && (nom == "nom_judoka" || nom == "prénom_judoka"));
            const std::string ou = (t + "." + nom).toStdString();
            ASSERT_EQ(apres.at(i).size(), avant.at(i).size()) << ou;
            if (garde) {
                EXPECT_EQ(apres.at(i), avant.at(i)) << ou;
                ++gardes;
            } else {
                for (const QVariant& v : apres.at(i))
                    EXPECT_TRUE(v.isNull()) << ou << ": " << v.toString().toStdString();
                ++vides;
            }
        }
    }
    // Both counts must be positive, so the run covers both kept and emptied fields.
    EXPECT_GT(gardes, 0);
    EXPECT_GT(vides, 0);
    EXPECT_EQ(copie->property("Stype").toInt(), 4);
    EXPECT_EQ(copie->property("Sorigine").toString(), kNomClub);
    EXPECT_EQ(copie->property("User").toString(), kUser);
    EXPECT_EQ(copie->property("N°SAV").toDouble(), 2.0);
    EXPECT_TRUE(copie->property("Parametré").toBool());
    EXPECT_TRUE(copie->checkIntegrity());
    // Only the backup remains in the folder: nothing temporary is left beside it.
    EXPECT_EQ(fichiers(dossier), QStringList{"club.sjd"});
    ts.dialogs.expectNothingLeft();
}

// Without its settings a personalised backup is not written: the previous
// backup stays as it was.
TEST_F(Perso, BackupWithoutReadableSettingsLeavesThePreviousOne)
{
    // A complete club backup is made first, so the failed personalised backup can be compared
    // against it.
    ts.dialogs << Answer::passwordRegistered(kMotDePasseSauv);
    ASSERT_TRUE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    const QByteArray avant = contenu(sauvegarde);
    creePerso();
    metPropriete("Sorigine", QStringLiteral("JUDO CLUB VOISIN"));
    // The existing backup has a password, so replacing it asks for that password first. The
    // foreign settings then stop the backup, and the old file keeps its bytes.
    ts.dialogs << Answer::login(kMotDePasseSauv);
    ts.dialogs.expectCritical(2);
    EXPECT_FALSE(Sauve_Vako(ts, sauvegarde, club, SauvegardePersonnalisee));
    EXPECT_EQ(contenu(sauvegarde), avant);
    EXPECT_EQ(fichiers(dossier), QStringList{"club.sjd"});
    EXPECT_EQ(ts.dialogs.shown().last().title, "ERREUR !");
    EXPECT_TRUE(ts.dialogs.messages().contains("La base de données installée n'est pas à votre club."));
}

TEST_F(Perso, FloppyCopyIsAnExchangeFileOfTheSettings)
{
    creePerso();
    metPropriete("Parametré", true);
    metPropriete("N°SAV", 3.0);
    QDir().mkpath(ProgramFolders::floppy());
    // "Yes" to the floppy copy and "no" to the backup: only the exchange file is written.
    ts.dialogs << Answer::yes() << Answer::no();
    Creer_Sauvegarde_Perso(ts);
    EXPECT_EQ(Fichier_Perso_Disquette(), ProgramFolders::floppy() + "/Paramètres sauvegarde perso.vak");
    auto copie = dao::Workspace::defaultWorkspace().openDatabase(Fichier_Perso_Disquette(), false, true,
                                                                 ";pwd=" + Mot_De_Passe_Perso());
    auto perso = ouvrePerso();
    // The copy holds the same rows as the settings file but carries type 5.
    EXPECT_EQ(lignes(*copie), lignes(*perso));
    EXPECT_EQ(copie->property("Stype").toInt(), 5);
    EXPECT_EQ(copie->property("Sorigine").toString(), kNomClub);
    EXPECT_EQ(copie->property("User").toString(), kUser);
    EXPECT_EQ(copie->property("N°SAV").toDouble(), 3.0);
    EXPECT_EQ(copie->property("Separ", "Judokas").toBool(), perso->property("Separ", "Judokas").toBool());
    EXPECT_EQ(fichiers(ProgramFolders::floppy()), QStringList{"Paramètres sauvegarde perso.vak"});
    ts.dialogs.expectNothingLeft();
}

TEST_F(Perso, ExistingFloppyCopyIsReplacedOnlyOnYes)
{
    creePerso();
    metPropriete("Parametré", true);
    QDir().mkpath(ProgramFolders::floppy());
    ecrit(Fichier_Perso_Disquette(), "ancienne copie");
    // "No" to erasing the existing copy keeps its bytes. The second run answers "yes" and gets a
    // type 5 copy in its place.
    ts.dialogs << Answer::yes() << Answer::no() << Answer::no();
    Creer_Sauvegarde_Perso(ts);
    EXPECT_EQ(contenu(Fichier_Perso_Disquette()), "ancienne copie");
    EXPECT_EQ(ts.dialogs.messages().at(1), kQuestionEffacer);

    ts.dialogs << Answer::yes() << Answer::yes() << Answer::no();
    Creer_Sauvegarde_Perso(ts);
    auto copie = dao::Workspace::defaultWorkspace().openDatabase(Fichier_Perso_Disquette(), false, true,
                                                                 ";pwd=" + Mot_De_Passe_Perso());
    EXPECT_EQ(copie->property("Stype").toInt(), 5);
    ts.dialogs.expectNothingLeft();
}

TEST_F(Perso, MissingFloppyFolderIsSaid)
{
    creePerso();
    const QString absent = ProgramFolders::path("lecteur-absent");
    // VAKO_FLOPPY chooses the floppy folder. Its previous value is put back right after the call.
    const QByteArray avant = qgetenv("VAKO_FLOPPY");
    qputenv("VAKO_FLOPPY", absent.toLocal8Bit());
    EXPECT_FALSE(Copie_Perso_Disquette(ts));
    qputenv("VAKO_FLOPPY", avant);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Le dossier de la disquette " + absent + " n'existe pas."});
    // The missing folder is reported, not created.
    EXPECT_FALSE(QFileInfo::exists(absent));
}

} // namespace
