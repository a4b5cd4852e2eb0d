// Courses and attendance on a club of 600 members and 40 courses whose
// Presences table holds three 35-week seasons (126,000 rows): the
// "Judokas" tab, one member added, "Ajouter tous" of 150 members, a grid
// of 60 members, one cell click, and the sheet of a 600-member course (50
// pages) to a PDF file. Each action opens the club database itself, as the
// windows do (the key is derived once for the run, then kept).
#include "BenchSupport.h"

#include "app/ClubIdentity.h"
#include "club/courses/FeuilleCours.h"
#include "club/courses/GestionCours.h"
#include "club/courses/GrillePresences.h"
#include "club/db/FichierCategories.h"
#include "platform/print/PdfPrinter.h"
#include "support/ClubFixture.h"
#include "support/ClubGenerator.h"
#include "support/ScriptedDialogs.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::bench;

namespace {

constexpr int CoursSeniors = 41;  // Seniors born in 1974 or before: 150 members of the club
constexpr int CoursGrille = 42;   // 60 members, Mondays and Thursdays
constexpr int CoursFeuille = 43;  // the sheet: every member

// Opens a new connection to the club database at each call; it is handed as the opener to
// GestionCours, Presence and FeuilleCours, so each of their actions opens the database itself.
std::unique_ptr<dao::Database> ouvre()
{
    return test::openClubDatabase();
}

// Built once per run through donnees(): the member `root` is constructed before the constructor
// body runs, so its temporary folder already exists when VAKO_ROOT is set to it, ahead of creating
// the club database.
struct Club {
    Club()
    {
        qputenv("VAKO_ROOT", root.path().toUtf8());
        test::createClubDatabase();
        test::ClubSize taille;
        taille.presences = 126000;
        auto db = test::openClubDatabase();
        test::fillClub(*db, taille);
        // -1 stands for true in these flag columns: the seniors course is tied to the senior
        // category with neither Monday nor Thursday, and the grid course takes Monday and
        // Thursday.
        db->execute("INSERT INTO Cours (Des_cours, n, Senior, Lundi, Jeudi) VALUES ('SENIORS', ?, -1, 0, 0)", {CoursSeniors});
        db->execute("INSERT INTO Cours (Des_cours, n, Lundi, Jeudi) VALUES ('GRILLE', ?, -1, -1)", {CoursGrille});
        // Members 501 to 560 inclusive, 60 in all, are moved into the grid course.
        db->execute("UPDATE Judokas SET ncours = ? WHERE Number > 500 AND Number <= 560", {CoursGrille});
        test::TestServices ts;
        auto cat = FichierCategories(ts.dialogs).ouvre();
        // The year table is emptied and refilled with eight rows of a name and three year columns;
        // the senior row holds only 1974, with -1 in the other two.
        cat->execute("DELETE FROM [Années]");
        const QList<QVariantList> annees{{"Baby", 2019, 2018, 2017}, {"Poussinet", 2016, 2015, -1},
                                         {"Poussin", 2014, 2013, -1}, {"Benjamin", 2012, 2011, -1},
                                         {"Minime", 2010, 2009, -1},  {"Cadet", 2008, 2007, -1},
                                         {"Junior", 2006, 2005, 2004}, {"Senior", 1974, -1, -1}};
        for (const QVariantList& a : annees)
            cat->execute("INSERT INTO [Années] VALUES (?, ?, ?, ?)", a);
    }
    QTemporaryDir root;
    ClubIdentity club;
};

// Function-local static: the fixture is built on the first call, and every benchmark calls this
// before touching the database.
Club& donnees()
{
    static Club club;
    return club;
}

// The course form's input for the seniors course: index 7 is the eighth category row, Senior in
// the year table written above, and day 0 is set with its start and length.
SaisieCours seniors()
{
    SaisieCours s;
    s.designation = QStringLiteral("SENIORS");
    s.categories[7] = true;
    s.jours[0] = {true, QStringLiteral("20H"), QStringLiteral("1H30")};
    return s;
}

GestionCours gestion(test::TestServices& ts)
{
    // The categories opener captures `ts` by reference, so the caller's TestServices must outlive
    // the returned GestionCours, as in every benchmark below where `ts` is declared first.
    GestionCours g(ts, donnees().club, ouvre, [&ts] { return FichierCategories(ts.dialogs).ouvre(); });
    g.modifier();
    g.choisit(CoursSeniors);
    return g;
}

void remetLesSeniors()
{
    // Moves every member of the seniors course back to course 1, undoing what ajoute and
    // ajouteTous did, so later benchmarks find nobody left in it.
    ouvre()->execute("UPDATE Judokas SET ncours = 1 WHERE ncours = ?", {CoursSeniors});
}

void BM_OngletJudokas(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    auto g = gestion(ts);
    for (auto _ : state) {
        auto l = g.listes(seniors());
        benchmark::DoNotOptimize(l);
        // Each iteration rebuilds the lists; a count other than 150 marks the run as failed, with
        // the count found.
        if (l.eligibles.size() != 150)
            state.SkipWithError(("150 eligible members expected, " + std::to_string(l.eligibles.size())).c_str());
    }
}
BENCHMARK(BM_OngletJudokas)->Unit(benchmark::kMillisecond);

void BM_AjouteUnJudoka(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    auto g = gestion(ts);
    int number = 1;
    for (auto _ : state) {
        g.ajoute(seniors(), number);
        // Cycles the member number through 1 to 600: 600 becomes 1, 1 becomes 2.
        number = number % 600 + 1;
    }
    remetLesSeniors();
}
BENCHMARK(BM_AjouteUnJudoka)->Unit(benchmark::kMillisecond);

void BM_AjouterTous150(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    auto g = gestion(ts);
    for (auto _ : state) {
        state.PauseTiming();
        // Restored outside the timing so each ajouteTous starts with no member in the seniors
        // course and only the adding is timed.
        remetLesSeniors();
        state.ResumeTiming();
        g.ajouteTous(seniors());
    }
    remetLesSeniors();
}
BENCHMARK(BM_AjouterTous150)->Unit(benchmark::kMillisecond);

void BM_Grille60Judokas(benchmark::State& state)
{
    donnees();
    // "Ajouter tous" took the seniors among them.
    ouvre()->execute("UPDATE Judokas SET ncours = ? WHERE Number > 500 AND Number <= 560", {CoursGrille});
    test::TestServices ts;
    Presence presence(ts, ouvre);
    for (auto _ : state) {
        // Loads the grid of the course for one day; a null result or a row count other than 60
        // fails the run.
        auto g = presence.charge(CoursGrille, QDate(2026, 1, 5));
        benchmark::DoNotOptimize(g);
        if (!g || g->rangs.size() != 60)
            state.SkipWithError(("60 rows expected, " + std::to_string(g ? g->rangs.size() : -1)).c_str());
    }
}
BENCHMARK(BM_Grille60Judokas)->Unit(benchmark::kMillisecond);

void BM_CliqueCellule(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    Presence presence(ts, ouvre);
    QString etat = QStringLiteral("?");
    // Each click starts from the state the previous click returned, beginning with "?", on member
    // 501, one of the grid course's members.
    for (auto _ : state)
        etat = presence.clique(501, QDate(2026, 1, 5), etat);
}
BENCHMARK(BM_CliqueCellule)->Unit(benchmark::kMillisecond);

void BM_FeuilleCours600Pdf(benchmark::State& state)
{
    donnees();
    // Last of the run: every member moves to the sheet's course.
    auto db = ouvre();
    db->execute("INSERT INTO Cours (Des_cours, n) VALUES ('TOUS', ?)", {CoursFeuille});
    db->execute("UPDATE Judokas SET ncours = ?", {CoursFeuille});
    // The connection is closed before printing, which opens the database itself through `ouvre`.
    db.reset();
    QTemporaryDir dir;
    const QString path = dir.filePath("feuille.pdf");
    test::TestServices ts;
    // The PDF printer is set up once, outside the loop, and every iteration prints to the same
    // path.
    ts.dialogs << test::Answer::printerSetUp([path] { return std::make_shared<PdfPrinter>(path); });
    ts.dialogs.setUpPrinter();
    for (auto _ : state) {
        if (!FeuilleCours::imprime(ts, donnees().club, ouvre, CoursFeuille))
            state.SkipWithError("sheet not printed");
    }
}
BENCHMARK(BM_FeuilleCours600Pdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
