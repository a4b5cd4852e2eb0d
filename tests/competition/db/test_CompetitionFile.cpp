// Creating, opening, checking and closing competition files.
#include "competition/db/BeltRows.h"
#include "competition/session/Class6.h"
#include "common/Def_Champ.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "support/CompetitionFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

// Counts the rows of a table by opening a recordset over all of them.
int count(dao::Database& db, const QString& table)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + table);
    return rs->recordCount();
}

// Each test gets scripted dialogs and a window that records its caption, menu state and closed
// pages. The Class6 is wired to both.
struct CompetitionTest : ::testing::Test {
    TestServices ts;
    RecordingCompetitionWindow window;
    Class6 c6{ts.services, &window};
};

} // namespace

// The returned name keeps the case typed and ends in exactly one ".cmp". Any trailing extensions
// of that kind, in any case, collapse: "Essai.CMP.cmp" becomes "Essai.cmp".
TEST_F(CompetitionTest, FileDialogNameKeepsTheCaseTypedWithOneExtension)
{
    struct Case { QString chosen; QString expected; bool failed; };
    const QString root = testRoot();
    // The last case is a cancelled dialog. It returns ".cmp" alone and sets Failed.
    const QList<Case> cases = {
        {root + "/essai", root + "/essai.cmp", false},
        {root + "/Essai.CMP.cmp", root + "/Essai.cmp", false},
        {root + "/Dossier Club/Tournoi.Cmp", root + "/Dossier Club/Tournoi.cmp", false},
        {root + "/Tournoi de Noël 2026.cmp", root + "/Tournoi de Noël 2026.cmp", false},
        {QString(), ".cmp", true},
    };
    for (const Case& c : cases) {
        // Each file answer is queued just before the call that consumes it.
        ts.dialogs << Answer::file(c.chosen);
        EXPECT_EQ(c6.Ouvre_fichier("cmp", "Fichier compétition"), c.expected) << c.chosen.toStdString();
        EXPECT_EQ(c6.fichier, c.expected);
        EXPECT_EQ(c6.Failed, c.failed);
    }
    // The dialog title is built from the description in capitals.
    EXPECT_EQ(ts.dialogs.shown().first().title, "Ouvrir un FICHIER COMPÉTITION");
}

// A competition whose file name has capitals opens with its data, not as a
// new empty competition beside it.
TEST_F(CompetitionTest, CapitalisedFileOpensUnderItsOwnName)
{
    const QString path = testRoot() + QStringLiteral("/Coupe Régionale.CMP");
    createCompetition(c6, ts.dialogs, path);
    c6.db().execute(QStringLiteral("INSERT INTO Regions (R_ID, R_Nom) VALUES (1, 'BRETAGNE')"));
    c6.Ferme_Base();

    // The name typed differs in case and has no extension. The opening still finds the existing
    // file with its upper-case extension and opens it.
    ts.dialogs << Answer::file(testRoot() + QStringLiteral("/coupe régionale"));
    c6.Ouvrir_Creer();   // no question about a password: nothing is created
    EXPECT_EQ(c6.Opened_comp, path);
    EXPECT_EQ(count(c6.db(), QStringLiteral("Regions")), 1);
    // No lower-case twin is created next to it.
    EXPECT_FALSE(QFile::exists(testRoot() + QStringLiteral("/coupe régionale.cmp")));
}

// A new competition keeps the name as typed.
TEST_F(CompetitionTest, NewCompetitionKeepsTheNameTyped)
{
    const QString path = testRoot() + QStringLiteral("/Tournoi de Noël 2026.cmp");
    // The second answer declines password protection, so the file is created unprotected under the
    // exact name typed.
    ts.dialogs << Answer::file(testRoot() + QStringLiteral("/Tournoi de Noël 2026")) << Answer::no();
    c6.Ouvrir_Creer();
    ASSERT_TRUE(c6.isOpen());
    EXPECT_EQ(c6.Opened_comp, path);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(testRoot() + QStringLiteral("/tournoi de noël 2026.cmp")));
}

