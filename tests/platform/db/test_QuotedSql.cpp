// Every SQL text and search criterion the program quotes, run as written on
// small club and competition databases, with its result checked. Where the
// program pasted a typed value into the text, the bound form ("?") is run as
// well, with a value holding a quote.
#include "EngineTestSupport.h"

#include <QDate>
#include <QFile>
#include <functional>

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

// Binds every value through one "?" per column. For example, a three-value row runs "INSERT INTO
// Cours VALUES (?, ?, ?)", so values holding quotes such as "Cours d'Artagnan" are stored as
// written. Values must follow the table's field order.
void fill(Database& db, const QString& table, const QList<QVariantList>& rows)
{
    for (const QVariantList& row : rows) {
        QStringList marks;
        for (int i = 0; i < row.size(); ++i)
            marks << "?";
        // Only the table name is pasted into the text; every value goes through the bound list.
        db.execute(QString("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(", ")), row);
    }
}

// Builds the club file from every table that the club cases quote, with rows picked for the
// ordering, trailing-blank and quote cases.
std::unique_ptr<Database> clubFixture()
{
    auto db = newDatabase("club.vak");
    // All tables and rows are written under one transaction, which is committed just before the
    // handle is returned.
    Transaction tr(*db);
    db->createTable("Judokas", {field("nom_judoka", dbText, 20), field("prénom_judoka", dbText, 20),
                                field("n_licence_judoka", dbText, 16), field("date_de_naissance_du_judoka", dbDate),
                                field("ncours", dbInteger), field("Des_tarifs", dbText, 30), field("Number", dbInteger),
                                field("nfamille", dbInteger)});
    // "DUPONT" and "dupont" differ only in case, and "ÉTIENNE" starts with an accent. Ordering by
    // name then first name gives Number 3, 1, 4, 2: alice and jean tie on DUPONT, and ÉTIENNE
    // sorts before MARTIN.
    fill(*db, "Judokas", {{"DUPONT", "jean", "M01012010AAAAAAA", QDate(2010, 1, 1), 1, "Adulte", 1, 1},
                          {"MARTIN", "léa", "F05052012BBBBBBB", QDate(2012, 5, 5), 2, "Enfant", 2, 2},
                          {"dupont", "alice", "F03032008CCCCCCC", QDate(2008, 3, 3), 1, "Enfant", 3, 1},
                          {"ÉTIENNE", "paul", "M07072010DDDDDDD", QDate(2010, 7, 7), -1, "Non défini", 4, 3}});
    db->createTable("Familles", {field("nom_fam", dbText, 15), field("prenom_fam", dbText, 20), field("Nfami", dbInteger),
                                 field("tel_fam", dbText, 14)});
    // Two DUPONT families differ only by the case of "marc". Ordering by name, first name and
    // phone puts 0101 (Nfami 3) before 0102 (Nfami 1), as expected below.
    fill(*db, "Familles", {{"DUPONT", "marc", 1, "0102"}, {"MARTIN", "anne", 2, "0203"}, {"DUPONT", "Marc", 3, "0101"},
                           {"BERNARD", "zoé", 4, "0000"}});
    db->createTable("Cours", {field("Des_cours", dbText, 20), field("n", dbInteger), field("Lundi", dbBoolean)});
    // Sorted by Des_cours these give n 3, 2, 4, 1, so "baby judo" falls between "Adultes" and
    // "Cours d'Artagnan" regardless of case.
    fill(*db, "Cours", {{"Judo enfants", 1, true}, {"baby judo", 2, false}, {"Adultes", 3, true},
                        {"Cours d'Artagnan", 4, false}});
    db->createTable("Tarifs", {field("Dés_tar", dbText, 50), field("Licence", dbInteger), field("un_tri", dbSingle)});
    // "Tarif d'Artagnan" holds a quote. It is found below both bound and with the quote doubled in
    // a literal.
    fill(*db, "Tarifs", {{"Adulte", 30, 45.5}, {"Enfant", 20, 30.25}, {"Tarif d'Artagnan", 10, 5}});
    db->createTable("Clubs", {field("Nom_du_club", dbText, 30), field("nlicence_du_club", dbText, 8)});
    // Clubs sort as "avignon judo", "Dojo Nîmois", "JUDO CLUB LYON", again ignoring case.
    fill(*db, "Clubs", {{"JUDO CLUB LYON", "01690001"}, {"avignon judo", "08840002"}, {"Dojo Nîmois", "03000003"}});
    db->createTable("Invit_comp", {field("Ville", dbText, 25), field("Lieu", dbText, 40), field("ninv", dbInteger),
                                   field("heur_Cadet", dbText, 20)});
    // Ordered by Ville these give AVIGNON, LYON, nîmes, that is ninv 1, 3, 2.
    fill(*db, "Invit_comp", {{"LYON", "Palais", 3, "9h"}, {"AVIGNON", "Gymnase", 1, "10h"}, {"nîmes", "Arènes", 2, "14h"}});
    db->createTable("list_engage_compet", {field("ninv", dbInteger), field("n_Jdk", dbText, 30)});
    // Invitation 3 has two entries and invitation 1 has one, the counts the entry-list cases
    // expect.
    fill(*db, "list_engage_compet", {{3, "M01012010AAAAAAA"}, {3, "F05052012BBBBBBB"}, {1, "M01012010AAAAAAA"}});
    // The inserts below leave Pres_ID out and give dates as literals between # signs; execute
    // accepts both.
    db->createTable("Presences", {field("Pres_ID", dbLong, 0, true), field("Pres_Idjdk", dbInteger),
                                  field("Pres_date", dbDate), field("Pres_Etat", dbText, 2)});
    db->execute("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (1, #9/2/2024#, 'P')");
    db->execute("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (1, #9/9/2024#, 'A')");
    db->execute("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (2, #9/2/2024#, 'R')");
    db->createTable("Années", {field("Catégorie_années", dbText, 20), field("Année1", dbInteger)});
    fill(*db, "Années", {{"Baby", 2019}, {"Poussinet", 2017}, {"Senior", 2004}});
    tr.commit();
    return db;
}

// Builds the competition tables for the bulk deletions, the searches and the weight ordering, all
// in one committed transaction.
std::unique_ptr<Database> competitionFixture()
{
    auto db = newDatabase("compet.cmp");
    Transaction tr(*db);
    db->createTable("Judokas", {field("J_ID", dbInteger), field("J_nom", dbText, 20)});
    fill(*db, "Judokas", {{1, "A"}, {2, "B"}, {3, "C"}});
    db->createTable("Tableaux", {field("TAB_ID", dbInteger), field("TAB_Cata", dbInteger)});
    fill(*db, "Tableaux", {{1, 1}, {2, 1}, {3, 2}});
    db->createTable("SousTableaux", {field("STAB_ID", dbInteger), field("STAB_Tableau", dbInteger),
                                     field("STAB_Type", dbInteger)});
    fill(*db, "SousTableaux", {{1, 2, 1}, {2, 1, 1}, {3, 2, 1}});
    db->createTable("Judoka_ds_Stab", {field("JTAB_ID", dbInteger), field("JTAB_Stableau", dbInteger),
                                       field("JTAB_Judoka", dbInteger)});
    fill(*db, "Judoka_ds_Stab", {{1, 1, 1}, {2, 3, 2}, {3, 1, 3}});
    db->createTable("Pts", {field("PT_ID", dbInteger), field("PT_Resultat", dbInteger), field("PT_Nbpoints", dbInteger)});
    fill(*db, "Pts", {{1, 1, 10}, {2, 2, 7}});
    db->createTable("Catp", {field("CP_ID", dbInteger), field("CP_Poids", dbText, 4), field("CP_Cata", dbInteger),
                             field("CP_Sexe", dbBoolean), field("CP_Moins", dbBoolean)});
    // Weights are text, so only a numeric sort gives CP_ID 2, 3, 4, 5, 6, 1. "9" and "+9" tie at
    // 9, and at 60 the up-to row (CP_Moins true, id 4) comes before the over row (id 5).
    fill(*db, "Catp", {{1, "100", 1, true, true}, {2, "9", 1, true, true}, {3, "+9", 1, true, false},
                       {4, "60", 1, true, true}, {5, "60", 1, true, false}, {6, "66", 1, true, true}});
    tr.commit();
    return db;
}

enum class Kind {
    Execute,  // expected: {rows changed}
    Select,   // expected: values of `column` in set order
    Find,     // expected: values of `column` of each row found by findFirst then findNext
};

// Holds one quoted text and how to check it. For Execute and Select, params are bound to the "?"
// marks of sql; for Find they go to criteria, and sql runs unbound.
struct QuotedSql {
    const char* file;  // "club" or "competition"
    Kind kind;
    QString sql;
    // Used only by Find.
    QString criteria;
    QVariantList params;
    QString column;
    // Compared as text; an Execute case uses only the first entry.
    QStringList expected;
    // Extra checks that run on the same handle after the main one, when set.
    std::function<void(Database&)> more = {};
};

// Turns numbers into the text that values are compared as; for example, ids({3, 1}) gives "3",
// "1".
QStringList ids(std::initializer_list<int> n)
{
    QStringList out;
    for (int i : n)
        out << QString::number(i);
    return out;
}

const QList<QuotedSql>& quotedSql()
{
    // Built once, on the first call. In the entry-list cases, a licence followed by a trailing
    // blank and pasted into a plain literal makes the DELETE remove 0 rows. Bound with COLLATE
    // VAKO_RTRIM, the same DELETE removes 1 row, and the bound form also matches a lower-case
    // licence. The ordering and Find cases rely on the fixture's case and accent ties. Each "Where
    // 1" deletion removes every row and expects the table's row count.
    static const QList<QuotedSql> cases = {
        // Bulk deletions of the competition menus.
        {"competition", Kind::Execute, "DELETE FROM Judokas Where 1", {}, {}, {}, ids({3}),
         [](Database& db) { EXPECT_EQ(db.openRecordset("SELECT * FROM Judokas")->recordCount(), 0); }},
        {"competition", Kind::Execute, "DELETE FROM Tableaux Where 1", {}, {}, {}, ids({3})},
        {"competition", Kind::Execute, "DELETE FROM SousTableaux Where 1", {}, {}, {}, ids({3})},
        {"competition", Kind::Execute, "DELETE FROM Judoka_ds_Stab Where 1", {}, {}, {}, ids({3})},
        {"competition", Kind::Execute, "DELETE FROM Pts Where 1", {}, {}, {}, ids({2})},
        // Widening of text fields by the club schema steps.
        {"club", Kind::Execute, "ALTER TABLE [Tarifs] ALTER COLUMN [Dés_tar] Text(255)", {}, {}, {}, ids({0}),
         [](Database& db) {
             // Widening changes the stored size of the first field to 255 without losing any of
             // the three rows.
             EXPECT_EQ(db.table("Tarifs").fields.first().size, 255);
             EXPECT_EQ(db.openRecordset("SELECT * FROM Tarifs")->recordCount(), 3);
         }},
        {"club", Kind::Execute, "ALTER TABLE Invit_comp ALTER COLUMN heur_Cadet Text(255)", {}, {}, {}, ids({0}),
         [](Database& db) {
             // The altered column keeps its position, its name and its values.
             EXPECT_EQ(db.table("Invit_comp").fields.at(3).size, 255);
             EXPECT_EQ(db.table("Invit_comp").fields.at(3).name, "heur_Cadet");
             auto rs = db.openRecordset("SELECT * FROM Invit_comp WHERE ninv = 3");
             EXPECT_EQ(rs->value("heur_Cadet").toString(), "9h");
         }},
        // Entry list: the licence is followed by a blank that the comparison ignores.
        {"club", Kind::Execute,
         "DELETE * FROM list_engage_compet WHERE (((list_engage_compet.ninv)=3) AND ((list_engage_compet.n_Jdk)='M01012010AAAAAAA '));",
         {}, {}, {}, ids({0})},
        {"club", Kind::Execute,
         "DELETE * FROM list_engage_compet WHERE (((list_engage_compet.ninv)=?) AND ((list_engage_compet.n_Jdk)=? COLLATE VAKO_RTRIM));",
         {}, {3, "M01012010AAAAAAA "}, {}, ids({1}),
         [](Database& db) { EXPECT_EQ(db.openRecordset("SELECT * FROM list_engage_compet")->recordCount(), 2); }},
        {"club", Kind::Select,
         "SELECT * From list_engage_compet WHERE (((list_engage_compet.ninv)=?) AND ((list_engage_compet.n_Jdk)=? COLLATE VAKO_RTRIM));",
         {}, {3, "m01012010aaaaaaa "}, "n_Jdk", {"M01012010AAAAAAA"}},
        {"club", Kind::Select,
         "SELECT * From list_engage_compet WHERE (((list_engage_compet.ninv)=1) AND ((list_engage_compet.n_Jdk)='M01012010AAAAAAA'));",
         {}, {}, "ninv", ids({1})},
        // Member lists.
        {"club", Kind::Select, "SELECT Judokas.nom_judoka, Judokas.prénom_judoka, Judokas.n_licence_judoka FROM Judokas ORDER BY Judokas.nom_judoka, Judokas.prénom_judoka;",
         {}, {}, "prénom_judoka", {"alice", "jean", "paul", "léa"}},
        {"club", Kind::Select,
         "SELECT Invit_comp.ninv, Judokas.nom_judoka, Judokas.prénom_judoka, Judokas.n_licence_judoka FROM Invit_comp INNER JOIN (Judokas INNER JOIN list_engage_compet ON Judokas.n_licence_judoka = list_engage_compet.n_Jdk) ON Invit_comp.ninv = list_engage_compet.ninv WHERE (((Invit_comp.ninv)=3)) ORDER BY Judokas.nom_judoka, Judokas.prénom_judoka;",
         {}, {}, "n_licence_judoka", {"M01012010AAAAAAA", "F05052012BBBBBBB"}},
        {"club", Kind::Select,
         "SELECT Invit_comp.ninv, Judokas.nom_judoka, Judokas.prénom_judoka, Judokas.n_licence_judoka FROM Invit_comp INNER JOIN (Judokas INNER JOIN list_engage_compet ON Judokas.n_licence_judoka = list_engage_compet.n_Jdk) ON Invit_comp.ninv = list_engage_compet.ninv WHERE (((Invit_comp.ninv)=?)) ORDER BY Judokas.nom_judoka, Judokas.prénom_judoka;",
         {}, {1}, "nom_judoka", {"DUPONT"}},
        {"club", Kind::Select, "select * from Judokas", {}, {}, "Number", ids({1, 2, 3, 4})},
        {"club", Kind::Select, "SELECT * FROM Judokas ORDER BY nom_judoka, prénom_judoka", {}, {}, "Number", ids({3, 1, 4, 2})},
        {"club", Kind::Select, "SELECT * FROM Judokas ORDER BY prénom_judoka, nom_judoka", {}, {}, "Number", ids({3, 1, 2, 4})},
        {"club", Kind::Select, "SELECT * FROM Judokas ORDER BY n_licence_judoka", {}, {}, "Number", ids({3, 2, 1, 4})},
        {"club", Kind::Select, "SELECT * FROM Judokas order by nom_judoka, prénom_judoka, n_licence_judoka", {}, {}, "Number", ids({3, 1, 4, 2})},
        {"club", Kind::Select, "select * from judokas order by  date_de_naissance_du_judoka asc, nom_judoka ASC, prénom_judoka ASC", {}, {}, "Number", ids({3, 1, 4, 2})},
        {"club", Kind::Select, "select * from judokas order by   nom_judoka ASC, prénom_judoka ASC", {}, {}, "Number", ids({3, 1, 4, 2})},
        {"club", Kind::Select, "select * from judokas order by nom_judoka, prénom_judoka", {}, {}, "Number", ids({3, 1, 4, 2})},
        {"club", Kind::Select, "select * from judokas order by nom_judoka ASC, prénom_judoka ASC", {}, {}, "Number", ids({3, 1, 4, 2})},
        {"club", Kind::Select, "select * from judokas order by  nom_judoka , prénom_judoka", {}, {}, "Number", ids({3, 1, 4, 2})},
        {"club", Kind::Select, "select * from Judokas  order by nom_judoka asc", {}, {}, "nom_judoka", {"dupont|DUPONT", "dupont|DUPONT", "ÉTIENNE", "MARTIN"}},
        {"club", Kind::Select, "select * from judokas WHERE ncours = 1 ORDER BY nom_judoka ASC, prénom_judoka ASC", {}, {}, "Number", ids({3, 1})},
        // Families, courses, tariffs, clubs, meets, attendance, age groups.
        {"club", Kind::Select, "SELECT * FROM Familles ORDER BY nom_fam, prenom_fam", {}, {}, "nom_fam", {"BERNARD", "DUPONT", "DUPONT", "MARTIN"}},
        {"club", Kind::Select, "SELECT * FROM familles ORDER BY nom_fam, prenom_fam,tel_fam", {}, {}, "Nfami", ids({4, 3, 1, 2})},
        {"club", Kind::Select, "select * from familles order by  nom_fam", {}, {}, "nom_fam", {"BERNARD", "DUPONT", "DUPONT", "MARTIN"}},
        {"club", Kind::Select, "SELECT * FROM Familles", {}, {}, "Nfami", ids({1, 2, 3, 4})},
        {"club", Kind::Select, "SELECT * FROM cours ORDER BY Des_cours", {}, {}, "n", ids({3, 2, 4, 1})},
        {"club", Kind::Select, "select * from cours order by  Des_cours ASC", {}, {}, "n", ids({3, 2, 4, 1})},
        {"club", Kind::Select, "select * from cours", {}, {}, "n", ids({1, 2, 3, 4})},
        {"club", Kind::Select, "select * from cours WHERE n=2 order by Des_cours ASC", {}, {}, "Des_cours", {"baby judo"}},
        {"club", Kind::Select, "SELECT * FROM Tarifs ORDER BY Dés_tar", {}, {}, "Licence", ids({30, 20, 10})},
        {"club", Kind::Select, "SELECT * FROM tarifs ORDER BY dés_tar", {}, {}, "Licence", ids({30, 20, 10})},
        {"club", Kind::Select, "select * from tarifs", {}, {}, "un_tri", {"45.5", "30.25", "5"}},
        {"club", Kind::Select, "SELECT * FROM Clubs ORDER BY Nom_du_club", {}, {}, "nlicence_du_club", {"08840002", "03000003", "01690001"}},
        {"club", Kind::Select, "select * from clubs order by  nom_du_club", {}, {}, "Nom_du_club", {"avignon judo", "Dojo Nîmois", "JUDO CLUB LYON"}},
        {"club", Kind::Select, "SELECT * FROM Invit_comp ORDER BY ville", {}, {}, "ninv", ids({1, 3, 2})},
        {"club", Kind::Select, "select * from Invit_comp ORDER BY ville", {}, {}, "Ville", {"AVIGNON", "LYON", "nîmes"}},
        {"club", Kind::Select, "select * from presences where Pres_Idjdk=1", {}, {}, "Pres_Etat", {"P", "A"}},
        {"club", Kind::Select, "select * from années", {}, {}, "Catégorie_années", {"Baby", "Poussinet", "Senior"}},
        {"club", Kind::Select, "SELECT * FROM Tarifs", {}, {}, "Dés_tar", {"Adulte", "Enfant", "Tarif d'Artagnan"}},
        // Weight categories by numeric weight, up-to before over.
        {"competition", Kind::Select, "SELECT * FROM Catp WHERE CP_Cata = ? ORDER BY val(cp_poids), cp_moins asc", {}, {1}, "CP_ID", ids({2, 3, 4, 5, 6, 1})},
        {"competition", Kind::Select, "SELECT * FROM Catp ORDER BY abs(cp_poids),cp_moins", {}, {}, "CP_ID", ids({2, 3, 4, 5, 6, 1})},
        {"competition", Kind::Select, "SELECT * FROM Catp ORDER BY val(cp_poids),cp_moins", {}, {}, "CP_ID", ids({2, 3, 4, 5, 6, 1})},
        // Searches: every match in set order, then no match.
        {"competition", Kind::Find, "SELECT * FROM Tableaux", "tab_id = 2", {}, "TAB_ID", ids({2})},
        {"competition", Kind::Find, "SELECT * FROM SousTableaux", "STAB_Tableau = 2", {}, "STAB_ID", ids({1, 3})},
        {"competition", Kind::Find, "SELECT * FROM Judoka_ds_Stab", "JTAB_sTableau = 1", {}, "JTAB_ID", ids({1, 3})},
        {"competition", Kind::Find, "SELECT * FROM Judoka_ds_Stab", "JTAB_sTableau = ?", {3}, "JTAB_ID", ids({2})},
        {"club", Kind::Find, "select * from tarifs", "dés_tar  =  'Enfant'", {}, "Licence", ids({20})},
        {"club", Kind::Find, "select * from tarifs", "dés_tar  =  ?", {"tarif D'ARTAGNAN"}, "Licence", ids({10})},
        {"club", Kind::Find, "select * from tarifs", "dés_tar ='adulte'", {}, "Licence", ids({30})},
        {"club", Kind::Find, "select * from tarifs", "dés_tar ='Tarif d''Artagnan'", {}, "Licence", ids({10})},
        {"club", Kind::Find, "select * from tarifs", "dés_tar ='Aucun'", {}, "Licence", {}},
        {"club", Kind::Find, "select * from tarifs", "dés_tar=?", {"Tarif d'Artagnan"}, "Licence", ids({10})},
        {"club", Kind::Find, "select * from cours", "des_cours = 'JUDO ENFANTS'", {}, "n", ids({1})},
        {"club", Kind::Find, "select * from cours", "des_cours = ?", {"Cours d'Artagnan"}, "n", ids({4})},
        {"club", Kind::Find, "select * from cours", "des_cours & ', n° cours : '&n= 'Judo enfants, n° cours : 1'", {}, "n", ids({1})},
        {"club", Kind::Find, "select * from cours", "des_cours & ', n° cours : '&n= ?", {"cours d'artagnan, n° cours : 4"}, "n", ids({4})},
        {"club", Kind::Find, "select * from judokas order by  date_de_naissance_du_judoka asc, nom_judoka ASC, prénom_judoka ASC",
         "Des_tarifs = ?", {"ENFANT"}, "Number", ids({3, 2})},
        // The program's own names for the generic forms.
        {"club", Kind::Select, "SELECT * FROM Clubs", {}, {}, "nlicence_du_club", {"01690001", "08840002", "03000003"}},
        {"competition", Kind::Execute, "DELETE FROM Catp Where 1", {}, {}, {}, ids({6})},
    };
    return cases;
}

// Labels each case in the trace, adding " / criteria" for Find cases so that two searches on the
// same query stay apart.
QString describe(const QuotedSql& c)
{
    return c.sql + (c.criteria.isEmpty() ? QString() : " / " + c.criteria);
}

// Ordering by nom_judoka alone ties "DUPONT" and "dupont", so that case expects "dupont|DUPONT" at
// both places and accepts either row first.
bool sameValue(const QString& expected, const QString& actual)
{
    // "a|b": either value (rows equal under the engine's comparison).
    return expected.split('|').contains(actual);
}

// A fresh copy for every case keeps deletions and column changes made by one case from altering
// the results of the next.
TEST(QuotedSqlTest, EveryQuotedTextRunsWithItsResult)
{
    // Both files are built once and copied afresh for every text.
    clubFixture()->close();
    competitionFixture()->close();
    // Renaming frees club.vak and compet.cmp for each case's copy, while the .model files stay
    // untouched.
    QFile::rename(rootFile("club.vak"), rootFile("club.model"));
    QFile::rename(rootFile("compet.cmp"), rootFile("compet.model"));
    for (const QuotedSql& c : quotedSql()) {
        SCOPED_TRACE(describe(c).toStdString());
        // Any file value other than "club" uses the competition copy.
        const bool club = QString(c.file) == "club";
        const QString path = rootFile(club ? "club.vak" : "compet.cmp");
        // QFile::copy does not overwrite an existing file, so the previous case's copy is removed
        // first.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(rootFile(club ? "club.model" : "compet.model"), path));
        // No password is given, because both fixtures are created plain.
        auto db = Workspace::defaultWorkspace().openDatabase(path);
        // A DaoError is reported as a failure of this case, and the loop moves on to the next one.
        try {
            switch (c.kind) {
            case Kind::Execute:
                // execute returns the number of rows changed; value(0) yields an empty string when
                // expected is empty.
                EXPECT_EQ(QString::number(db->execute(c.sql, c.params)), c.expected.value(0));
                break;
            case Kind::Select: {
                auto rs = db->openRecordset(c.sql, c.params);
                // recordCount is checked as well as the rows walked, so both must agree with
                // expected.
                EXPECT_EQ(rs->recordCount(), c.expected.size());
                QStringList seen;
                for (; !rs->eof(); rs->moveNext())
                    seen << rs->value(c.column).toString();
                // A length mismatch ends the whole test here and skips any later cases, so the
                // index loop below never reads past either list.
                ASSERT_EQ(seen.size(), c.expected.size()) << seen.join(", ").toStdString();
                for (int i = 0; i < seen.size(); ++i)
                    EXPECT_TRUE(sameValue(c.expected[i], seen[i]))
                        << i << ": " << seen[i].toStdString() << " / " << c.expected[i].toStdString();
                break;
            }
            case Kind::Find: {
                // The query itself runs without parameters; any params belong to the criteria.
                auto rs = db->openRecordset(c.sql);
                QStringList found;
                rs->findFirst(c.criteria, c.params);
                // Stops at the first miss, or once one more row than expected has been found, so a
                // search that keeps matching cannot loop forever. For example, two expected rows
                // stop the loop after three are found, and the comparison then fails.
                while (!rs->noMatch() && found.size() <= c.expected.size()) {
                    found << rs->value(c.column).toString();
                    rs->findNext(c.criteria, c.params);
                }
                EXPECT_EQ(found, c.expected);
                break;
            }
            }
            if (c.more)
                c.more(*db);
        } catch (const DaoError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(QuotedSqlTest, PastedQuoteCannotChangeAStatement)
{
    // A typed designation is bound, never pasted between quotes: a typed
    // quote stays a character of the value.
    auto db = clubFixture();
    // If pasted between quotes, this text would close the literal and add a condition that is true
    // for every row.
    const QString typed = "x' OR 'a'='a";
    auto rs = db->openRecordset("select * from tarifs");
    rs->findFirst("dés_tar = ?", {typed});
    // Bound, the whole text is compared as one value, and no tariff equals it.
    EXPECT_TRUE(rs->noMatch());
    // The bound DELETE removes nothing, and all three tariffs remain.
    EXPECT_EQ(db->execute("DELETE FROM Tarifs WHERE Dés_tar = ?", {typed}), 0);
    EXPECT_EQ(db->openRecordset("select * from tarifs")->recordCount(), 3);
    // An unescaped quote pasted into a criterion is a syntax error rather than a search; the
    // doubled form 'Tarif d''Artagnan' in the case list finds the row.
    EXPECT_EQ(errorOf([&] { rs->findFirst("dés_tar = 'Tarif d'Artagnan'"); }), ErrSqlSyntax);
}

} // namespace
