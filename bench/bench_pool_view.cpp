// The pool view on screen, on a generated competition of 500 judokas in 40
// clubs: Class9.Poule of a pool of 6 drawn and painted on an area of the
// view window's size (BM_Class9Poule), the same from the pool's number with
// the reading of its members (BM_VisualisePoule), and the saving of the 6
// ranks typed (BM_EnregistreSixClassements), against one rank written alone
// (BM_EnregistreUnClassement).
#include "BenchSupport.h"
#include "app/ProgramFolders.h"
#include "competition/pools/Class9.h"
#include "competition/pools/PoolViewWindow.h"
#include "competition/session/Class6.h"
#include "platform/db/Recordset.h"
#include "platform/print/PainterPrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "support/CompetitionFixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::test;

namespace {

// The view window's drawing area: 10515 × 4680 twips less a row of buttons,
// at 96 dots per inch.
constexpr int Dpi = 96;
const QSize ZonePixels(701, 282);

// A window that paints what Class9 drew, as the view window does on screen.
class FenetreImage : public PoolViewWindow {
public:
    explicit FenetreImage(Class9& vue) : m_vue(vue), image(ZonePixels, QImage::Format_ARGB32_Premultiplied) { }
    QSizeF zoneTwips() const override
    {
        return {ZonePixels.width() * 1440.0 / Dpi, ZonePixels.height() * 1440.0 / Dpi};
    }
    void montrePoule() override
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        for (const PrintCall& appel : m_vue.dessin()->calls())
            PainterPrinter::render(painter, appel, Dpi, Dpi);
    }
    void fermeVue() override { }

private:
    Class9& m_vue;

public:
    QImage image;
};

class Competition {
public:
    Competition()
    {
        qputenv("VAKO_ROOT", m_root.path().toUtf8());
        QDir().mkpath(ProgramFolders::program());
        createCompetition(c6, ts.dialogs, m_root.path() + QStringLiteral("/bench.cmp"));
        dao::Database& db = c6.db();
        {
            dao::Transaction tr(db);
            db.execute(QStringLiteral("INSERT INTO Cata VALUES (1, 'Benjamins', 'Benjamins', 'Benjamines', -1, -1)"));
            db.execute(QStringLiteral("INSERT INTO Catp VALUES (1, '34', 1, 0, -1)"));
            for (int club = 1; club <= 40; ++club)
                db.execute(QStringLiteral("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, "
                                          "C_Num_licence, C_Pts, C_Present) "
                                          "VALUES (?, ?, ?, ' ', 1, 1, 'INCONNUE', 0, -1)"),
                           {club, QStringLiteral("JUDO CLUB DE SAINT-ETIENNE %1").arg(club),
                            QStringLiteral("JCSE%1").arg(club)});
            for (int id = 1; id <= 500; ++id)
                db.execute(QStringLiteral("INSERT INTO Judokas VALUES (?, ?, 'Jean-Baptiste', 3, 33, '#INCONNUE#', ?, "
                                          "0, 1, -1, -1)"),
                           {id, QStringLiteral("DE LA FONTAINE-%1").arg(id), 1 + id % 40});
            tr.commit();
        }
        c6.Enregistre_Tableau(1, false, 1);
        c6.Enregistre_STableau(c6.Id_Tableau, 6);
        poule = c6.ID_Nouveau_STableau(false) - 1;
        for (int position = 1; position <= 6; ++position)
            c6.Enregistre_Judoka_ds_STableau(poule, position, position * 70);
        membres = c6.Cherche_Judokas_ds_STab(c6.Id_Tableau, poule);
        vue.setFenetre(&fenetre);
    }

    QTemporaryDir m_root;
    TestServices ts;
    Class6 c6{ts.services};
    Class9 vue{c6};
    FenetreImage fenetre{vue};
    int poule = 0;
    TextRows membres;
};

Competition& competition()
{
    static Competition c;
    return c;
}

void BM_Class9Poule(benchmark::State& state)
{
    Competition& c = competition();
    const QSizeF zone = c.fenetre.zoneTwips();
    for (auto _ : state) {
        c.vue.Poule(0, 0, float(zone.width()), float(zone.height()), c.membres, 6, 6, true, QStringLiteral("1"));
        benchmark::DoNotOptimize(c.fenetre.image.constBits());
    }
    state.counters["appels"] = double(c.vue.dessin()->calls().size());
}
BENCHMARK(BM_Class9Poule)->Unit(benchmark::kMillisecond);

void BM_VisualisePoule(benchmark::State& state)
{
    Competition& c = competition();
    for (auto _ : state)
        c.vue.Visualise_Poule(c.poule, true);
    state.counters["cases"] = double(c.vue.casesClassement().size());
}
BENCHMARK(BM_VisualisePoule)->Unit(benchmark::kMillisecond);

void BM_EnregistreSixClassements(benchmark::State& state)
{
    Competition& c = competition();
    const QStringList rangs{"1", "2", "3", "3", "5", "6"};
    bool tous = false;
    bench::SyncTally syncs;
    for (auto _ : state) {
        state.PauseTiming();
        c.vue.Visualise_Poule(c.poule, true);
        state.ResumeTiming();
        syncs.start();
        tous = c.vue.Enregistre_Classements(rangs);
        syncs.stop();
    }
    state.counters["enregistres"] = tous ? 6 : 0;
    syncs.report(state);
}
BENCHMARK(BM_EnregistreSixClassements)->Unit(benchmark::kMillisecond);

// The floor of any save on this disk: one rank written on its own, one
// flush of the file.
void BM_EnregistreUnClassement(benchmark::State& state)
{
    Competition& c = competition();
    const int jtab = c.membres.first().value(7).toInt();
    for (auto _ : state)
        c.c6.Modifie_Judoka_ds_STableau_Classem(jtab, 1);
}
BENCHMARK(BM_EnregistreUnClassement)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