TEST_F(CompetitionTest, NewFileHasTheWholeSchemaAndTheBelts)
{
    const QString path = openNewCompetition(c6, ts.dialogs);
    ASSERT_TRUE(c6.isOpen());
    EXPECT_EQ(c6.Opened_comp, path);
    // Once a competition is open, the window caption carries its path and the menus are enabled.
    EXPECT_EQ(window.caption(), "Compétition - " + path);
    EXPECT_TRUE(window.menusEnabled);
    EXPECT_EQ(ts.dialogs.statuses().last(), "La base de données compétition " + path + " est ouverte.");
    EXPECT_EQ(ts.dialogs.progressLog().first(), "Form107: Ouverture de " + path);

    dao::Database& db = c6.db();
    // The file holds exactly the tables of the COMPETITION definition, in the same order.
    EXPECT_EQ(db.tableNames(), Def_Tables("COMPETITION"));
    for (const QString& table : Def_Tables("COMPETITION")) {
        const dao::TableInfo info = db.table(table);
        const QList<ChampDef> expected = Def_Champs("COMPETITION", table);
        ASSERT_EQ(info.fields.size(), expected.size()) << table.toStdString();
        for (int i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(info.fields[i].name, expected[i].nom);
            EXPECT_EQ(info.fields[i].type, expected[i].type) << expected[i].nom.toStdString();
            // Sizes are checked only for text fields.
            if (expected[i].type == dao::dbText) {
                EXPECT_EQ(info.fields[i].size, expected[i].taille) << expected[i].nom.toStdString();
            }
        }
    }

    // All 18 belts are present. Walking them by rank, each BeltRow matches in turn, with CE_ID
    // equal to its rank.
    auto rs = db.openRecordset("SELECT * FROM Ceintures ORDER BY CE_Rang");
    ASSERT_EQ(rs->recordCount(), 18);
    for (const BeltRow& belt : BeltRows()) {
        EXPECT_EQ(rs->value("CE_ID").toInt(), belt.rang);
        EXPECT_EQ(rs->value("CE_Grade").toString(), belt.grade);
        EXPECT_EQ(rs->value("CE_Grade_court").toString(), belt.court);
        EXPECT_EQ(rs->value("CE_PtsCompet").toInt(), belt.ptsCompet);
        rs->moveNext();
    }
    EXPECT_TRUE(ts.dialogs.notices().isEmpty());
}

TEST_F(CompetitionTest, SecondOpeningAddsNothing)
{
    const QString path = openNewCompetition(c6, ts.dialogs);
    c6.Ferme_Base();
    // Reopening adds nothing: still 16 tables and 18 belts, and no notice.
    c6.opendb_compet(path);
    ASSERT_TRUE(c6.isOpen());
    EXPECT_EQ(count(c6.db(), "Ceintures"), 18);
    EXPECT_EQ(c6.db().tableCount(), 16);
    EXPECT_TRUE(ts.dialogs.notices().isEmpty());
}

TEST_F(CompetitionTest, ProtectedFileAsksForItsPasswordAtTheNextOpening)
{
    const QString path = testRoot() + "/secret.cmp";
    // The answers are: yes to protection, "judo", then the mismatching "jud0" (which raises one
    // notice), then "judo" twice.
    ts.dialogs << Answer::yes() << Answer::password("judo") << Answer::password("jud0")
               << Answer::password("judo") << Answer::password("judo");
    c6.opendb_compet(path);
    ASSERT_TRUE(c6.isOpen());
    EXPECT_EQ(ts.dialogs.notices(), QStringList{"Les mots de passe sont différents"});
    // The first prompt carries the definition title, and the second asks for confirmation.
    EXPECT_EQ(ts.dialogs.shown()[2].text, "Confirmez");
    EXPECT_EQ(ts.dialogs.shown()[1].title, "Définition du mot de passe");
    c6.Ferme_Base();

    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The file no longer starts with the plain SQLite header, so the data is encrypted on disk.
    EXPECT_FALSE(raw.read(16).startsWith("SQLite format 3"));
    raw.close();

    // Reopening asks for the password once.
    ts.dialogs << Answer::password("judo");
    c6.opendb_compet(path);
    EXPECT_TRUE(c6.isOpen());
    c6.Ferme_Base();

    ts.dialogs.clear();
    // A wrong password raises one critical error titled "ERREUR !". Nothing opens, and Opened_comp
    // is cleared.
    ts.dialogs << Answer::password("karate");
    ts.dialogs.expectCritical();
    c6.opendb_compet(path);
    EXPECT_FALSE(c6.isOpen());
    EXPECT_TRUE(c6.Opened_comp.isEmpty());
    ASSERT_EQ(ts.dialogs.notices(), QStringList{"Erreur de mot de passe. "});
    EXPECT_EQ(ts.dialogs.shown().last().title, "ERREUR !");
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Critical);
}

