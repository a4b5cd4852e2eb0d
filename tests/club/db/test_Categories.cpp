// The categories file: its check, the age-category years and their export,
// and the age group of a year of birth.
#include "app/ProgramFolders.h"
#include "club/db/BaseClub.h"
#include "club/db/CategoriesAge.h"
#include "club/db/FichierCategories.h"
#include "club/db/cLass1.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

// Each test starts from freshly created program folders, and open() opens the categories file at
// FichierCategories::chemin() without a password.
class Categories : public ::testing::Test {
protected:
    void SetUp() override { ProgramFolders::create(); }
    std::unique_ptr<dao::Database> open() { return dao::Workspace::defaultWorkspace().openDatabase(FichierCategories::chemin()); }
    // Rows come back in recordset order; a NULL year maps to -99 so it stays distinct from a
    // stored -1, which marks an unused year.
    QList<LigneAnnees> rows()
    {
        auto db = open();
        QList<LigneAnnees> all;
        auto rs = db->openRecordset("SELECT [Catégorie_années], [Année1], [Année2], [Année3] FROM [Années]");
        for (; !rs->eof(); rs->moveNext())
            all.append({rs->value(0).toString(), rs->value(1).isNull() ? -99 : rs->value(1).toInt(),
                        rs->value(2).isNull() ? -99 : rs->value(2).toInt(),
                        rs->value(3).isNull() ? -99 : rs->value(3).toInt()});
        return all;
    }
    TestServices services;
    // ui must stay declared after services: members are initialised in declaration order, and ui
    // binds to services.dialogs.
    ScriptedDialogs& ui = services.dialogs;
};

// For example, Baby with years 2020, 2019 and 2018 gives "Baby 2020/2019/2018".
QString rowText(const LigneAnnees& l)
{
    return QString("%1 %2/%3/%4").arg(l.groupe).arg(l.annee1).arg(l.annee2).arg(l.annee3);
}

QStringList rowTexts(const QList<LigneAnnees>& rows)
{
    QStringList t;
    for (const LigneAnnees& l : rows)
        t << rowText(l);
    return t;
}

} // namespace

// A new installation: the first club command creates the file, finds no
// years, says so and opens the window; "OK" with Baby 1 = 2020 writes the
// eight rows and the export file.
TEST_F(Categories, NewInstallationRoad)
{
    // Answers are consumed in the order the windows appear: the password registration first, then
    // the age-categories window, whose lambda plays the user's part.
    ui << Answer::passwordRegistered("secret");
    ui << Answer::ageCategories([&] {
        CategoriesAge form(ui);
        // charger gives one string per box, 17 in all, each empty while no years are stored.
        EXPECT_EQ(form.charger(), QStringList(17)); // nothing stored yet
        EXPECT_TRUE(form.enregistrer(CategoriesAge::calcule(2020)));
    });
    ASSERT_TRUE(Ouvre_BDD(services, true));
    EXPECT_TRUE(ui.messages().contains("Catégories d'age non définies"));
    EXPECT_EQ(ui.shown().last().kind, "ageCategories");

    // The 17 boxes fold into eight rows: Baby and Junior take three years each, Poussinet to Cadet
    // two each with -1 third, and Senior one, so 3+5×2+3+1 = 17.
    EXPECT_EQ(rowTexts(rows()), (QStringList{"Baby 2020/2019/2018", "Poussinet 2017/2016/-1", "Poussin 2015/2014/-1",
                                             "Benjamin 2013/2012/-1", "Minime 2011/2010/-1", "Cadet 2009/2008/-1",
                                             "Junior 2007/2006/2005", "Senior 2004/-1/-1"}));

    QFile exported(CategoriesAge::cheminExport());
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    const QStringList lines = QString::fromUtf8(bytes).split("\r\n");
    // The export holds three lines per box, 17×3 = 51, and splitting text that ends with CR LF
    // leaves one trailing empty part, hence 52.
    ASSERT_EQ(lines.size(), 52); // 51 lines, each ended by CR LF
    EXPECT_EQ(lines.last(), "");
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"2020", "Baby 1ère année", "Baby"}));
    EXPECT_EQ(lines.mid(48, 3), (QStringList{"2004", "Senior", "Senior"}));
    // A doubled LF would show an empty line or a bare LF ending slipped in between records.
    EXPECT_FALSE(bytes.contains("\n\n"));

    // Next command: the years are there, no message.
    ui.clear();
    // The years are stored now, so the check finds them and shows neither message nor window.
    EXPECT_TRUE(Ouvre_BDD(services, true));
    EXPECT_TRUE(ui.shown().isEmpty());
}

