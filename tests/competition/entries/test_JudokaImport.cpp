// Import of judoka lists: reading the table, the check with its six lists
// and the import through the duplicate checks, in one transaction.
#include "EntriesFixture.h"

#include "app/ProgramFolders.h"
#include "competition/entries/JudokaImport.h"
#include "competition/entries/WeightLimits.h"
#include "settings/INIFile.h"

#include "support/MemoryLimit.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <functional>
#include <sys/stat.h>

namespace vako::test {
namespace {

// Adds two helpers to the entries fixture. One queues a file answer and runs the import. The other
// reads the stored judokas back as text, so a test can compare a whole table in one assertion.
class Import : public EntriesTest {
protected:
    // Runs "Importer un fichier" on a fixture of tests/data/import.
    void importe(const QString& fixture, int club = 1, bool presents = false)
    {
        // The file answer is queued before the call because the file dialog is the first dialog
        // the import shows; the file-dialog test reads it as shown().first().
        ts.dialogs << Answer::file(dataFile(QStringLiteral("import/") + fixture));
        // The club-list test shows that 0 in the second place, or -1 as the club, makes the import
        // refuse with an Exclamation message, so these defaults keep the usual path open.
        importerFichierJudokas(c6, 2, club, presents);
    }
    // The judokas as "NOM Prénom sex cata catp belt club weight present" texts, by number.
    QStringList judokas()
    {
        QStringList out;
        // Ordering by J_ID keeps insertion order, which is the order the expected lists are
        // written in.
        auto rs = c6.db().openRecordset(QStringLiteral("SELECT * FROM Judokas ORDER BY J_ID"));
        // The first .arg with three strings fills %1 to %3, and each later single .arg fills the
        // lowest marker left. The double goes through arg(double), which gives 32.5 as "32.5" and
        // 40 as "40".
        for (; !rs->eof(); rs->moveNext())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                       .arg(rs->value("J_nom").toString(), rs->value("J_Prenom").toString(),
                            rs->value("J_sexe").toBool() ? QStringLiteral("F") : QStringLiteral("M"))
                       .arg(rs->value("J_cata").toInt())
                       .arg(rs->value("J_catp").toInt())
                       .arg(rs->value("J_ceinture").toInt())
                       .arg(rs->value("J_club").toInt())
                       .arg(rs->value("J_poids").toDouble())
                       .arg(rs->value("J_present").toBool() ? QStringLiteral("P") : QStringLiteral("-"));
        return out;
    }
};

// The cells of every line from line 2, at the default columns, as
// "nom|prénom|catégorie|poids|ceinture".
QStringList rows(const ImportTable& t)
{
    // Each cell is read at the column the default ImportColumns gives it. A cell past the table's
    // width comes back empty.
    QStringList out;
    t.forEachRow(ImportColumns(), [&](const ImportRow& r) {
        // Joining with '|' keeps empty cells visible as adjacent bars, so "1|2|3||" shows an empty
        // weight and an empty belt.
        out << QStringList{r.nom, r.prenom, r.categorie, r.poids, r.ceinture}.join(QLatin1Char('|'));
    });
    return out;
}

TEST(ImportTable, WidthComesFromTheTitleLine)
{
    // The title line has three cells, so the width is 3. " 1 " comes back as "1", so cells are
    // trimmed, and both "\r\n" and "\n" end a line. The text's last "\n" leaves an empty third
    // row.
    const ImportTable t = ImportTable::parse(QStringLiteral("a\tb\tc\r\n 1 \t2\t3\t4\r\nx\n"));
    EXPECT_EQ(t.columns, 3);
    // Cells past the title's width are ignored, missing ones empty; the
    // final empty line is kept, and ignored later.
    EXPECT_EQ(rows(t), (QStringList{"1|2|3||", "x||||", "||||"}));
}

TEST(ImportTable, TitlesAreFoundInAnyCaseAndTheLaterOneWins)
{
    // "Prénom" at 4 and "PRÉNOM" at 5 both match the first-name title regardless of case, and
    // prenom ends at 5 because the later match overwrites the earlier one.
    const ImportColumns c = ImportColumns::fromTitles(
        {"Poids", "CLUB", "autre", "NOM", "Prénom", "PRÉNOM", "Catégorie", "ceinture"});
    EXPECT_EQ(c.poids, 0);
    EXPECT_EQ(c.club, 1);
    EXPECT_EQ(c.nom, 3);
    EXPECT_EQ(c.prenom, 5);
    EXPECT_EQ(c.categorie, 6);
    EXPECT_EQ(c.ceinture, 7);
    // No title is recognised here, so the five fields take positions 0 to 4 in order, and club
    // stays -1, meaning no club column.
    const ImportColumns d = ImportColumns::fromTitles({"a", "b", "c", "d", "e"});
    EXPECT_EQ(d.nom, 0);
    EXPECT_EQ(d.prenom, 1);
    EXPECT_EQ(d.categorie, 2);
    EXPECT_EQ(d.poids, 3);
    EXPECT_EQ(d.ceinture, 4);
    EXPECT_EQ(d.club, -1);
}

TEST_F(Import, TitlesInAnotherOrderIntoTheChosenClub)
{
    // Club 2 and present=true are passed in, and they show up as club 2 and "P" on both judokas.
    importe(QStringLiteral("ordre_titres.txt"), 2, true);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("2 enregistrement(s) effectué(s)"));
    EXPECT_EQ(judokas(), (QStringList{"DUPONT Jean M 1 2 3 2 32.5 P", "MARTIN Léa F 1 7 5 2 40 P"}));
}

TEST_F(Import, WithoutTitlesTheFirstLineIsTakenAsTitles)
{
    // The defaults give club 1 and not present ("-") on both imported judokas.
    importe(QStringLiteral("sans_titres.txt"));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("2 enregistrement(s) effectué(s)"));
    EXPECT_EQ(judokas(), (QStringList{"MARTIN Paul M 1 4 7 1 45.5 -", "BERNARD Luc M 1 1 1 1 29 -"}));
}