TEST_F(CompetitionTest, CancelledPasswordAtCreationCreatesNothing)
{
    const QString path = testRoot() + "/annule.cmp";
    // Pass 0 cancels the first password prompt. Pass 1 cancels the confirmation after "judo".
    // Neither pass leaves a file, and the menus stay disabled.
    for (int cancelAt = 0; cancelAt < 2; ++cancelAt) {
        ts.dialogs << Answer::yes();
        if (cancelAt == 1)
            ts.dialogs << Answer::password("judo");
        ts.dialogs << Answer::passwordCancelled();
        c6.opendb_compet(path);
        EXPECT_FALSE(QFileInfo::exists(path)) << cancelAt;
        EXPECT_FALSE(c6.isOpen());
        EXPECT_FALSE(window.menusEnabled);
    }
    EXPECT_TRUE(ts.dialogs.notices().isEmpty());
}

TEST_F(CompetitionTest, JournalOfAnEarlierFileIsMovedAsideAndTheUserTold)
{
    // A journal left by an earlier file of that name would be played back
    // into the new file at its first open.
    const QString path = testRoot() + "/tournoi.cmp";
    {
        QFile journal(path + "-journal");
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write(QByteArray(512, 'j'));
    }
    // Declining protection starts a creation. It is refused with error 3960, the journal is
    // renamed with a suffix and keeps its 512 bytes, and no competition file is made.
    ts.dialogs << Answer::no();
    ts.dialogs.expectCritical();
    c6.opendb_compet(path);
    EXPECT_FALSE(c6.isOpen());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
    const QStringList moved = QDir(testRoot()).entryList({"tournoi.cmp-journal.*"}, QDir::Files);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(QFileInfo(testRoot() + "/" + moved.first()).size(), 512);
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Erreur n°3960 : Un journal laissé par un ancien fichier"))
        << ts.dialogs.lastMessage().toStdString();

    // Asked again, the competition is created.
    ts.dialogs << Answer::no();
    // With the journal moved aside, the second attempt creates the competition.
    c6.opendb_compet(path);
    EXPECT_TRUE(c6.isOpen());
}

TEST_F(CompetitionTest, OlderFileIsCompletedWithoutTouchingItsData)
{
    const QString path = testRoot() + "/ancien.cmp";
    {
        auto db = dao::Workspace::defaultWorkspace().createDatabase(path, dao::dbLangGeneral);
        db->createTable("Clubs", {{"C_ID", dao::dbInteger, 2}, {"C_Nom", dao::dbText, 30}});
        db->execute("INSERT INTO Clubs (C_ID, C_Nom) VALUES (1, 'JUDO CLUB')");
        db->createTable("Ceintures", {{"CE_ID", dao::dbInteger, 2}, {"CE_Grade", dao::dbText, 20},
                                      {"CE_Rang", dao::dbInteger, 2}, {"CE_Grade_court", dao::dbText, 2},
                                      {"CE_PtsCompet", dao::dbInteger, 2}});
        for (const BeltRow& b : BeltRows()) {
            // Only ranks 1 to 11 are written, with rank 3 given a different grade.
            if (b.rang >= 12)
                break;
            db->execute("INSERT INTO Ceintures VALUES (?, ?, ?, ?, ?)",
                        {b.rang, b.rang == 3 ? QString("Jaune clair") : b.grade, b.rang, b.court, b.ptsCompet});
        }
        db->close();
    }
    // Opening adds the missing tables and columns, which take null in existing rows. Clubs goes to
    // 9 fields, and belts 12 to 18 are added, while the existing rows stay as they were.
    c6.opendb_compet(path);
    ASSERT_TRUE(c6.isOpen());
    dao::Database& db = c6.db();
    EXPECT_TRUE(db.hasTable("PtsChiailles"));
    auto clubs = db.openRecordset("SELECT * FROM Clubs");
    ASSERT_EQ(clubs->recordCount(), 1);
    EXPECT_EQ(clubs->value("C_Nom").toString(), "JUDO CLUB");
    EXPECT_TRUE(clubs->value("C_Present").isNull());
    EXPECT_EQ(db.table("Clubs").fields.size(), 9);

    auto belts = db.openRecordset("SELECT * FROM Ceintures ORDER BY CE_Rang");
    ASSERT_EQ(belts->recordCount(), 18);
    belts->findFirst("CE_Rang = 3");
    EXPECT_EQ(belts->value("CE_Grade").toString(), "Jaune clair");
    belts->findFirst("CE_Rang = 17");
    ASSERT_FALSE(belts->noMatch());
    EXPECT_EQ(belts->value("CE_ID").toInt(), 17);
    EXPECT_EQ(belts->value("CE_Grade").toString(), "Noire 7eme Dan");
    EXPECT_TRUE(ts.dialogs.notices().isEmpty());
}

