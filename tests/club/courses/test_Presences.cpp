/*
 * Checks attendance: the static Presences functions that read, change and cycle a member's state
 * for one date, the Presence object that turns a click into a stored state and loads a course's
 * grid, and GrillePresences's column dates, headers and tooltips. Reading takes the last row
 * stored for a member and day; a change rewrites every row of that day; "?" deletes them. Clicking
 * cycles ? → P → A → R → ?, and the helpers below insert raw rows and read back the stored states
 * in insertion order.
 */
#include "CoursesFixture.h"

#include "club/courses/GrillePresences.h"
#include "club/courses/Presences.h"

using namespace vako;
using namespace vako::test;

namespace {

// A Monday, used as a course day.
const QDate Lundi(2026, 12, 7);

QStringList etatsStockes(int number)
{
    QStringList l;
    auto db = openClubDatabase();
    // Ordered by Pres_ID, so states come back in insertion order.
    auto rs = db->openRecordset(QStringLiteral("SELECT Pres_Etat FROM Presences WHERE Pres_Idjdk = ? ORDER BY Pres_ID"),
                                {number});
    for (; !rs->eof(); rs->moveNext())
        l << rs->value(0).toString();
    return l;
}

// The date is a QVariant so a test can also store a date with a time of day.
void ajouteLigne(int number, const QVariant& date, const QString& etat)
{
    auto db = openClubDatabase();
    db->execute(QStringLiteral("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (?, ?, ?)"),
                {number, date, etat});
}

} // namespace

TEST_F(CoursesTest, FourClicksGoRoundAndStoreEachStateAtOnce)
{
    const int m = membre("MOREL", 2014, 1);
    Presence presence(ts, [] { return openClubDatabase(); });
    QString etat = QStringLiteral("?");
    {
        auto db = openClubDatabase();
        // With no row the state reads "?".
        EXPECT_EQ(Presences::Teste_Presence(*db, m, Lundi), "?");
    }
    const QStringList attendus{"P", "A", "R"};
    // Each click stores its new state at once and leaves exactly one row for the day.
    for (const QString& attendu : attendus) {
        etat = presence.clique(m, Lundi, etat);
        EXPECT_EQ(etat, attendu);
        EXPECT_EQ(etatsStockes(m), QStringList{attendu});
    }
    // The fourth click returns to "?" and removes the row.
    etat = presence.clique(m, Lundi, etat);
    EXPECT_EQ(etat, "?");
    EXPECT_TRUE(etatsStockes(m).isEmpty());
}

TEST_F(CoursesTest, TheLaterOfTwoRowsWinsAndQuestionMarkDeletesBoth)
{
    const int m = membre("MOREL", 2014, 1);
    ajouteLigne(m, QDateTime(Lundi, QTime(18, 30)), "A"); // a date with a time of day
    ajouteLigne(m, Lundi, "R");
    ajouteLigne(m, Lundi.addDays(1), "P");
    auto db = openClubDatabase();
    // Two rows for the same day: the one inserted later wins, and the row with a time of day still
    // counts for that day.
    EXPECT_EQ(Presences::Teste_Presence(*db, m, Lundi), "R");
    // Both rows of the day are rewritten; the next day's row was already P.
    Presences::Change_Presence(*db, m, Lundi, "P");
    EXPECT_EQ(etatsStockes(m), (QStringList{"P", "P", "P"}));
    Presences::Change_Presence(*db, m, Lundi, "?");
    EXPECT_EQ(etatsStockes(m), QStringList{"P"}); // the next day is kept
    EXPECT_EQ(Presences::Teste_Presence(*db, m, Lundi.addDays(1)), "P");
}

TEST_F(CoursesTest, UnknownOrLowerCaseLettersReadAsTheirState)
{
    struct Cas { const char* stocke; const char* lu; const char* suivant; };
    // Lower-case letters read as their capital; any other letter, a blank or "?" reads as "?",
    // whose next state is P.
    const Cas cas[] = {{"p", "P", "A"}, {"a", "A", "R"}, {"r", "R", "?"}, {"X", "?", "P"}, {" ", "?", "P"}, {"?", "?", "P"}};
    int jour = 0;
    const int m = membre("MOREL", 2014, 1);
    for (const Cas& c : cas) {
        // Each case gets its own day so earlier rows do not interfere.
        const QDate d = Lundi.addDays(jour++);
        ajouteLigne(m, d, c.stocke);
        auto db = openClubDatabase();
        EXPECT_EQ(Presences::Teste_Presence(*db, m, d), c.lu) << c.stocke;
        EXPECT_EQ(Presences::suivant(c.stocke), c.suivant) << c.stocke;
    }
}

