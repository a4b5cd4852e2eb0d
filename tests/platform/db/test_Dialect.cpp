// The program's SQL dialect, the engine's text comparison and its functions.
#include "EngineTestSupport.h"

#include "platform/db/SqlDialect.h"
#include "platform/db/SqlFunctions.h"
#include "platform/db/ValueCodec.h"

using namespace vako;
using namespace vako::dao;
using namespace vako::dao::detail;
using namespace vako::test;

namespace {

TEST(DialectTest, TranslatesTheProgramsDialect)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // DELETE loses its "*" or "t.*" and a trailing semicolon. Each & operand is wrapped in ifnull
    // so Null joins as an empty text. A comparison whose right side is a text, date or parameter
    // gains COLLATE VAKO, while "c = 1" does not. True/no become -1/0 except inside brackets or
    // after a dot. Double quotes become single quotes with the apostrophe doubled. Quoted text is
    // left untouched, an explicit collation is kept, and TOP n moves to a trailing LIMIT n.
    const QList<Case> cases = {
        {"DELETE * FROM list_engage_compet WHERE ninv=3;", "DELETE FROM list_engage_compet WHERE ninv=3"},
        {"DELETE t.* FROM t", "DELETE FROM t"},
        {"DELETE FROM Judokas Where 1", "DELETE FROM Judokas Where 1"},
        {"SELECT a & 'x' & b FROM t", "SELECT ifnull((a), '') || ifnull(('x'), '') || ifnull((b), '') FROM t"},
        {"SELECT * FROM t WHERE des_cours & ', n° cours : '&n= ?",
         "SELECT * FROM t WHERE ifnull((des_cours), '') || ifnull((', n° cours : '), '') || ifnull((n), '')= ? COLLATE VAKO"},
        {"SELECT x FROM t WHERE (a & b) = 'x' AND c = 1",
         "SELECT x FROM t WHERE (ifnull((a), '') || ifnull((b), '')) = 'x' COLLATE VAKO AND c = 1"},
        {"SELECT * FROM t WHERE a = True OR b = no", "SELECT * FROM t WHERE a = -1 OR b = 0"},
        {"SELECT * FROM t WHERE d = #1/5/2024#", "SELECT * FROM t WHERE d = '2024-01-05 00:00:00' COLLATE VAKO"},
        {"SELECT * FROM t WHERE n = \"l'eau\"", "SELECT * FROM t WHERE n = 'l''eau' COLLATE VAKO"},
        {"SELECT * FROM t WHERE n = 'a & True; #x#'", "SELECT * FROM t WHERE n = 'a & True; #x#' COLLATE VAKO"},
        {"SELECT * FROM t WHERE n = ? COLLATE VAKO_RTRIM", "SELECT * FROM t WHERE n = ? COLLATE VAKO_RTRIM"},
        {"SELECT TOP 3 * FROM t ORDER BY a", "SELECT * FROM t ORDER BY a LIMIT 3"},
        {"SELECT [True] FROM t", "SELECT [True] FROM t"},
        {"SELECT t.Yes FROM t", "SELECT t.Yes FROM t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(translateStatement(c.in).sql, QString::fromUtf8(c.out)) << c.in;
    // A second statement after the semicolon has its own error number. An unclosed quote, a date
    // literal that is not a date and an & with no right operand are all plain syntax errors.
    EXPECT_EQ(errorOf([] { translateStatement("DELETE FROM a; DELETE FROM b"); }), ErrTextAfterStatement);
    EXPECT_EQ(errorOf([] { translateStatement("SELECT 'abc FROM t"); }), ErrSqlSyntax);
    EXPECT_EQ(errorOf([] { translateStatement("SELECT * FROM t WHERE d = #pas une date#"); }), ErrSqlSyntax);
    // With the second argument true, the table prefix is dropped from the field name.
    EXPECT_EQ(translateCriteria("Judokas.J_ID = 3", true), "J_ID = 3");
    EXPECT_EQ(errorOf([] { translateStatement("SELECT a & FROM t"); }), ErrSqlSyntax);
}

// Dates written between # in a statement (month first) and dates read as
// text (day first): the formats each accepts, a date alone at midnight, and a
// two-digit year before 30 taken in the 2000s.
TEST(DialectTest, DatesInStatementsAndTexts)
{
    // Literals are month first, so #1/5/29# is 5 January. Two-digit years below 30 land in the
    // 2000s: 29 gives 2029, while 30 gives 1930. A PM hour adds 12 (1:05 PM is 13:05), and a time
    // alone takes the date 1899-12-30.
    const QList<std::pair<const char*, const char*>> literals = {
        {"#1/5/29#", "2029-01-05 00:00:00"},
        {"#1/5/30#", "1930-01-05 00:00:00"},
        {"# 12/31/2024  1:05 PM #", "2024-12-31 13:05:00"},
        {"#2024-3-7 14:05#", "2024-03-07 14:05:00"},
        {"#14:30#", "1899-12-30 14:30:00"},
    };
    for (const auto& [in, out] : literals)
        EXPECT_EQ(translateStatement(QStringLiteral("SELECT * FROM t WHERE d = ") + in).sql,
                  QStringLiteral("SELECT * FROM t WHERE d = '%1' COLLATE VAKO").arg(out))
            << in;

    // Texts are day first, so "5/1/29" is 5 January 2029. Surrounding blanks are ignored, and a
    // date without a time is midnight.
    const QList<std::pair<const char*, QDateTime>> texts = {
        {"5/1/29", QDateTime(QDate(2029, 1, 5), QTime(0, 0))},
        {"5/1/30", QDateTime(QDate(1930, 1, 5), QTime(0, 0))},
        {" 2024-03-07 ", QDateTime(QDate(2024, 3, 7), QTime(0, 0))},
        {"2024-03-07T10:11:12", QDateTime(QDate(2024, 3, 7), QTime(10, 11, 12))},
        {"31/12/2024 8:05", QDateTime(QDate(2024, 12, 31), QTime(8, 5))},
    };
    for (const auto& [in, out] : texts) {
        bool ok = false;
        EXPECT_EQ(parseDateText(QString::fromUtf8(in), &ok), out) << in;
        EXPECT_TRUE(ok) << in;
    }
    // ok starts true so the test shows the call writes false. Read day first, "12/31/2024" would
    // need month 31, so no date comes back.
    bool ok = true;
    EXPECT_FALSE(parseDateText(QStringLiteral("12/31/2024"), &ok).isValid());
    EXPECT_FALSE(ok);
}

TEST(DialectTest, TellsUpdatableSetsFromOthers)
{
    struct Case {
        const char* sql;
        bool updatable;
        const char* table;
    };
    // Only a single-table select without an aggregate, DISTINCT or GROUP BY is updatable. The
    // table is still named for the grouped forms, with brackets and alias removed; joins and comma
    // lists name no table.
    const QList<Case> cases = {
        {"SELECT * FROM Judokas ORDER BY nom_judoka", true, "Judokas"},
        {"SELECT j.nom, j.prenom FROM [Judokas] AS j WHERE j.n = 1", true, "Judokas"},
        {"SELECT MAX(J_ID) AS m FROM Judokas", false, "Judokas"},
        {"SELECT DISTINCT club FROM Judokas", false, "Judokas"},
        {"SELECT club, count(*) FROM Judokas GROUP BY club", false, "Judokas"},
        {"SELECT * FROM a INNER JOIN b ON a.x = b.x", false, ""},
        {"SELECT * FROM a, b", false, ""},
    };
    for (const Case& c : cases) {
        const SelectShape s = analyzeSelect(c.sql);
        EXPECT_EQ(s.updatable, c.updatable) << c.sql;
        EXPECT_EQ(s.table, QString(c.table)) << c.sql;
    }
}

TEST(DialectTest, ValReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks between digits are skipped (" 1 2 3" is 123), and reading stops at the first
    // character that cannot continue a number. So "12abc34" is 12 and "1,5" is 1, because a comma
    // is not a decimal point. &H reads hexadecimal, and an exponent is accepted.
    const QList<Case> cases = {
        {"100", 100}, {"9", 9}, {"+9", 9}, {"-60", -60}, {" 1 2 3", 123}, {"45.5kg", 45.5}, {"abc", 0},
        {"", 0}, {".5", 0.5}, {"1e3", 1000}, {"&H1F", 31}, {"12abc34", 12}, {"1,5", 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(vbVal(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(DialectTest, TextComparesWithoutRegardToCase)
{
    // Case is ignored, accented capitals included, but an accent still makes letters differ. A
    // trailing blank also makes texts differ. In likeMatch, * and ? match any run and one
    // character, # matches a digit, [..] a set and [!..] its complement, and the third argument
    // escapes %.
    EXPECT_EQ(compareText("é", "É"), 0);
    EXPECT_EQ(compareText("dupont", "DUPONT"), 0);
    EXPECT_NE(compareText("e", "é"), 0);
    EXPECT_LT(compareText("Émile", "Fabien"), 0);
    EXPECT_LT(compareText("abc", "ABD"), 0);
    EXPECT_NE(compareText("abc", "abc "), 0);
    EXPECT_TRUE(likeMatch("Dupont", "du*"));
    EXPECT_TRUE(likeMatch("ÉLÉA", "él?a"));
    EXPECT_TRUE(likeMatch("A12", "A#2"));
    EXPECT_TRUE(likeMatch("B", "[a-c]"));
    EXPECT_FALSE(likeMatch("B", "[!a-c]"));
    EXPECT_TRUE(likeMatch("50%", "50\\%", QChar('\\')));
}

TEST(DialectTest, ValuesAndNamesCompareWithoutRegardToCaseInStatements)
{
    // The table and columns are named in a different case in each statement and still resolve.
    auto db = newDatabase();
    db->createTable("Judokas", {field("nom_judoka", dbText, 20), field("prénom_judoka", dbText, 20)});
    for (const char* n : {"Émile", "zoé", "ÉLODIE", "eric", "Fabien", "étienne"})
        db->execute("INSERT INTO judokas (NOM_JUDOKA, prénom_judoka) VALUES (?, 'x')", {QString::fromUtf8(n)});
    QStringList order;
    for (auto rs = db->openRecordset("SELECT * FROM JUDOKAS ORDER BY Nom_Judoka"); !rs->eof(); rs->moveNext())
        order << rs->value("NOM_judoka").toString();
    // Names sort by their letters without accents first, with accents only breaking ties. That
    // puts ÉLODIE, Émile, eric and étienne in the order of elodie, emile, eric, etienne.
    EXPECT_EQ(order, QStringList({"ÉLODIE", "Émile", "eric", "étienne", "Fabien", "zoé"}));
    EXPECT_EQ(db->openRecordset("SELECT * FROM Judokas WHERE nom_judoka = 'ZOÉ'")->recordCount(), 1);
    // Four names fall below 'F': the four that start with e or É.
    EXPECT_EQ(db->openRecordset("SELECT * FROM Judokas WHERE nom_judoka < 'F'")->recordCount(), 4);
    // LIKE ignores case but not accents, so 'é*' matches Émile, ÉLODIE and étienne but not eric.
    EXPECT_EQ(db->openRecordset("SELECT * FROM Judokas WHERE nom_judoka LIKE 'é*'")->recordCount(), 3);
    EXPECT_EQ(db->openRecordset("SELECT * FROM Judokas WHERE nom_judoka & '!' = 'ZOÉ!'")->recordCount(), 1);
    // Concatenation takes Null as an empty text and whole sums as operands.
    db->execute("INSERT INTO Judokas (nom_judoka) VALUES ('SANSPRENOM')");
    // prénom_judoka is Null for this row, and the concatenation joins it as empty, giving
    // 'SANSPRENOM', which equals 'sansprenom' regardless of case.
    EXPECT_EQ(db->openRecordset("SELECT * FROM Judokas WHERE nom_judoka & prénom_judoka = 'sansprenom'")->recordCount(), 1);
    // The addition binds tighter than &, so 1 + 2 is summed to 3 before 'x' is joined on.
    EXPECT_EQ(db->openRecordset("SELECT 1 + 2 & 'x' AS v FROM Judokas")->value("v").toString(), "3x");
    // Trailing blanks count, except where a statement asks otherwise.
    EXPECT_EQ(db->openRecordset("SELECT * FROM Judokas WHERE nom_judoka = 'zoé '")->recordCount(), 0);
    // VAKO_RTRIM ignores the trailing blanks of the parameter, which the plain comparison on the
    // line before does not.
    EXPECT_EQ(db->openRecordset("SELECT * FROM Judokas WHERE nom_judoka = ? COLLATE VAKO_RTRIM", {"ZOÉ  "})->recordCount(), 1);
}

TEST(DialectTest, NamesWithAccentedCapitalsFindTheirTable)
{
    auto db = newDatabase();
    db->createTable("Années", {field("Catégorie_années", dbText, 20), field("Année1", dbInteger)});
    db->execute("INSERT INTO ANNÉES (CATÉGORIE_ANNÉES, [ANNÉE1]) VALUES ('Baby', 2019)");
    // Table and column names with accented capitals match their lower-case definitions. The
    // findFirst criterion compares the value 'BABY' without regard to case as well.
    auto rs = db->openRecordset("SELECT ANNÉES.CATÉGORIE_ANNÉES FROM ANNÉES WHERE ANNÉE1 = 2019");
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value("catégorie_années").toString(), "Baby");
    auto all = db->openRecordset("select * from années");
    all->findFirst("CATÉGORIE_ANNÉES = 'BABY'");
    EXPECT_FALSE(all->noMatch());
    EXPECT_EQ(all->value("ANNÉE1").toInt(), 2019);
    EXPECT_TRUE(db->checkIntegrity());
}

TEST(DialectTest, StatementsOfTheWrongKind)
{
    auto db = newDatabase();
    db->createTable("T", {field("a", dbInteger)});
    // Each misuse gets its own error number. A SELECT passed to execute, a DELETE opened as a
    // recordset, an unknown table, an unknown field (reported as too few parameters), an unknown
    // function and a misspelled keyword or missing condition (syntax error) are all told apart.
    EXPECT_EQ(errorOf([&] { db->execute("SELECT * FROM T"); }), ErrSelectInExecute);
    EXPECT_EQ(errorOf([&] { db->openRecordset("DELETE FROM T"); }), ErrInvalidOperation);
    EXPECT_EQ(errorOf([&] { db->openRecordset("SELECT * FROM Absente"); }), ErrTableNotFound);
    EXPECT_EQ(errorOf([&] { db->openRecordset("SELECT b FROM T"); }), ErrTooFewParameters);
    EXPECT_EQ(errorOf([&] { db->openRecordset("SELECT * FROM T WHERE nz(a) = inconnue(a)"); }), ErrUndefinedFunction);
    EXPECT_EQ(errorOf([&] { db->execute("DELET FROM T"); }), ErrSqlSyntax);
    EXPECT_EQ(errorOf([&] { db->openRecordset("SELECT * FROM T WHERE"); }), ErrSqlSyntax);
}

TEST(DialectTest, FieldsOfAJoinCanBeNamedWithTheirTable)
{
    auto db = newDatabase();
    db->createTable("Invit_comp", {field("ninv", dbInteger), field("Ville", dbText, 25)});
    db->createTable("list_engage_compet", {field("ninv", dbInteger), field("n_Jdk", dbText, 30)});
    db->execute("INSERT INTO Invit_comp VALUES (3, 'LYON')");
    db->execute("INSERT INTO list_engage_compet VALUES (3, 'M1')");
    auto rs = db->openRecordset("SELECT * FROM Invit_comp INNER JOIN list_engage_compet ON Invit_comp.ninv = list_engage_compet.ninv");
    // In a join, a field can be read by its table-qualified name. A bare name such as ninv,
    // present in both tables, still reads 3, the value both rows hold.
    EXPECT_EQ(rs->value("list_engage_compet.n_Jdk").toString(), "M1");
    EXPECT_EQ(rs->value("Invit_comp.Ville").toString(), "LYON");
    EXPECT_EQ(rs->value("ninv").toInt(), 3);
}

} // namespace