TEST_F(CompetitionTest, StructureErrorIsReportedAndTheOpeningGoesOn)
{
    const QString path = testRoot() + "/abime.cmp";
    {
        auto db = dao::Workspace::defaultWorkspace().createDatabase(path, dao::dbLangGeneral);
        db->createTable("Judokas", {{"J_ID", dao::dbInteger, 2}, {"J_nom", dao::dbText, 20},
                                    {"J_Prenom", dao::dbText, 20}, {"J_ceinture", dao::dbInteger, 2},
                                    {"J_poids", dao::dbText, 10}});
        // J_poids holds text in an older file, which the check reports once. The rows are still
        // kept.
        db->execute("INSERT INTO Judokas (J_ID, J_nom, J_poids) VALUES (1, 'MARTIN', 'lourd')");
        db->close();
    }
    c6.opendb_compet(path);
    EXPECT_TRUE(c6.isOpen());
    ASSERT_EQ(ts.dialogs.notices().size(), 1) << ts.dialogs.notices().join("|").toStdString();
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Erreur n°"));
    EXPECT_TRUE(ts.dialogs.lastMessage().endsWith(" lors de la vérification de la base de données !"));
    EXPECT_FALSE(c6.db().hasTable("Clubs")); // the tables after the error are not visited
    auto rs = c6.db().openRecordset("SELECT * FROM Judokas");
    EXPECT_EQ(rs->value("J_poids").toString(), "lourd");
}

TEST_F(CompetitionTest, DamagedOrForeignFilesAreRefused)
{
    const QString empty = testRoot() + "/vide.cmp";
    QFile f(empty);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ts.dialogs.expectCritical();
    // An empty file is refused with error 3343 naming its path, and it is left at 0 bytes.
    c6.opendb_compet(empty);
    EXPECT_FALSE(c6.isOpen());
    EXPECT_EQ(ts.dialogs.lastMessage(), "Erreur n°3343 : Format de base de données non reconnu '" + empty + "'.");
    EXPECT_EQ(QFileInfo(empty).size(), 0);

    const QString club = testRoot() + "/club.cmp";
    {
        auto db = dao::Workspace::defaultWorkspace().createDatabase(club, dao::dbLangGeneral);
        // A file marked with the club application id is refused with one notice, and no
        // competition table is added to it.
        db->setApplicationId(ClubApplicationId);
        db->createTable("Presences", {{"Pres_Etat", dao::dbText, 2}});
        db->close();
    }
    ts.dialogs.clear();
    c6.opendb_compet(club);
    EXPECT_FALSE(c6.isOpen());
    EXPECT_EQ(ts.dialogs.notices().size(), 1);
    auto db = dao::Workspace::defaultWorkspace().openDatabase(club);
    EXPECT_FALSE(db->hasTable("Judokas"));
}

TEST_F(CompetitionTest, RecordNumbersFollowTheHighestIdentifier)
{
    openNewCompetition(c6, ts.dialogs);
    // A new judoka number is the highest J_ID plus one. An empty table gives 1, ids 1, 2 and 7
    // give 8 (also stored in ID_New_Judoka), and after 7 is deleted the answer is 3.
    EXPECT_EQ(c6.ID_Nouveau_Judoka(), 1);
    for (int id : {1, 2, 7})
        c6.db().execute("INSERT INTO Judokas (J_ID, J_nom) VALUES (?, 'X')", {id});
    EXPECT_EQ(c6.ID_Nouveau_Judoka(), 8);
    EXPECT_EQ(c6.ID_New_Judoka, 8);
    c6.db().execute("DELETE FROM Judokas WHERE J_ID = 7");
    EXPECT_EQ(c6.ID_Nouveau_Judoka(), 3);
    // An empty Tableaux gives 1, which is stored in Id_Tableau.
    EXPECT_EQ(c6.ID_Nouveau_Tableau(false), 1);
    EXPECT_EQ(c6.Id_Tableau, 1);

    // No number past the highest 16-bit one, rather than a wrapped duplicate.
    c6.db().execute("INSERT INTO Judokas (J_ID, J_nom) VALUES (32767, 'X')");
    try {
        c6.ID_Nouveau_Judoka();
        FAIL() << "a number past 32767 was handed out";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), dao::ErrNumericOverflow);
    }
}