TEST_F(CoursesTest, AStoreThatFailsBringsTheStoredStateBackAndTellsTheUser)
{
    const int m = membre("MOREL", 2014, 1);
    ajouteLigne(m, Lundi, "A");
    int ouvertures = 0;
    // Only the first connection runs the failing statement; later ones are plain, so the stored
    // state can be read back.
    Presence presence(ts, [&ouvertures]() -> std::unique_ptr<dao::Database> {
        auto db = openClubDatabase();
        if (ouvertures++ == 0)
            db->execute(QStringLiteral("DROP TABLE Presences_absente")); // fails: no such table
        return db;
    });
    // The scripted dialogs are told a critical message is due.
    ts.dialogs.expectCritical();
    // The click gives back the stored A instead of the requested P.
    EXPECT_EQ(presence.clique(m, Lundi, "P"), "A");
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_TRUE(ts.dialogs.shown()[0].text.startsWith("Une erreur s'est produite. Essayez de nouveau"));
    EXPECT_EQ(etatsStockes(m), QStringList{"A"});
}

TEST(GrillePresences, ColumnsFollowTheCourseDays)
{
    // Index 0 is Monday and index 3 Thursday.
    JoursDeCours lundiJeudi{};
    lundiJeudi[0] = lundiJeudi[3] = true;
    const QDate mardi(2026, 12, 8);
    // The starting Tuesday is not a course day but still heads the first column, followed by the
    // next six Mondays and Thursdays.
    EXPECT_EQ(GrillePresences::colonnes(mardi, lundiJeudi),
              (QList<QDate>{mardi, QDate(2026, 12, 10), QDate(2026, 12, 14), QDate(2026, 12, 17), QDate(2026, 12, 21),
                            QDate(2026, 12, 24), QDate(2026, 12, 28)}));
    EXPECT_FALSE(GrillePresences::estJourDeCours(mardi, lundiJeudi));
    // Across the year end.
    JoursDeCours samedi{};
    samedi[5] = true;
    // Columns run on into the next year.
    const auto fin = GrillePresences::colonnes(QDate(2026, 12, 26), samedi);
    EXPECT_EQ(fin[1], QDate(2027, 1, 2));
    EXPECT_EQ(fin[6], QDate(2027, 2, 6));
    // No day ticked: the six days that follow.
    const auto aucun = GrillePresences::colonnes(mardi, JoursDeCours{});
    ASSERT_EQ(aucun.size(), 7);
    EXPECT_EQ(aucun.last(), mardi.addDays(6));
}

TEST(GrillePresences, HeadsAndToolTipsUseTheColumnsDate)
{
    // Header: short day name, day number and short month on three lines; the tooltip adds name and
    // first name and the full year.
    EXPECT_EQ(GrillePresences::enTete(QDate(2027, 1, 2)), "Sam\n2\nJan");
    EXPECT_EQ(GrillePresences::infoBulle("MOREL", "Jean", QDate(2027, 1, 2)), "MOREL Jean Sam 2-Jan-2027");
}

TEST_F(CoursesTest, AGridIsReadWithItsMembersInNameCaseAndTheirStates)
{
    auto g = gestion();
    g.nouveau();
    SaisieCours s = saisie("Judo");
    // Thursday is ticked as well as the default Monday.
    s.jours[3] = {true, "18h", "1h"};
    ASSERT_TRUE(g.enregistre(s));
    const int b = membre("BRUN", 2014, 1);
    const int a = membre("AUBERT", 2014, 1);
    // A member of course 2 must not appear in the grid.
    membre("AILLEURS", 2014, 2);
    // A lower-case p must read as P.
    ajouteLigne(b, QDate(2026, 12, 10), "p");
    ajouteLigne(a, QDate(2026, 12, 14), "R");
    ajouteLigne(a, QDate(2026, 12, 9), "A"); // not a column
    Presence presence(ts, [] { return openClubDatabase(); });
    EXPECT_EQ(textes(presence.listeCours()), QStringList{"JUDO"});
    // From Tuesday 8 the columns are 8, 10, 14, ..., so the 10th is column 1 and the 14th column
    // 2.
    const auto grille = presence.charge(1, QDate(2026, 12, 8));
    ASSERT_TRUE(grille);
    EXPECT_EQ(grille->titre, "JUDO");
    EXPECT_TRUE(grille->jours[0] && grille->jours[3] && !grille->jours[1]);
    ASSERT_EQ(grille->rangs.size(), 2);
    // Rows are sorted by name: AUBERT first though inserted later, and the first name comes back
    // as "Jean".
    EXPECT_EQ(grille->rangs[0].nom, "AUBERT");
    EXPECT_EQ(grille->rangs[0].prenom, "Jean");
    EXPECT_EQ(grille->rangs[0].etats, (QStringList{"?", "?", "R", "?", "?", "?", "?"}));
    EXPECT_EQ(grille->rangs[1].etats, (QStringList{"?", "P", "?", "?", "?", "?", "?"}));
}