TEST_F(Import, FourColumnsAreRefused)
{
    // Five fields are needed, so a table only four columns wide is refused with an Exclamation
    // message, and the table stays empty.
    importe(QStringLiteral("quatre_colonnes.txt"));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Il manque des données dans ce tableau ! Seulement 4 colonnes présentes"));
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(judokaCount(), 0);
}

TEST_F(Import, EveryFaultListBlocksTheWholeFile)
{
    // Every fault of the file is gathered into one message shown once, titled "Vako.exe". Not one
    // line is imported, not even the lines that have no fault.
    importe(QStringLiteral("fautes.txt"));
    ASSERT_EQ(ts.dialogs.messages().size(), 1);
    const Shown& m = ts.dialogs.shown().last();
    EXPECT_EQ(m.title, QStringLiteral("Vako.exe"));
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    // The six lists always come in this order. Each one starts on its own line, and an empty list
    // still leaves its newline.
    EXPECT_EQ(m.text, QStringLiteral("Nom ou prénom vide en ligne(s) :3\n"
                                     "Impossible de trouver le club en ligne(s) :4\n"
                                     "Catégorie vide en ligne(s) :5\n"
                                     "La catégorie d'âge n'existe pas dans le fichier compétition en ligne(s) :6\n"
                                     "Impossible de trouver la catégorie de poids, ligne(s):7, 9, 9, 10, 11\n"
                                     "Impossible de trouver la ceinture en ligne(s) :8\n"));
    EXPECT_EQ(judokaCount(), 0);
}

TEST_F(Import, AnEmptyListLeavesAnEmptyLine)
{
    // Only the belt cell "jaune" fails to match here. The other lines of the test pass "Jaune",
    // which suggests belt names are matched with their case.
    const ImportTable t = ImportTable::parse(QStringLiteral("Nom\tPrénom\tCatégorie\tPoids\tCeinture\r\n"
                                                            "DUPONT\tJean\tBenjamins\t32\tjaune\r\n"));
    JudokaImport import(c6);
    // Belts are the sixth of the fixed lists, so the five empty lists before them leave
    // "\n\n\n\n\n". Lists after the sixth appear only when they hold lines, which is why nothing
    // trails the belt line.
    EXPECT_EQ(import.verifie(t, t.titleColumns()).message(),
              QStringLiteral("\n\n\n\n\nImpossible de trouver la ceinture en ligne(s) :2\n"));
}

// The weights of the entry's rules: within the limits of the settings (10 to
// 250 kg when not set), 0 (not known yet) only for a judoka not imported
// present. The faulty lines have lists of their own.
TEST_F(Import, ImpossibleWeightsHaveTheirFaultLists)
{
    const ImportTable t = ImportTable::parse(QStringLiteral("Nom\tPrénom\tCatégorie\tPoids\tCeinture\r\n"
                                                            "DUPONT\tJean\tBenjamins\t245\tJaune\r\n"
                                                            "DURAND\tLuc\tBenjamins\t2,4\tJaune\r\n"
                                                            "PETIT\tJules\tBenjamins\t260\tJaune\r\n"
                                                            "ROUX\tPaul\tBenjamins\t0\tJaune\r\n"
                                                            "BLANC\tLeo\tBenjamins\t10\tJaune\r\n"));
    JudokaImport import(c6);
    // Six empty fixed lists come before any weight list.
    const QString vides = QStringLiteral("\n\n\n\n\n\n");
    EXPECT_EQ(import.verifie(t, t.titleColumns(), false).message(),
              vides + QStringLiteral("Poids hors limites en ligne(s) :3, 4\n"));
    EXPECT_EQ(import.verifie(t, t.titleColumns(), true).message(),
              vides + QStringLiteral("Poids hors limites en ligne(s) :3, 4\n"
                                     "Poids à 0 pour un judoka importé présent en ligne(s) :5\n"));
    // Limits of the settings.
    ASSERT_TRUE(QDir().mkpath(ProgramFolders::program()));
    ASSERT_TRUE(Ecrire_INI(LimitesPoids::Cle_Maximum, QStringLiteral("200"), ProgramFolders::settingsFile()));
    ASSERT_TRUE(Ecrire_INI(LimitesPoids::Cle_Minimum, QStringLiteral("2"), ProgramFolders::settingsFile()));
    EXPECT_EQ(import.verifie(t, t.titleColumns(), false).message(),
              vides + QStringLiteral("Poids hors limites en ligne(s) :2, 4\n"));
}

