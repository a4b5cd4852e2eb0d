// Import of judoka lists: reading the table, the check with its six lists
// and the import through the duplicate checks, in one transaction.
#include "EntriesFixture.h"

#include "competition/entries/JudokaImport.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace vako::test {
namespace {

// Adds to EntriesTest a way to run the import on a data file and a readable dump of the stored
// judokas.
class Import : public EntriesTest {
protected:
    // Runs "Importer un fichier" on a fixture of tests/data/import.
    void importe(const QString& fixture, int club = 1, bool presents = false)
    {
        // The file answer is queued before the call so that the file dialog opened inside
        // importerFichierJudokas takes it. The other dialogs take their answers in queue order
        // after it.
        ts.dialogs << Answer::file(dataFile(QStringLiteral("import/") + fixture));
        // The value 2 keeps clear of the refusal that ClubListRefusalsAndCancelledDialog shows for
        // 0; club and presents pass through as given.
        importerFichierJudokas(c6, 2, club, presents);
    }
    // The judokas as "NOM Prénom sex cata catp belt club weight present" texts, by number.
    QStringList judokas()
    {
        QStringList out;
        // Sorting by J_ID makes the list follow the order in which the judokas were stored.
        auto rs = c6.db().openRecordset(QStringLiteral("SELECT * FROM Judokas ORDER BY J_ID"));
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

TEST(ImportTable, WidthComesFromTheTitleLine)
{
    // The title line has three cells, so it sets the width. The row " 1 \t2\t3\t4" is trimmed and
    // cut to {"1","2","3"}, and "x" is padded to three cells with two empty ones. A bare \n ends a
    // line just as \r\n does.
    const ImportTable t = ImportTable::parse(QStringLiteral("a\tb\tc\r\n 1 \t2\t3\t4\r\nx\n"));
    EXPECT_EQ(t.columns, 3);
    ASSERT_EQ(t.lines.size(), 4);   // the final empty line is kept, and ignored later
    EXPECT_EQ(t.lines[1], (QStringList{"1", "2", "3"}));
    EXPECT_EQ(t.lines[2], (QStringList{"x", "", ""}));
}

TEST(ImportTable, TitlesAreFoundInAnyCaseAndTheLaterOneWins)
{
    // The titles are matched in any case and "autre" is skipped. Both "Prénom" (4) and "PRÉNOM"
    // (5) match, and the later one wins, so prenom is 5.
    const ImportColumns c = ImportColumns::fromTitles(
        {"Poids", "CLUB", "autre", "NOM", "Prénom", "PRÉNOM", "Catégorie", "ceinture"});
    EXPECT_EQ(c.poids, 0);
    EXPECT_EQ(c.club, 1);
    EXPECT_EQ(c.nom, 3);
    EXPECT_EQ(c.prenom, 5);
    EXPECT_EQ(c.categorie, 6);
    EXPECT_EQ(c.ceinture, 7);
    // When no title is recognised, the first five columns are taken in the order nom, prenom,
    // categorie, poids, ceinture, and club stays -1 because there is no club column.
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
    // Club 2 with presents true: both rows are stored in club 2 and marked P, whatever order the
    // file's titles use.
    importe(QStringLiteral("ordre_titres.txt"), 2, true);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("2 enregistrement(s) effectué(s)"));
    // Léa weighs 40 and is a Benjamine, so she falls in catp 7 (+36). Jean at 32.5 falls in catp 2
    // (-34).
    EXPECT_EQ(judokas(), (QStringList{"DUPONT Jean M 1 2 3 2 32.5 P", "MARTIN Léa F 1 7 5 2 40 P"}));
}

TEST_F(Import, WithoutTitlesTheFirstLineIsTakenAsTitles)
{
    // The defaults give club 1, not present. Paul, a Minime at 45.5, gets catp 8 (-50). Luc at 29
    // gets catp 1 (-30).
    importe(QStringLiteral("sans_titres.txt"));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("2 enregistrement(s) effectué(s)"));
    EXPECT_EQ(judokas(), (QStringList{"MARTIN Paul M 2 8 7 1 45.5 -", "BERNARD Luc M 1 1 1 1 29 -"}));
}

TEST_F(Import, FourColumnsAreRefused)
{
    // Four columns is one short of the five fields nom, prénom, catégorie, poids and ceinture, so
    // the file is refused with an exclamation and nothing is written.
    importe(QStringLiteral("quatre_colonnes.txt"));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Il manque des données dans ce tableau ! Seulement 4 colonnes présentes"));
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(judokaCount(), 0);
}

TEST_F(Import, EveryFaultListBlocksTheWholeFile)
{
    // Every row is checked before anything is written. The one message gathers all six lists and
    // nothing is imported, even from rows without faults.
    importe(QStringLiteral("fautes.txt"));
    ASSERT_EQ(ts.dialogs.messages().size(), 1);
    const Shown& m = ts.dialogs.shown().last();
    EXPECT_EQ(m.title, QStringLiteral("Vako.exe"));
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    // Line numbers count the title line as 1. The weight list uses a different separator (":" with
    // no space, then commas), and the whole text is compared exactly.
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
    // One data row whose only fault is the lower-case belt "jaune", which is not found here, while
    // "Jaune" is accepted in ASameNameTwiceInOneFileAsksForTheSecond.
    const ImportTable t = ImportTable::parse(QStringLiteral("Nom\tPrénom\tCatégorie\tPoids\tCeinture\r\n"
                                                            "DUPONT\tJean\tBenjamins\t32\tjaune\r\n"));
    JudokaImport import(c6);
    EXPECT_EQ(import.verifie(t, ImportColumns::fromTitles(t.lines.first())).message(),
              QStringLiteral("\n\n\n\n\nImpossible de trouver la ceinture en ligne(s) :2\n"));
}

TEST_F(Import, CommaAndPointWeightsGirlsAndBoysClubsByNumberNameOrShortName)
{
    // Four rows mix comma and point weights, girls and boys, and clubs given by number, name or
    // short name.
    importe(QStringLiteral("poids_et_sexes.txt"));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("4 enregistrement(s) effectué(s)"));
    // Paul, a Minime boy at 50.1, goes above 50 into catp 9. Lise at 38 gets Benjamines +36, catp
    // 7. Anne at 32.5 gets Benjamines -36, catp 6.
    EXPECT_EQ(judokas(), (QStringList{"DUPONT Jean M 1 2 3 1 32.5 -", "DUPUIS Anne F 1 6 5 2 32.5 -",
                                      // A name used by both sexes gives a boy.
                                      "MARTIN Paul M 2 9 7 1 50.1 -", "MARTINE Lise F 1 7 11 2 38 -"}));
    // Imported judokas have no licence number.
    EXPECT_EQ(col(c6.Cherche_Judoka(1), 4), QStringLiteral("#INCONNUE#"));
}

