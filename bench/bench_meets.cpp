// The meets of a club of 600 members with 100 recorded meets and 600
// entries: Form41's list, load and save, Form42's candidates and "Ajouter
// tous", Form43's choice of a meet and "Ajouter", the export, the entry list
// to PDF and 300 named invitation sheets to PDF. One open of the club
// database per action, with the key kept for the run.
#include "BenchSupport.h"
#include "app/ClubIdentity.h"
#include "club/db/BaseClub.h"
#include "club/db/CategoriesAge.h"
#include "club/db/InfoCLUB.h"
#include "club/meets/ExportEngagement.h"
#include "club/meets/ImpressionEngagement.h"
#include "club/meets/ImpressionInvitation.h"
#include "club/meets/Invitations.h"
#include "club/meets/ListeEngagement.h"
#include "club/meets/ListeInvitations.h"
#include "platform/db/Recordset.h"
#include "platform/print/PdfPrinter.h"
#include "support/ClubFixture.h"
#include "support/ClubGenerator.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::test;

namespace {

// Each benchmark builds its own fixture. Members are built in the order declared, so dir exists
// before the constructor points VAKO_ROOT at it and creates the club database there.
struct MeetsClub {
    QTemporaryDir dir;
    TestServices ts;
    ClubIdentity club;
    OuvreBaseClub ouvre;

    MeetsClub()
    {
        // VAKO_ROOT must be set before InfoCLUB::Oublier and createClubDatabase run, which is why
        // it comes first.
        qputenv("VAKO_ROOT", dir.path().toUtf8());
        InfoCLUB::Oublier();
        createClubDatabase();
        CategoriesAge(ts.dialogs).enregistrer(CategoriesAge::calcule(2020));
        auto db = openClubDatabase();
        fillClub(*db);
        dao::Transaction tr(*db);
        // This adds meets 1 to 100, named "RENCONTRE 001" to "RENCONTRE 100" with the number
        // padded to three digits. Meet n is dated n days after a fixed day, and every meet shares
        // one reply date that comes before all of them.
        for (int n = 1; n <= 100; ++n)
            db->execute("INSERT INTO Invit_comp (ninv, Ville, Lieu, Type_inv, date_comp, Date_rep, Pass_ob, "
                        "inv_Poussin, heur_Poussin, inv_Senior_G, heur_Senior_G, inv_Senior_F, heur_Senior_F, "
                        "inv_Cadet, heur_Cadet, inv_Cadette, heur_Cadette) "
                        "VALUES (?, ?, ' ', 'Amicale', ?, ?, 0, -1, '9h', -1, '14h', -1, '15h', -1, '10h', -1, '11h')",
                        {n, QString("RENCONTRE %1").arg(n, 3, 10, QChar('0')), QDate(2027, 1, 1).addDays(n),
                         QDate(2026, 12, 20)});
        // Every judoka is entered in meet 1, which gives the 600 entries. Meet 2 is left empty for
        // BM_Form43Ajouter.
        db->execute("INSERT INTO list_engage_compet (ninv, n_Jdk) SELECT 1, n_licence_judoka FROM Judokas");
        db->execute("UPDATE Judokas SET [certificat_médica] = -1");
        tr.commit();
        club.Nom_Club = "Judo Club Cherbourg";
        club.Logo_Club = QImage(64, 64, QImage::Format_RGB32);
        club.Logo_Club.fill(Qt::blue);
        // The lambda captures this, so any object given ouvre must not outlive the fixture.
        ouvre = [this] { return ouvreBaseClub(ts.dialogs); };
        ouvre();  // the key derived once for the run
    }