// Nothing of a file with an impossible weight is imported.
TEST_F(Import, AFileWithAnImpossibleWeightImportsNothing)
{
    const QString fichier = testRoot() + QStringLiteral("/poids.txt");
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The accented titles are written as raw UTF-8 bytes, so the file does not depend on how this
    // source file is encoded.
    f.write("Nom\tPr\xc3\xa9nom\tCat\xc3\xa9gorie\tPoids\tCeinture\r\n"
            "DUPONT\tJean\tBenjamins\t32\tJaune\r\nROUX\tPaul\tBenjamins\t0\tJaune\r\n");
    f.close();
    ts.dialogs << Answer::file(fichier);
    // present=true turns ROUX's 0 kg into a fault, and DUPONT's valid line is held back with it.
    importerFichierJudokas(c6, 2, 1, true);
    EXPECT_EQ(ts.dialogs.lastMessage(),
              QStringLiteral("\n\n\n\n\n\nPoids à 0 pour un judoka importé présent en ligne(s) :3\n"));
    EXPECT_EQ(judokaCount(), 0);
}

TEST_F(Import, CommaAndPointWeightsGirlsAndBoysClubsByNumberNameOrShortName)
{
    // Both "32,5" and "32.5" weights must end as 32.5, and the club cell may give the club's
    // number, name or short name.
    importe(QStringLiteral("poids_et_sexes.txt"));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("4 enregistrement(s) effectué(s)"));
    EXPECT_EQ(judokas(), (QStringList{"DUPONT Jean M 1 2 3 1 32.5 -", "DUPUIS Anne F 1 6 5 2 32.5 -",
                                      // A name used by both sexes: the "sexe" column tells.
                                      "MARTIN Paul M 2 9 7 1 50.1 -", "MARTINE Lise F 1 7 11 2 38 -"}));
    // Imported judokas have no licence number.
    EXPECT_EQ(col(c6.Cherche_Judoka(1), 4), QStringLiteral("#INCONNUE#"));
}

// The sex of a line: the optional "sexe" column, else the optional
// "licence" column, else the category name when only one sex uses it. A line
// whose sex nothing tells, or whose "sexe" names no sex, refuses the file.
TEST_F(Import, SexFromTheSexColumnTheLicenceOrTheCategoryName)
{
    struct Case {
        const char* titles;   // after "Nom, Prénom, Catégorie, Poids, Ceinture"
        const char* cells;
        const char* result;   // the judoka, or the fault message
    };
    // The message says how to mend the file.
    const QString indetermine = QStringLiteral("\n\n\n\n\n\nSexe impossible à déterminer (catégorie de même nom pour les "
                                               "filles et les garçons), ligne(s) :2\n"
                                               "Pour ces lignes, ajoutez au fichier une colonne titrée « sexe » (M ou F), "
                                               "comme dans le fichier modèle modele_judokas.txt.\n");
    const QString inconnu = QStringLiteral("\n\n\n\n\n\nSexe inconnu (M, F, G, Masculin, Féminin, Garçon ou Fille) en "
                                           "ligne(s) :2\n");
    const Case cases[] = {
        {"", "Minimes\t45\tJaune", nullptr},
        {"\tsexe", "Minimes\t45\tJaune\tF", "MARTIN Lou F 2 10 3 1 45 -"},
        {"\tSEXE", "Minimes\t45\tJaune\tFéminin", "MARTIN Lou F 2 10 3 1 45 -"},
        {"\tSexe", "Minimes\t45\tJaune\tfille", "MARTIN Lou F 2 10 3 1 45 -"},
        {"\tSexe", "Minimes\t45\tJaune\tG", "MARTIN Lou M 2 8 3 1 45 -"},
        {"\tSexe", "Minimes\t45\tJaune\tMasculin", "MARTIN Lou M 2 8 3 1 45 -"},
        {"\tSexe", "Minimes\t45\tJaune\tGarçon", "MARTIN Lou M 2 8 3 1 45 -"},
        {"\tSexe", "Minimes\t45\tJaune\tX", nullptr},
        {"\tSexe", "Minimes\t45\tJaune\t", nullptr},
        {"\tLicence", "Minimes\t45\tJaune\tF0503201112345AB", "MARTIN Lou F 2 10 3 1 45 -"},
        {"\tLicence", "Minimes\t45\tJaune\tM0503201112345AB", "MARTIN Lou M 2 8 3 1 45 -"},
        {"\tLicence", "Minimes\t45\tJaune\t123", nullptr},
        // The "sexe" column wins over the licence.
        {"\tSexe\tLicence", "Minimes\t45\tJaune\tM\tF0503201112345AB", "MARTIN Lou M 2 8 3 1 45 -"},
        // Distinct names need neither column.
        {"", "Benjamines\t31\tJaune", "MARTIN Lou F 1 5 3 1 31 -"},
    };
    // The counter gives every case a file of its own name, so no case reads a file left by an
    // earlier one.
    int n = 0;
    for (const Case& c : cases) {
        // Clearing the stored judokas and the dialog log before each case means judokas() and
        // lastMessage() see only the current case.
        c6.Supprime_Tous_Les_Sportifs();
        ts.dialogs.clear();
        const QString path = testRoot() + QStringLiteral("/sexe%1.txt").arg(++n);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The cells follow "MARTIN\tLou" on the second line, so "Minimes\t45\tJaune\tF" puts F in
        // the fifth extra column, the one the extra title names.
        f.write((QStringLiteral("Nom\tPrénom\tCatégorie\tPoids\tCeinture%1\r\nMARTIN\tLou\t%2\r\n")
                     .arg(QString::fromUtf8(c.titles), QString::fromUtf8(c.cells)))
                    .toUtf8());
        f.close();
        ts.dialogs << Answer::file(path);
        importerFichierJudokas(c6, 2, 1, false);
        // A null result marks a case whose file must be refused.
        if (c.result) {
            EXPECT_EQ(judokas(), QStringList{QString::fromUtf8(c.result)}) << c.titles << " / " << c.cells;
        } else {
            // section(..., 3) takes the fourth tab-separated cell, the one after category, weight
            // and belt. For "Minimes\t45\tJaune" it is empty.
            const QString cell = QString::fromUtf8(c.cells).section(QLatin1Char('\t'), 3);
            // "exe" matches "sexe", "SEXE" and "Sexe". A sex column with a non-empty cell ("X")
            // expects the unknown-sex list. An empty cell, a "Licence" column ("123") or no column
            // at all expects the undetermined-sex list.
            const bool sexeDonne = QString::fromUtf8(c.titles).contains(QLatin1String("exe")) && !cell.isEmpty();
            EXPECT_EQ(ts.dialogs.lastMessage(), sexeDonne ? inconnu : indetermine) << c.titles << " / " << c.cells;
            EXPECT_EQ(judokaCount(), 0);
        }
    }
}