TEST_F(CompetitionTest, ClosingAsksAndResetsTheWindow)
{
    // With no competition open, closing only raises a notice.
    c6.Fermer();
    EXPECT_EQ(ts.dialogs.notices(), QStringList{"Aucune compétition d'ouverte"});

    const QString path = openNewCompetition(c6, ts.dialogs);
    // Declining the question leaves the competition open and makes Fermer return false.
    ts.dialogs << Answer::no();
    EXPECT_FALSE(c6.Fermer());
    EXPECT_TRUE(c6.isOpen());

    // Confirming closes the file. The caption is reset, the menus are disabled, one page close is
    // recorded and the closed status is shown.
    ts.dialogs << Answer::yes();
    EXPECT_TRUE(c6.Fermer());
    EXPECT_EQ(ts.dialogs.lastMessage(), "Fermer la compétition " + path + " ?");
    EXPECT_FALSE(c6.isOpen());
    EXPECT_TRUE(c6.Opened_comp.isEmpty());
    EXPECT_EQ(window.caption(), "Compétition");
    EXPECT_FALSE(window.menusEnabled);
    EXPECT_EQ(window.pagesClosed, 1);
    EXPECT_EQ(ts.dialogs.statuses().last(), "La base de données compétition " + path + " est fermée.");
}

TEST_F(CompetitionTest, OnlyOneCompetitionAtATime)
{
    const QString path = openNewCompetition(c6, ts.dialogs);
    // While a file is open, a second opening is refused with a message, and Opened_comp keeps the
    // first path.
    c6.Ouvrir_Creer();
    EXPECT_EQ(ts.dialogs.lastMessage(),
              "La base de données " + path + " est ouverte. Fermez cette base avant d'en ouvrir une autre !");
    EXPECT_EQ(c6.Opened_comp, path);
}

TEST_F(CompetitionTest, BulkDeletionsNeedConfirmation)
{
    openNewCompetition(c6, ts.dialogs);
    dao::Database& db = c6.db();
    db.execute("INSERT INTO Judokas (J_ID, J_nom) VALUES (1, 'X')");
    db.execute("INSERT INTO Clubs (C_ID, C_Nom) VALUES (1, 'C')");
    db.execute("INSERT INTO Tableaux VALUES (1, 1, -1, 1)");
    db.execute("INSERT INTO SousTableaux VALUES (1, 1, 4)");
    db.execute("INSERT INTO Judoka_ds_Stab VALUES (1, 1, 1, 1, 1)");
    db.execute("INSERT INTO Pts VALUES (1, 1, 10)");
    db.execute("INSERT INTO Combat VALUES (1, 1, 2, 0, 0, 1)");

    // Declining the confirmation removes nothing, so Tableaux still holds its row.
    ts.dialogs << Answer::deletion(false);
    c6.Menu_Supprimer_Toutes_Les_Poules();
    EXPECT_EQ(count(db, "Tableaux"), 1);
    EXPECT_EQ(ts.dialogs.shown().last().title,
              "Confirmation de suppression de toutes les poules");

    // Deleting all pools empties Tableaux, SousTableaux, Judoka_ds_Stab and Pts. Judokas and
    // Combat keep their rows.
    ts.dialogs << Answer::deletion(true);
    c6.Menu_Supprimer_Toutes_Les_Poules();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Tableaux supprimés");
    for (const char* t : {"Tableaux", "SousTableaux", "Judoka_ds_Stab", "Pts"})
        EXPECT_EQ(count(db, t), 0) << t;
    EXPECT_EQ(count(db, "Judokas"), 1);
    EXPECT_EQ(count(db, "Combat"), 1);

    ts.dialogs << Answer::deletion(true);
    // Deleting all competitors empties Judokas, while the clubs and the 18 belts stay.
    c6.Menu_Supprimer_Tous_Les_Sportifs();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Judokas et Tableaux supprimés");
    EXPECT_EQ(count(db, "Judokas"), 0);
    EXPECT_EQ(count(db, "Clubs"), 1);
    EXPECT_EQ(count(db, "Ceintures"), 18);
}