    Rencontre rencontre1()
    {
        // Liste_Invitations is called before Charge_Invitation, the same order BM_Form41Load uses.
        // The result is dereferenced as is, so "RENCONTRE 001" must exist.
        Invitations inv(ts, ouvre);
        inv.Liste_Invitations();
        return *inv.Charge_Invitation("RENCONTRE 001");
    }
};

void BM_Form41List(benchmark::State& state)
{
    MeetsClub c;
    Invitations inv(c.ts, c.ouvre);
    for (auto _ : state)
        benchmark::DoNotOptimize(inv.Liste_Invitations());
}
BENCHMARK(BM_Form41List)->Unit(benchmark::kMillisecond);

void BM_Form41Load(benchmark::State& state)
{
    MeetsClub c;
    Invitations inv(c.ts, c.ouvre);
    inv.Liste_Invitations();
    for (auto _ : state)
        benchmark::DoNotOptimize(inv.Charge_Invitation("RENCONTRE 050"));
}
BENCHMARK(BM_Form41Load)->Unit(benchmark::kMillisecond);

void BM_Form41Save(benchmark::State& state)
{
    MeetsClub c;
    Invitations inv(c.ts, c.ouvre);
    inv.Liste_Invitations();
    const Rencontre r = *inv.Charge_Invitation("RENCONTRE 050");
    for (auto _ : state) {
        // The same meet is saved on every repetition. Clearing the dialogs keeps messages from
        // piling up across repetitions.
        inv.Enregistre_Invitation(r);
        c.ts.dialogs.clear();
    }
}
BENCHMARK(BM_Form41Save)->Unit(benchmark::kMillisecond);

void BM_Form42Candidates(benchmark::State& state)
{
    MeetsClub c;
    const Rencontre r = c.rencontre1();
    ListeInvitations l(c.ts, c.ouvre);
    for (auto _ : state)
        l.Initialise(r);
    // The counter reports the candidates found by the last Initialise.
    state.counters["candidats"] = l.candidats().size();
}
BENCHMARK(BM_Form42Candidates)->Unit(benchmark::kMillisecond);

void BM_Form42AjouterTous(benchmark::State& state)
{
    MeetsClub c;
    Rencontre r = c.rencontre1();
    // Every category of the meet gets a time before Initialise.
    for (int i = 0; i < NbCategoriesRencontre; ++i)
        r.horaires[i] = "9h";
    ListeInvitations l(c.ts, c.ouvre);
    l.Initialise(r);
    for (auto _ : state) {
        // Only ajouteTous is timed. enleveTous empties the list again outside the timing, so every
        // repetition adds the same candidates.
        l.ajouteTous();
        state.PauseTiming();
        l.enleveTous();
        state.ResumeTiming();
    }
    state.counters["lignes"] = l.candidats().size();
}
BENCHMARK(BM_Form42AjouterTous)->Unit(benchmark::kMillisecond);

void BM_Form43ChoisitCompetition(benchmark::State& state)
{
    MeetsClub c;
    ListeEngagement l(c.ts, c.ouvre);
    for (auto _ : state) {
        // Meet 1 is the one holding the 600 entries.
        l.Choisit_Competition(1, "RENCONTRE 001");
        benchmark::DoNotOptimize(l.Charge_Listes());
    }
}
BENCHMARK(BM_Form43ChoisitCompetition)->Unit(benchmark::kMillisecond);

void BM_Form43Ajouter(benchmark::State& state)
{
    MeetsClub c;
    ListeEngagement l(c.ts, c.ouvre);
    l.Choisit_Competition(2, "RENCONTRE 002");
    int n = 1;
    for (auto _ : state) {
        l.Ajoute_Engage(n, "50", "Jaune");
        // n cycles from 1 to 600: when n is 600, the next value is 600 % 600 + 1 = 1.
        n = n % 600 + 1;
        c.ts.dialogs.clear();
    }
}
BENCHMARK(BM_Form43Ajouter)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State& state)
{
    MeetsClub c;
    ListeEngagement l(c.ts, c.ouvre);
    l.Choisit_Competition(1, "RENCONTRE 001");
    const QString path = c.dir.path() + "/export.csv";
    bool premier = true;
    for (auto _ : state) {
        c.ts.dialogs << Answer::file(path);
        // From the second repetition on, export.csv already exists, so one more yes is queued for
        // the extra question.
        if (!premier)
            c.ts.dialogs << Answer::yes();
        premier = false;
        ExportEngagement::Exporte_Liste(c.ts, l, c.club);
        c.ts.dialogs.clear();
    }
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

void BM_ListToPdf(benchmark::State& state)
{
    MeetsClub c;
    ListeEngagement l(c.ts, c.ouvre);
    l.Choisit_Competition(1, "RENCONTRE 001");
    const QString path = c.dir.path() + "/liste.pdf";
    c.ts.dialogs << Answer::printerSetUp([path] { return std::make_shared<PdfPrinter>(path); });
    // The PDF printer is set up once, before the loop, and every repetition prints through it.
    c.ts.dialogs.setUpPrinter();
    for (auto _ : state)
        ImpressionEngagement::Imprime_Liste(c.ts, l, c.club);
}
BENCHMARK(BM_ListToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NamedSheetsToPdf(benchmark::State& state)
{
    MeetsClub c;
    Rencontre r = c.rencontre1();
    const QString path = c.dir.path() + "/lot.pdf";
    for (auto _ : state) {
        // A new ImpressionInvitation is made for each repetition, and a printer choice is queued
        // for each batch. The 300 sheets are printed with Implist set, then finLot closes the
        // batch.
        ImpressionInvitation impression(c.ts, c.club);
        c.ts.dialogs << Answer::printerChosen(std::make_shared<PdfPrinter>(path));
        impression.Implist = true;
        for (int i = 0; i < 300; ++i) {
            LigneInvitation l{QString("NOM%1").arg(i), "prénom", "", "................... Kg", "Jaune", "01/01/2010",
                              "M01012010NOM**01", "N° de Licence* : "};
            impression.Imprimer(r, l);
        }
        impression.finLot();
    }
}
BENCHMARK(BM_NamedSheetsToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