TEST_F(Import, Windows1252FileWithAccents)
{
    // The file is in Windows-1252, and its accents must come back intact, as in "BÉNÉDICTE
    // Hélène".
    importe(QStringLiteral("windows1252.txt"));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("2 enregistrement(s) effectué(s)"));
    EXPECT_EQ(judokas(), (QStringList{"BÉNÉDICTE Hélène F 1 5 3 1 31 -", "LEFÈVRE François M 1 2 2 1 33 -"}));
}

TEST_F(Import, SecondImportAsksForEveryLineAndAddsNothingWhenDeclined)
{
    importe(QStringLiteral("poids_et_sexes.txt"));
    ts.dialogs.clear();
    // The same four judokas are offered again, so each line is now a duplicate of a stored judoka.
    ts.dialogs << Answer::file(dataFile(QStringLiteral("import/poids_et_sexes.txt")));
    // One "no" is queued for each of the four lines.
    for (int i = 0; i < 4; ++i)
        ts.dialogs << Answer::no();
    importerFichierJudokas(c6, 2, 1, false);
    const QStringList shown = ts.dialogs.messages();
    // messages() leaves out the file dialog, so five is four questions and the outcome message.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Le judoka que vous désignez est déjà enregistré ?\n")));
    EXPECT_TRUE(shown[1].contains(QStringLiteral("Nom :DUPUIS\nPrénom :Anne\nLicence :#INCONNUE#\nSexe :Fille\n"
                                                 "Club :Dojo Cherbourg")));
    // Declining every line adds nothing, and the four judokas of the first import stay.
    EXPECT_EQ(shown[4], QStringLiteral("0 enregistrement(s) effectué(s)"));
    EXPECT_EQ(judokaCount(), 4);
}