TEST_F(Categories, FileChecksCreateTheTablesAndAddMissingGroups)
{
    ui << Answer::ageCategories();
    bool shown = false;
    // open_db_cat creates the missing file and its tables, and sets shown when it opened the
    // age-categories window, which an empty Années table triggers.
    ASSERT_TRUE(FichierCategories(ui).open_db_cat(&shown));
    EXPECT_TRUE(shown);
    {
        auto db = open();
        EXPECT_FALSE(db->openRecordset("SELECT * FROM [Années]")->recordCount());
        for (const QString& t : FichierCategories::tablesPoids())
            EXPECT_EQ(db->table(t).fields.first().name, "Poids") << t.toStdString();
        QStringList temps;
        for (const dao::FieldDef& fd : db->table("Temps").fields)
            temps << fd.name;
        EXPECT_EQ(temps, (QStringList{"Catégorie", "Combat", "Ippon", "Waza_ari", "Yuko", "Koka"}));
        // Two rows entered by hand, one spelled in lower case, to see what the next check keeps
        // and adds.
        db->execute("INSERT INTO [Années] VALUES ('Senior', 2004, -1, -1)");
        db->execute("INSERT INTO [Années] VALUES ('baby', 2020, 2019, 2018)");
    }
    ui.clear();
    // Années is no longer empty, so no window opens and shown is reset to false.
    ASSERT_TRUE(FichierCategories(ui).open_db_cat(&shown));
    EXPECT_FALSE(shown);
    EXPECT_TRUE(ui.shown().isEmpty());
    const QStringList stored = rowTexts(rows());
    EXPECT_EQ(stored.size(), 8);
    // The two rows stay first and unchanged, and the six missing groups are appended with NULL
    // years (-99): 2+6 = 8. The lowercase 'baby' counts as Baby, otherwise a ninth row would
    // appear.
    EXPECT_EQ(stored.mid(0, 3), (QStringList{"Senior 2004/-1/-1", "baby 2020/2019/2018", "Poussinet -99/-99/-99"}));
    EXPECT_EQ(stored.last(), "Junior -99/-99/-99");
}

// A short text, and a file of a page that could pass for an encrypted one:
// both are damaged categories files, never a password question.
TEST_F(Categories, DamagedFileIsReportedAndLeftAlone)
{
    // One short text and one 4096-byte block are each written over the file in turn, and every
    // round starts from a cleared dialog log.
    for (const QByteArray& content :
         {QByteArray("not a database at all, but long enough to look like one........"), QByteArray(4096, 'x')}) {
        {
            QFile file(FichierCategories::chemin());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        ui.clear();
        ui.expectCritical();
        EXPECT_FALSE(FichierCategories(ui).open_db_cat());
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().startsWith("Erreur à l'ouverture du fichier " + FichierCategories::chemin()
                                                     + ". \nErreur numéro 3343\n"))
            << ui.messages().first().toStdString();
        QFile file(FichierCategories::chemin());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file is compared byte for byte, so the check neither repairs nor recreates it.
        EXPECT_EQ(file.readAll(), content);
    }
}

TEST_F(Categories, YearBoxes)
{
    // anneeValide takes exactly four ASCII digits: a letter, three or five digits, an empty
    // string, a leading space or full-width digits are all refused.
    EXPECT_TRUE(CategoriesAge::anneeValide("2020"));
    for (const char* bad : {"20a1", "202", "20201", "", " 202", "２０２０"})
        EXPECT_FALSE(CategoriesAge::anneeValide(QString::fromUtf8(bad))) << bad;
    const QStringList years = CategoriesAge::calcule(2020);
    ASSERT_EQ(years.size(), 17);
    // Boxes 0 to 2 are Baby, so box 3 is 2020 − 3 = 2017, and each next box goes one year further
    // back.
    EXPECT_EQ(years.at(3), "2017");  // Poussinets 1
    // The last box is 2020 − 16 = 2004.
    EXPECT_EQ(years.at(16), "2004"); // Seniors à partir de
    // Labels are compared exactly as they stand, including the trailing space of box 15.
    EXPECT_EQ(CategoriesAge::boites()[8].etiquette, "Bebjamins 2");
    EXPECT_EQ(CategoriesAge::boites()[15].etiquette, "Juniors 3 ");
}

TEST_F(Categories, OkRefusesABoxThatIsNotAYearAndWritesNothing)
{
    QStringList years = CategoriesAge::calcule(2020);
    // A single bad box out of 17 makes the whole save fail.
    years[12] = "20a1";
    CategoriesAge form(ui);
    EXPECT_FALSE(form.enregistrer(years));
    EXPECT_EQ(ui.messages(), QStringList{"L'année n'est pas valide : 4 chiffres."});
    // Neither file exists afterwards, so the years are checked before any file is opened or
    // created.
    EXPECT_FALSE(QFileInfo::exists(FichierCategories::chemin()));
    EXPECT_FALSE(QFileInfo::exists(CategoriesAge::cheminExport()));
}

