// The families, tariffs, certificates, club directory and copy windows on a
// club of 600 members, 250 families, 20 tariffs and 300 directory clubs
// (ClubGenerator): the family search list, a family with its members,
// saving a family, deleting a tariff held by all 600 members, the list of
// members without certificate and its 600 entries (about 12 pages) to a PDF
// file, the directory search at each keystroke, the flat list of 300 clubs
// to a PDF file, and the copies to the clipboard (members with every box,
// directory clubs, families with their dues). Each operation opens the club
// database itself, as the windows do (the key is derived once for the run).
#include "BenchSupport.h"
#include "GeneratedClub.h"

#include "app/ClubIdentity.h"
#include "club/members/FichesFamilles.h"
#include "club/members/FichesTarifs.h"
#include "club/members/ListeClubsPlate.h"
#include "club/members/RepertoireClubs.h"
#include "club/reports/CopieDonnees.h"
#include "club/members/SansCertificat.h"
#include "platform/print/PdfPrinter.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::bench;

namespace {

constexpr int NbClubs = 300;

QString nomClub(int i)
{
    return QStringLiteral("CLUB %1").arg(i, 3, 10, QLatin1Char('0'));
}

GeneratedClub& donnees()
{
    static GeneratedClub club([](dao::Database& db) {
        // Every member lacks his certificate: the longest list.
        db.execute(QStringLiteral("UPDATE Judokas SET certificat_médica = 0"));
        // The directory, in the table and in the flat list file.
        dao::Transaction tr(db);
        QFile liste(ListeClubsPlate::chemin());
        if (!liste.open(QIODevice::WriteOnly))
            throw std::runtime_error("listeclu.vak not written");
        for (int i = 1; i <= NbClubs; ++i) {
            db.execute(QStringLiteral("INSERT INTO Clubs (Nom_du_club, [nom_du_président], [adresse_du_président], "
                                      "[adresse_du_président_suite], [adresse_du_président_cp], "
                                      "[adresse_du_président_ville], [ntéléphone_du_club], nlicence_du_club) "
                                      "VALUES (?, ?, ?, ' ', '69001', 'LYON', '0478000000', ?)"),
                       {nomClub(i), QStringLiteral("PRESIDENT %1").arg(i), QStringLiteral("%1 rue du Tatami").arg(i),
                        QStringLiteral("0169%1").arg(i, 4, 10, QLatin1Char('0'))});
            liste.write(QStringLiteral("\"%1, section judo\",\"M. PRESIDENT %2\",\"%2 rue du Tatami\",\"69001 LYON\","
                                       "\"0478000000\"\r\n")
                            .arg(nomClub(i))
                            .arg(i)
                            .toUtf8());
        }
        tr.commit();
    });
    return club;
}

void BM_Form87_ListeRecherche(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesFamilles familles(ts, ouvreClub);
    for (auto _ : state) {
        auto l = familles.liste();
        if (!l || l->size() < 250)
            state.SkipWithError("list incomplete");
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_Form87_ListeRecherche)->Unit(benchmark::kMillisecond);

void BM_Form87_FamilleEtMembres(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesFamilles familles(ts, ouvreClub);
    int n = 0;
    for (auto _ : state) {
        const int nfami = 1 + n++ % 250;
        auto f = familles.charge(nfami);
        auto m = familles.membres(nfami);
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_Form87_FamilleEtMembres)->Unit(benchmark::kMillisecond);

void BM_Form87_Enregistre(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesFamilles familles(ts, ouvreClub);
    std::optional<Famille> chargee = familles.charge(100);
    int n = 0;
    for (auto _ : state) {
        Famille f = *chargee;
        f.adresse = QStringLiteral("%1 rue du Port").arg(n++);
        f.prenom = f.prenom.isEmpty() ? QStringLiteral("x") : f.prenom;
        if (!familles.enregistre(f, chargee))
            state.SkipWithError("not saved");
        state.PauseTiming();
        chargee = familles.charge(100);
        ts.dialogs.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Form87_Enregistre)->Unit(benchmark::kMillisecond);

void BM_Form88_SupprimeTarifDe600(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesTarifs tarifs(ts, ouvreClub);
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto db = ouvreClub();
            db->execute(QStringLiteral("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, env, Divers) "
                                       "VALUES ('TOUS', 40, 50, 50, 50, 4, 0)"));
            db->execute(QStringLiteral("UPDATE Judokas SET Des_tarifs = 'TOUS'"));
        }
        ts.dialogs.clear();
        ts.dialogs << test::Answer::ok();
        state.ResumeTiming();
        if (!tarifs.supprime(QStringLiteral("TOUS")))
            state.SkipWithError("not deleted");
    }
}
BENCHMARK(BM_Form88_SupprimeTarifDe600)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Form5_Liste(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    for (auto _ : state) {
        auto l = SansCertificat::liste(ts, ouvreClub);
        if (!l || l->size() != 600)
            state.SkipWithError("list incomplete");
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_Form5_Liste)->Unit(benchmark::kMillisecond);

void BM_Form5_600VersPdf(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    ClubIdentity club;
    club.Nom_Club = QStringLiteral("Judo Club Cherbourg");
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/certificats.pdf");
    for (auto _ : state) {
        ts.dialogs << test::Answer::printerChosen(std::make_shared<PdfPrinter>(path));
        if (!SansCertificat::imprime(ts, club, ouvreClub))
            state.SkipWithError("not printed");
        ts.dialogs.clear();
    }
}
BENCHMARK(BM_Form5_600VersPdf)->Unit(benchmark::kMillisecond);

void BM_Form28_RechercheFrappe(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    RepertoireClubs repertoire(ts, ouvreClub);
    // The name of the last club typed one key at a time: each prefix is a
    // search over the whole directory, the last one finds the club.
    const QString nom = nomClub(NbClubs);
    int frappe = 0;
    for (auto _ : state) {
        const QString tape = nom.left(1 + frappe++ % int(nom.size()));
        auto trouve = repertoire.cherche(tape);
        if (!trouve || (tape == nom) != (trouve->position == NbClubs - 1))
            state.SkipWithError("search wrong");
        benchmark::DoNotOptimize(trouve);
    }
}
BENCHMARK(BM_Form28_RechercheFrappe)->Unit(benchmark::kMillisecond);

void BM_Form28_ListePlateVersPdf(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/clubs.pdf");
    RepertoireClubs repertoire(ts, ouvreClub);
    for (auto _ : state) {
        ts.dialogs << test::Answer::yes() << test::Answer::printerChosen(std::make_shared<PdfPrinter>(path));
        if (!ListeClubsPlate::imprime(ts, repertoire))
            state.SkipWithError("not printed");
        ts.dialogs.clear();
    }
}
BENCHMARK(BM_Form28_ListePlateVersPdf)->Unit(benchmark::kMillisecond);

// Runs one copy per iteration; the text must reach the clipboard.
template <class Copie>
void copies(benchmark::State& state, Copie copie)
{
    donnees();
    test::TestServices ts;
    for (auto _ : state) {
        if (!copie(ts.dialogs) || ts.dialogs.clipboard().size() != 1)
            state.SkipWithError("not copied");
        ts.dialogs.clear();
    }
}

void BM_Form91_CopieJudokasTout(benchmark::State& state)
{
    ColonnesJudokas k;
    k.licence = k.naissance = k.adresse = k.telephone = k.email = k.famille = true;
    k.club = k.licenceClub = k.cours = k.certificat = k.tarifNom = k.tarifPrix = k.tarifEuros = k.reglement = true;
    k.poids = k.ceinture = k.demandeResultats = k.datesCeintures = true;
    copies(state, [&](Dialogs& ui) { return Copy_judokas(ui, ouvreClub, k); });
}
BENCHMARK(BM_Form91_CopieJudokasTout)->Unit(benchmark::kMillisecond);

void BM_Form91_CopieFamilles(benchmark::State& state)
{
    ColonnesFamilles k;
    k.nom = k.prenom = k.adresse = k.telephone = k.cotisations = k.cotisationsEuros = true;
    copies(state, [&](Dialogs& ui) { return Copie_Familles(ui, ouvreClub, k); });
}
BENCHMARK(BM_Form91_CopieFamilles)->Unit(benchmark::kMillisecond);

void BM_Form91_CopieClubs(benchmark::State& state)
{
    ColonnesClubs k;
    k.nom = k.president = k.adresse = k.telephone = k.licence = true;
    copies(state, [&](Dialogs& ui) { return Copie_Clubs(ui, ouvreClub, k); });
}
BENCHMARK(BM_Form91_CopieClubs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