// The question of a re-imported line may hold for the rest of the file, or
// cancel the whole file: then nothing of it is added.
TEST_F(Import, SecondImportAnswersForAllOrCancels)
{
    struct Case {
        QList<Answer> answers;
        int questions;
        // ImportAnnule in this field marks a case that must end cancelled, with no count.
        int added;          // ImportAnnule: cancelled
    };
    const Case cases[] = {
        {{Answer::noToAll()}, 1, 0},
        {{Answer::yes(), Answer::noToAll()}, 2, 1},
        {{Answer::no(), Answer::yesToAll()}, 2, 3},
        {{Answer::yes(), Answer::yes(), Answer::cancel()}, 3, JudokaImport::ImportAnnule},
    };
    // The first import stores the four judokas without questions, so every later run meets
    // duplicates.
    importe(QStringLiteral("poids_et_sexes.txt"));
    int stored = judokaCount();
    for (const Case& c : cases) {
        ts.dialogs.clear();
        ts.dialogs << Answer::file(dataFile(QStringLiteral("import/poids_et_sexes.txt")));
        for (const Answer& a : c.answers)
            ts.dialogs << a;
        importerFichierJudokas(c6, 2, 1, false);
        const QList<Shown>& shown = ts.dialogs.shown();
        // shown() also holds the file dialog, hence the file dialog, the questions and the
        // outcome.
        ASSERT_EQ(shown.size(), 1 + c.questions + 1) << c.questions;   // file, questions, outcome
        // shown[1] is the first duplicate question, which offers all five choices.
        EXPECT_EQ(shown[1].buttons, MsgButtons::YesAllNoAllCancel);
        if (c.added == JudokaImport::ImportAnnule) {
            EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Importation annulée : aucun judoka n'a été importé."));
            EXPECT_EQ(judokaCount(), stored);
        } else {
            EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("%1 enregistrement(s) effectué(s)").arg(c.added));
            EXPECT_EQ(judokaCount(), stored + c.added);
        }
        // The baseline moves on because each case builds on the table the previous one left.
        stored = judokaCount();
    }
}

TEST_F(Import, ASameNameTwiceInOneFileAsksForTheSecond)
{
    const QString path = testRoot() + QStringLiteral("/deux.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The two lines differ only in case ("DUPONT Jean" and "Dupont JEAN"). The queued "yes"
    // answers the question about the second line, and then both are stored.
    f.write("Nom\tPr\xC3\xA9nom\tCat\xC3\xA9gorie\tPoids\tCeinture\r\n"
            "DUPONT\tJean\tBenjamins\t32\tJaune\r\n"
            "Dupont\tJEAN\tBenjamins\t33\tJaune\r\n");
    f.close();
    ts.dialogs << Answer::file(path) << Answer::yes();
    importerFichierJudokas(c6, 2, 1, false);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("2 enregistrement(s) effectué(s)"));
    EXPECT_EQ(judokaCount(), 2);
}

TEST_F(Import, AnEngineFailureLeavesNothingHalfImported)
{
    // The critical message has to be announced before the import shows it.
    ts.dialogs.expectCritical();
    importe(QStringLiteral("nom_trop_long.txt"));
    EXPECT_EQ(judokaCount(), 0);
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(ts.dialogs.lastMessage().contains(QStringLiteral("ligne 3")));
    EXPECT_TRUE(ts.dialogs.lastMessage().contains(QStringLiteral("Aucun judoka n'a été importé.")));
}

TEST_F(Import, ClubListRefusalsAndCancelledDialog)
{
    // A club count of 0 is refused with a message asking for a club to be created and checked as
    // present.
    importerFichierJudokas(c6, 0, -1, false);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Vous devez créer au moins un club (et le cocher comme présent) "
                                                       "avant d'importer le fichier !"));
    // With clubs available but -1 as the chosen club, the import asks for a club to be chosen.
    importerFichierJudokas(c6, 2, -1, false);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Vous devez choisir un club avant d'importer le fichier !"));
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    ts.dialogs.clear();
    // An empty file answer stands for a cancelled dialog, and the import ends without any message.
    ts.dialogs << Answer::file(QString());
    importerFichierJudokas(c6, 2, 1, false);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    // A file that is not there says so.
    ts.dialogs << Answer::file(testRoot() + QStringLiteral("/absent.txt"));
    importerFichierJudokas(c6, 2, 1, false);
    EXPECT_EQ(ts.dialogs.messages(),
              QStringList{QStringLiteral("Impossible de lire le fichier %1/absent.txt.").arg(testRoot())});
}

TEST_F(Import, FileDialogAndFileNameRule)
{
    // The folder keeps its case; the name is lower-cased with one ".txt".
    QDir().mkpath(testRoot() + QStringLiteral("/Listes"));
    // The lowered name must exist on disk, so the fixture is copied in as "club.txt".
    QFile::copy(dataFile(QStringLiteral("import/windows1252.txt")), testRoot() + QStringLiteral("/Listes/club.txt"));
    // The chosen name is "CLUB.TXT.txt". The folder "Listes" keeps its case, the name is lowered,
    // and the doubled ".txt" collapses into one.
    ts.dialogs << Answer::file(testRoot() + QStringLiteral("/Listes/CLUB.TXT.txt"));
    importerFichierJudokas(c6, 2, 1, false);
    const Shown& dialog = ts.dialogs.shown().first();
    EXPECT_EQ(dialog.kind, QStringLiteral("file"));
    EXPECT_EQ(dialog.file.title, QStringLiteral("Ouvrir un FICHIERS TEXTE TABULÉ"));
    EXPECT_EQ(dialog.file.defaultSuffix, QStringLiteral("txt"));
    // c6.fichier keeps the path after the rule is applied, not the one typed in the dialog.
    EXPECT_EQ(c6.fichier, testRoot() + QStringLiteral("/Listes/club.txt"));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("2 enregistrement(s) effectué(s)"));
}