TEST_F(Categories, OkUpdatesTheRowsAndLoadsThemBack)
{
    CategoriesAge form(ui);
    // Saving a second time updates the same eight rows instead of adding new ones, and charger
    // then returns exactly the 17 boxes of the last save.
    ASSERT_TRUE(form.enregistrer(CategoriesAge::calcule(2019)));
    ASSERT_TRUE(form.enregistrer(CategoriesAge::calcule(2020)));
    EXPECT_EQ(rows().size(), 8);
    EXPECT_EQ(form.charger(), CategoriesAge::calcule(2020));
}

TEST_F(Categories, OkOnADamagedFileShowsTheErrorAndWritesNoExport)
{
    {
        QFile file(FichierCategories::chemin());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    CategoriesAge form(ui);
    ui.expectCritical();
    // The open fails before the rows are written, and the export is never reached.
    EXPECT_FALSE(form.enregistrer(CategoriesAge::calcule(2020)));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith("Erreur n°3343"));
    EXPECT_FALSE(QFileInfo::exists(CategoriesAge::cheminExport()));
}

TEST_F(Categories, UnwritableExportIsReportedAndTheRowsKept)
{
    // A folder at the export path makes only the export fail: enregistrer still returns true,
    // shows one Exclamation box naming catage.vak, and keeps the eight rows.
    QDir().mkpath(CategoriesAge::cheminExport()); // a folder where the file should be
    CategoriesAge form(ui);
    EXPECT_TRUE(form.enregistrer(CategoriesAge::calcule(2020)));
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown().first().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(ui.messages().first().contains("catage.vak"));
    EXPECT_EQ(rows().size(), 8);
}

TEST_F(Categories, ChercheCat)
{
    // Rows out of storage order: Senior first.
    CategoriesAge(ui).enregistrer(CategoriesAge::calcule(2020));
    {
        auto db = open();
        db->execute("DELETE FROM [Années] WHERE [Catégorie_années] = 'Senior'");
        db->execute("INSERT INTO [Années] VALUES ('Senior', 2004, -1, -1)");
    }
    // Senior catches every year up to its own 2004, as 2003 and 1950 show. Junior's three years
    // run from 2007 to 2005, and 2021, newer than Baby's 2020, matches no group.
    const std::pair<float, const char*> cases[] = {
        {2003, "Senior"}, {1950, "Senior"}, {2004, "Senior"}, {2005, "Junior"}, {2007, "Junior"},
        {2008, "Cadet"},  {2016, "Poussinet"}, {2018, "Baby"}, {2020, "Baby"}, {2021, ""},
    };
    cLass1 c1(ui);
    for (const auto& [year, group] : cases) {
        // cat starts as "x", so each case proves that Cherche_cat overwrites it, with the empty
        // string too.
        QString cat = "x";
        c1.Cherche_cat(year, cat);
        EXPECT_EQ(cat, QString::fromUtf8(group)) << year;
    }
    EXPECT_TRUE(ui.shown().isEmpty());
    QString cat;
    c1.Cherche_cat(2003, cat);
    // Cherche_cat also leaves the found group in Maj1lettretxt.
    EXPECT_EQ(c1.Maj1lettretxt, "Senior");
}

TEST_F(Categories, ChercheCatWithoutFileSaysSo)
{
    cLass1 c1(ui);
    QString cat = "x";
    // Without a categories file, cat is emptied and one box is shown with the search's own title.
    c1.Cherche_cat(2003, cat);
    EXPECT_EQ(cat, "");
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown().first().text, "Une erreur c'est produite. Essayer de nouveau");
    EXPECT_EQ(ui.shown().first().title, "Recherche de la catégorie d'age");
}

TEST_F(Categories, Maj1lettre)
{
    cLass1 c1(ui);
    // Only the first character is upper-cased and the rest lower-cased, accents included ("éCOLE"
    // gives "École"); an empty string stays empty, and the result lands in both the argument and
    // Maj1lettretxt.
    const std::pair<const char*, const char*> cases[] = {
        {"SENIOR", "Senior"}, {"baby", "Baby"}, {"", ""}, {"éCOLE", "École"}, {"x", "X"}};
    for (const auto& [in, out] : cases) {
        QString t = QString::fromUtf8(in);
        c1.Maj1lettre(t);
        EXPECT_EQ(t, QString::fromUtf8(out));
        EXPECT_EQ(c1.Maj1lettretxt, QString::fromUtf8(out));
    }
}