TEST_F(Import, Windows1252FileWithAccents)
{
    // The file is Windows-1252, not UTF-8, yet the accented names come back intact; the
    // upper-cased surnames keep their accents.
    importe(QStringLiteral("windows1252.txt"));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("2 enregistrement(s) effectué(s)"));
    EXPECT_EQ(judokas(), (QStringList{"BÉNÉDICTE Hélène F 1 5 3 1 31 -", "LEFÈVRE François M 1 2 2 1 33 -"}));
}

TEST_F(Import, SecondImportAsksForEveryLineAndAddsNothingWhenDeclined)
{
    // The first import stores four judokas, so every row of the same file is then a duplicate, and
    // each question gets one queued No.
    importe(QStringLiteral("poids_et_sexes.txt"));
    ts.dialogs.clear();
    ts.dialogs << Answer::file(dataFile(QStringLiteral("import/poids_et_sexes.txt")));
    for (int i = 0; i < 4; ++i)
        ts.dialogs << Answer::no();
    importerFichierJudokas(c6, 2, 1, false);
    const QStringList shown = ts.dialogs.messages();
    // Four duplicate questions plus the closing count.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Le judoka que vous désignez est déjà enregistré ?\n")));
    // The question shows the stored details, with the sex as "Fille" and the club by its name.
    EXPECT_TRUE(shown[1].contains(QStringLiteral("Nom :DUPUIS\nPrénom :Anne\nLicence :#INCONNUE#\nSexe :Fille\n"
                                                 "Club :Dojo Cherbourg")));
    EXPECT_EQ(shown[4], QStringLiteral("0 enregistrement(s) effectué(s)"));
    EXPECT_EQ(judokaCount(), 4);
}