TEST_F(Import, ModelFileIsCopiedIntoTheProgramFolderAndOpened)
{
    // An empty path would mean the model was not copied, so nothing after it could be checked.
    const QString path = ouvrirFichierModele(c6);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(testRoot() + QStringLiteral("/program/")));
    // Exactly one URL is opened, the copied model as a local file URL.
    ASSERT_EQ(ts.dialogs.urls().size(), 1);
    EXPECT_EQ(ts.dialogs.urls().first(), QUrl::fromLocalFile(path).toString());
    // Said too, for a desktop where nothing opens text files.
    EXPECT_EQ(ts.dialogs.messages(), QStringList{QStringLiteral("Le fichier modèle a été copié dans %1.").arg(path)});
    // The model passes the title recognition with every field.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The model is read as UTF-8, the encoding its accented titles need.
    const ImportTable t = ImportTable::parse(QString::fromUtf8(f.readAll()));
    // The model has seven columns: the five fields plus club and sex, which the title recognition
    // finds at 5 and 6.
    EXPECT_EQ(t.columns, 7);
    const ImportColumns c = t.titleColumns();
    EXPECT_EQ(c.club, 5);
    EXPECT_EQ(c.sexe, 6);
    EXPECT_EQ(c.prenom, 1);
    EXPECT_EQ(c.categorie, 2);
    // The model's two example lines and the empty line its final break leaves make three rows.
    EXPECT_EQ(rows(t).size(), 3);   // two examples, the final empty line
}

// ---- Files that are no judoka list ------------------------------------------------

QString inRoot(const char* name)
{
    // Every refused or read file is made inside the test's own root folder.
    return testRoot() + QLatin1Char('/') + QString::fromUtf8(name);
}

// A file of `size` bytes that takes no room on disk.
QString sparseFile(const char* name, qint64 size)
{
    // QFile::resize sets the length without writing any data, so even MaxImportFileBytes + 1 bytes
    // is quick to make.
    const QString path = inRoot(name);
    QFile f(path);
    // resize is only tried when open succeeded. A failure is recorded, but the path is still
    // returned so the case goes on to its check.
    if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
        ADD_FAILURE() << "cannot make " << name;
    return path;
}

// The messages with "%1" get the file's path filled in at the check. NotText has no marker and is
// compared as it is.
const QString NotRegular = QStringLiteral("%1 n'est pas un fichier ordinaire : il ne peut pas être importé.");
const QString TooLarge = QStringLiteral("Le fichier %1 est trop volumineux pour une liste de judokas (20 Mo au plus).");
const QString NotText = QStringLiteral("Le fichier n'est pas un texte lisible (UTF-8 ou Windows-1252).");
const QString Unreadable = QStringLiteral("Impossible de lire le fichier %1.");

struct RefusedFileCase {
    const char* name;
    std::function<QString()> make;   // the file, in the test's root
    QString message;                 // "%1": the file's path
};

const RefusedFileCase RefusedFileCases[] = {
    // Reading a FIFO waits for a writer that never comes.
    {"Fifo",
     [] {
         const QString path = inRoot("fifo.txt");
         // 0600 lets only the owner read and write the FIFO. The import must refuse it before
         // reading, since the read would wait forever.
         EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
     },
     NotRegular},
    // /dev/zero never ends.
    {"LinkToDevZero",
     [] {
         const QString path = inRoot("zero.txt");
         // The link itself looks like a .txt file, but its target is a device, so the file must be
         // refused as not ordinary.
         EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
         return path;
     },
     NotRegular},
    {"Folder",
     [] {
         const QString path = inRoot("dossier.txt");
         // A folder named like a list file must be refused before any read is tried.
         EXPECT_TRUE(QDir().mkpath(path));
         return path;
     },
     NotRegular},
    // Gone between the dialog and the read.
    {"Missing", [] { return inRoot("disparu.txt"); }, Unreadable},
    {"LinkToNothing",
     [] {
         const QString path = inRoot("lien.txt");
         // The link's target is never created, so the link leads nowhere and the file reads as
         // unreadable.
         EXPECT_TRUE(QFile::link(inRoot("nulle_part.txt"), path));
         return path;
     },
     Unreadable},
    {"Empty", [] { return sparseFile("vide.txt", 0); },
     QStringLiteral("Le fichier %1 est vide : aucun judoka à importer.")},
    {"OneByteOver20Mo", [] { return sparseFile("gros.txt", MaxImportFileBytes + 1); }, TooLarge},
    // 20 Mo is still read: a line of NUL characters has one column.
    {"Exactly20Mo", [] { return sparseFile("limite.txt", MaxImportFileBytes); },
     QStringLiteral("Il manque des données dans ce tableau ! Seulement 1 colonnes présentes")},
    {"Utf16CutInTheMiddleOfACharacter",
     [] {
         const QString path = inRoot("tronque.txt");
         // The fixture is UTF-16 that ends in the middle of a character, so it fits neither
         // accepted encoding.
         QFile::copy(dataFile(QStringLiteral("import/utf16_tronque.txt")), path);
         return path;
     },
     NotText},
};

// Each case runs on the import fixture with its club and dialog helpers.
class RefusedFile : public Import, public ::testing::WithParamInterface<RefusedFileCase> {};

TEST_P(RefusedFile, IsRefusedWithAMessageAndNothingImported)
{
    // make() is run inside the test body, so the file lands in the root of the current test.
    const QString path = GetParam().make();
    ts.dialogs << Answer::file(path);
    importerFichierJudokas(c6, 2, 1, false);
    // Only messages with "%1" get the path.
    const QString expected = GetParam().message.contains(QLatin1String("%1")) ? GetParam().message.arg(path)
                                                                              : GetParam().message;
    // A single message means the file was refused before any check or question.
    EXPECT_EQ(ts.dialogs.messages(), QStringList{expected});
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(judokaCount(), 0);
}

// The case's name becomes the test's name, so a failure names the kind of file.
INSTANTIATE_TEST_SUITE_P(Import, RefusedFile, ::testing::ValuesIn(RefusedFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Encodings and line ends ----------------------------------------------------------

struct ReadableListCase {
    const char* name;
    // An empty bytes field selects the fixture named after the case instead.
    QByteArray bytes;   // empty: the fixture of that name in tests/data/import
};

// "\xa9" "dicte" is split into two literals because a hex escape would swallow the following "d".
// Each "{}" marks a line end to be replaced.
const QByteArray TwoJudokas = "Nom\tPr\xc3\xa9nom\tCat\xc3\xa9gorie\tPoids\tCeinture{}"
                              "B\xc3\xa9n\xc3\xa9" "dicte\tH\xc3\xa9l\xc3\xa8ne\tBenjamines\t31\tJaune{}"
                              "Lef\xc3\xa8vre\tFran\xc3\xa7ois\tBenjamins\t33\tBlanche-Jaune{}";

QByteArray withLineEnds(const QList<QByteArray>& ends)
{
    // The text has three "{}" markers, one after each line.
    QByteArray out = TwoJudokas;
    for (const QByteArray& end : ends)
        out.replace(out.indexOf("{}"), 2, end);
    return out;
}

// The named fixtures cover Windows-1252, both UTF-16 byte orders, "deux_bom" and "fin_cr". The
// generated cases cover each kind of line end.
const ReadableListCase ReadableListCases[] = {
    {"windows1252", {}},
    {"utf16le", {}},
    {"utf16be", {}},
    {"deux_bom", {}},
    {"fin_cr", {}},
    {"LineFeeds", withLineEnds({"\n", "\n", "\n"})},
    {"CarriageReturns", withLineEnds({"\r", "\r", "\r"})},
    {"MixedLineEnds", withLineEnds({"\r", "\n", "\r\n"})},
    {"CarriageReturnsNoFinalBreak", withLineEnds({"\r", "\r", ""})},
};

class ReadableList : public Import, public ::testing::WithParamInterface<ReadableListCase> {};

TEST_P(ReadableList, GivesTheSameTwoJudokas)
{
    const ReadableListCase& c = GetParam();
    QString path = dataFile(QStringLiteral("import/%1.txt").arg(QString::fromUtf8(c.name)));
    // Generated bytes are written to liste.txt. The QFile closes when the block ends, before the
    // import reads the file.
    if (!c.bytes.isEmpty()) {
        path = inRoot("liste.txt");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
    }
    ts.dialogs << Answer::file(path);
    importerFichierJudokas(c6, 2, 1, false);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{QStringLiteral("2 enregistrement(s) effectué(s)")});
    // Every encoding and line-end case must give these two judokas, with the surname upper-cased
    // as "BÉNÉDICTE" from "Bénédicte".
    EXPECT_EQ(judokas(), (QStringList{"BÉNÉDICTE Hélène F 1 5 3 1 31 -", "LEFÈVRE François M 1 2 2 1 33 -"}));
}

// A list whose name has capitals is the file the user chose, read as it is.
TEST_F(Import, FileNamedWithCapitalsIsRead)
{
    const QString path = inRoot("Nouveaux Judokas.TXT");
    ASSERT_TRUE(QFile::copy(dataFile(QStringLiteral("import/windows1252.txt")), path));
    // The answer has no extension, while the copy on disk ends in ".TXT", and the import still
    // reads it.
    ts.dialogs << Answer::file(inRoot("Nouveaux Judokas"));
    importerFichierJudokas(c6, 2, 1, false);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{QStringLiteral("2 enregistrement(s) effectué(s)")});
    EXPECT_EQ(judokaCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Import, ReadableList, ::testing::ValuesIn(ReadableListCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Control characters in names ----------------------------------------------------------

struct ControlCase {
    const char* name;
    char16_t character;
};

// These cover C0 controls, DEL and the C1 control NEL (0x85), each of which must be caught.
const ControlCase ControlCases[] = {
    {"Nul", u'\0'}, {"StartOfHeading", u'\x01'}, {"VerticalTab", u'\x0b'}, {"FormFeed", u'\x0c'},
    {"Escape", u'\x1b'}, {"UnitSeparator", u'\x1f'}, {"Delete", u'\x7f'}, {"NextLine", u'\x85'},
};

const QString ControlTitle = QStringLiteral("Caractère de contrôle dans le nom ou le prénom en ligne(s) :");

class ControlInName : public Import, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlInName, IsAFaultOfTheCheckInSurnameAndFirstName)
{
    // The control character is built as a QChar so it can be spliced into the table text, NUL
    // included.
    const QChar c(GetParam().character);
    const ImportTable t = ImportTable::parse(QStringLiteral("Nom\tPrénom\tCatégorie\tPoids\tCeinture\r\n") + "DU"
                                             + c + "PONT\tJean\tBenjamins\t32\tJaune\r\n" + "MARTIN\tPa" + c
                                             + "ul\tBenjamins\t32\tJaune\r\n"
                                             + "BERNARD\tLuc\tBenjamins\t32\tJaune\r\n");
    JudokaImport import(c6);
    // The control-character list comes after the six fixed lists and appears only because it has
    // lines.
    EXPECT_EQ(import.verifie(t, t.titleColumns()).message(), "\n\n\n\n\n\n" + ControlTitle + "2, 3\n");
}

INSTANTIATE_TEST_SUITE_P(Import, ControlInName, ::testing::ValuesIn(ControlCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Import, ControlCharactersBlockTheWholeFile)
{
    importe(QStringLiteral("caracteres_controle.txt"));
    ASSERT_EQ(ts.dialogs.messages().size(), 1);
    EXPECT_EQ(ts.dialogs.shown().last().title, QStringLiteral("Vako.exe"));
    EXPECT_EQ(ts.dialogs.lastMessage(), "\n\n\n\n\n\n" + ControlTitle + "2, 3, 5, 6\n");
    EXPECT_EQ(judokaCount(), 0);
}

// ---- Long fault lists ------------------------------------------------------------------------

struct FaultListCase {
    int count;          // faulty lines 2, 3, ...
    QString expected;
};

// Lists from `from` to `to` inclusive, so numbers(2, 21) gives twenty numbers.
QString numbers(int from, int to)
{
    QStringList n;
    for (int i = from; i <= to; ++i)
        n << QString::number(i);
    return n.join(QStringLiteral(", "));
}

// Zero lines give an empty text, without even the title. At most twenty numbers are written, and
// the rest are counted: 21 lines leave 1 more, and 100000 lines leave 100000 - 20 = 99980.
const FaultListCase FaultListCases[] = {
    {0, QString()},
    {1, "T:2"},
    {20, "T:" + numbers(2, 21)},
    {21, "T:" + numbers(2, 21) + " … et 1 autre(s)"},
    {100000, "T:" + numbers(2, 21) + " … et 99980 autre(s)"},
};

class FaultList : public ::testing::TestWithParam<FaultListCase> {};

TEST_P(FaultList, NamesTheFirstTwentyLinesAndCountsTheOthers)
{
    FaultLines f;
    for (int i = 0; i < GetParam().count; ++i)
        f.add(i + 2);
    EXPECT_EQ(f.text(QStringLiteral("T:")), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Import, FaultList, ::testing::ValuesIn(FaultListCases),
                         [](const auto& info) { return "Lines" + std::to_string(info.param.count); });

// A title line of a million TABs, then a thousand short lines: a line costs
// its own text, however wide the title line is.
TEST_F(Import, AMillionColumnsCostNoMoreThanTheirText)
{
    // The title line has a million TABs, so it holds 1,000,001 cells.
    QByteArray bytes(1'000'000, '\t');
    bytes += "\r\n";
    for (int i = 0; i < 1000; ++i)
        bytes += "x\r\n";
    const QString path = inRoot("large.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ts.dialogs << Answer::file(path);
    {
        // 512u << 20 is 536,870,912 bytes. Widening every short line to the title's width would
        // need far more, so the import has to keep within this.
        MemoryLimit limit(512u << 20);
        ASSERT_TRUE(limit.active());
        importerFichierJudokas(c6, 2, 1, false);
    }
    // 1000 faulty lines name twenty of them and count 1000 - 20 = 980 more.
    const QString lines = numbers(2, 21) + " … et 980 autre(s)\n";
    // The club list and the age list are empty, so each leaves only its newline, which is the "\n"
    // joined in before the category and weight lists.
    EXPECT_EQ(ts.dialogs.messages(),
              QStringList{"Nom ou prénom vide en ligne(s) :" + lines + "\nCatégorie vide en ligne(s) :" + lines
                          + "\nImpossible de trouver la catégorie de poids, ligne(s):" + lines
                          + "Impossible de trouver la ceinture en ligne(s) :" + lines});
    EXPECT_EQ(judokaCount(), 0);
}

} // namespace
} // namespace vako::test