TEST_F(Import, ASameNameTwiceInOneFileAsksForTheSecond)
{
    const QString path = testRoot() + QStringLiteral("/deux.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is written as raw UTF-8 bytes, where \xC3\xA9 is é. The second row differs from the
    // first only by case, so the duplicate check ignores case even within one file.
    f.write("Nom\tPr\xC3\xA9nom\tCat\xC3\xA9gorie\tPoids\tCeinture\r\n"
            "DUPONT\tJean\tBenjamins\t32\tJaune\r\n"
            "Dupont\tJEAN\tBenjamins\t33\tJaune\r\n");
    f.close();
    // The Yes answers the question about the second row, so both rows are stored.
    ts.dialogs << Answer::file(path) << Answer::yes();
    importerFichierJudokas(c6, 2, 1, false);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("2 enregistrement(s) effectué(s)"));
    EXPECT_EQ(judokaCount(), 2);
}

TEST_F(Import, AnEngineFailureLeavesNothingHalfImported)
{
    importe(QStringLiteral("nom_trop_long.txt"));
    EXPECT_EQ(judokaCount(), 0);
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(ts.dialogs.lastMessage().contains(QStringLiteral("ligne 3")));
    EXPECT_TRUE(ts.dialogs.lastMessage().contains(QStringLiteral("Aucun judoka n'a été importé.")));
}

TEST_F(Import, ClubListRefusalsAndCancelledDialog)
{
    // With 0 as the second argument the import stops before any dialog. Club -1 is then refused
    // with an exclamation.
    importerFichierJudokas(c6, 0, -1, false);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Vous devez créer au moins un club (et le cocher comme présent) "
                                                       "avant d'importer le fichier !"));
    importerFichierJudokas(c6, 2, -1, false);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Vous devez choisir un club avant d'importer le fichier !"));
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    ts.dialogs.clear();
    // An empty file name, as from a cancelled dialog, and a path that does not exist both end with
    // no message.
    ts.dialogs << Answer::file(QString());
    importerFichierJudokas(c6, 2, 1, false);
    ts.dialogs << Answer::file(testRoot() + QStringLiteral("/absent.txt"));
    importerFichierJudokas(c6, 2, 1, false);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(Import, FileDialogAndFileNameRule)
{
    // The folder keeps its case; the name is lower-cased with one ".txt".
    QDir().mkpath(testRoot() + QStringLiteral("/Listes"));
    // Only the lower-case club.txt exists, yet the answer CLUB.TXT.txt opens it: the name is
    // lower-cased and its doubled suffix cut to one ".txt", while the folder "Listes" keeps its
    // case.
    QFile::copy(dataFile(QStringLiteral("import/sans_titres.txt")), testRoot() + QStringLiteral("/Listes/club.txt"));
    ts.dialogs << Answer::file(testRoot() + QStringLiteral("/Listes/CLUB.TXT.txt"));
    importerFichierJudokas(c6, 2, 1, false);
    const Shown& dialog = ts.dialogs.shown().first();
    EXPECT_EQ(dialog.kind, QStringLiteral("file"));
    EXPECT_EQ(dialog.file.title, QStringLiteral("Ouvrir un FICHIERS TEXTE TABULÉ"));
    EXPECT_EQ(dialog.file.defaultSuffix, QStringLiteral("txt"));
    // c6.fichier keeps the rewritten path, not the one typed in the dialog.
    EXPECT_EQ(c6.fichier, testRoot() + QStringLiteral("/Listes/club.txt"));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("2 enregistrement(s) effectué(s)"));
}

TEST_F(Import, ModelFileIsCopiedIntoTheProgramFolderAndOpened)
{
    // The model is copied under the program folder inside the test root, and its URL is opened
    // exactly once.
    const QString path = ouvrirFichierModele(c6);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(testRoot() + QStringLiteral("/program/")));
    ASSERT_EQ(ts.dialogs.urls().size(), 1);
    EXPECT_EQ(ts.dialogs.urls().first(), QUrl::fromLocalFile(path).toString());
    // The model passes the title recognition with every field.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const ImportTable t = ImportTable::parse(QString::fromUtf8(f.readAll()));
    // The model has six columns with the club last (5), so every field has a title that is
    // recognised.
    EXPECT_EQ(t.columns, 6);
    const ImportColumns c = ImportColumns::fromTitles(t.lines.first());
    EXPECT_EQ(c.club, 5);
    EXPECT_EQ(c.prenom, 1);
    EXPECT_EQ(c.categorie, 2);
    EXPECT_EQ(t.lines.size(), 4);   // titles, two examples, the final empty line
}

} // namespace
} // namespace vako::test
