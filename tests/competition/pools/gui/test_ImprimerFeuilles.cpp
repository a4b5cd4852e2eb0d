// "&Tableaux" › "Imprimer toutes les feuilles": the pool sheets of every
// table, or of the categories chosen, in table order, in one document after
// one printer choice.
#include "TableWindowsFixture.h"

#include "competition/pools/gui/ImprimerFeuilles.h"

#include <QPushButton>
#include <QRadioButton>

namespace vako::test {
namespace {

using gui::ImprimerFeuilles;

// Three tables, each with one pool of two. MARTIN, DURAND and MOREAU are one per table, so the
// pages they print on show the order of the tables.
class ToutesLesFeuilles : public TableWindows {
protected:
    void SetUp() override
    {
        TableWindows::SetUp();
        const QStringList noms{"MARTIN", "PETIT", "DURAND", "LEROY", "MOREAU", "GARNIER"};
        for (int j = 1; j <= noms.size(); ++j)
            judoka(j, noms[j - 1], 1 + j % 2, 28);
        tableau({{1, 2}});   // table 1: -30 kg
        tableau({{3, 4}});   // table 2: -30 kg
        // Table 3: -34 kg.
        EXPECT_TRUE(mdi.Classe6.Enregistre_Tableau(1, false, 2));
        const int pool = mdi.Classe6.ID_Nouveau_STableau(false);
        EXPECT_TRUE(mdi.Classe6.Enregistre_STableau(mdi.Classe6.Id_Tableau, 6));
        EXPECT_TRUE(mdi.Classe6.Enregistre_Judoka_ds_STableau(pool, 1, 5));
        EXPECT_TRUE(mdi.Classe6.Enregistre_Judoka_ds_STableau(pool, 2, 6));
        // Drops what setup recorded, so each test counts only its own dialogs and printer choices.
        ts.dialogs.clear();
    }
    // The page each name is printed on.
    static QList<int> pages(const RecordingPrinter& p, const QStringList& noms)
    {
        QList<int> out;
        for (const QString& n : noms) {
            const PrintCall* c = p.findText(n);
            // A name never printed gives -1, so a sheet that was left out shows in the same list.
            out << (c ? c->page : -1);
        }
        return out;
    }
};

TEST_F(ToutesLesFeuilles, EveryTableInTableOrderAfterOnePrinterChoice)
{
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(p);
    ModalWatchdog watchdog;
    // The menu opens the window modally, so the watchdog acts inside it; the printer answer queued
    // above serves the choice that follows.
    watchdog.expect(ModalWatchdog::onDialog<ImprimerFeuilles>([](ImprimerFeuilles* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Imprimer toutes les feuilles"));
        QTest::mouseClick(d->cmdImprimer, Qt::LeftButton);
    }));
    mdi.mnuTableauxImprimerTout->trigger();
    // One printer choice serves all three tables: one page each, in table order.
    EXPECT_EQ(imprimantesChoisies(), 1);
    ASSERT_TRUE(p->ended());
    EXPECT_EQ(p->pageCount(), 3);
    EXPECT_EQ(pages(*p, {"MARTIN", "DURAND", "MOREAU"}), (QList<int>{1, 2, 3}));
}

TEST_F(ToutesLesFeuilles, TheWeightsChosenOnly)
{
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(p);
    // Built directly and without modality, so the test drives it without a watchdog.
    ImprimerFeuilles d(mdi.Classe6, mdi.Session.Poules);
    d.setModal(false);
    ASSERT_TRUE(showActive(d));
    clickLine(d.lstCategories, ligne(d.lstCategories, QStringLiteral("Benjamins")));
    d.optMasculin->click();
    EXPECT_EQ(lines(d.lstPoids), (QStringList{"Benjamins (M) -30 Kg", "Benjamins (M) -34 Kg", "Toutes catégories"}));
    // Only -30 Kg is chosen, so tables 1 and 2 print and the -34 kg table does not.
    clickLine(d.lstPoids, 0);
    QTest::mouseClick(d.cmdImprimer, Qt::LeftButton);
    ASSERT_TRUE(p->ended());
    EXPECT_EQ(p->pageCount(), 2);
    EXPECT_EQ(pages(*p, {"MARTIN", "DURAND", "MOREAU"}), (QList<int>{1, 2, -1}));

    // Nothing of that choice: said, nothing printed.
    ts.dialogs.clear();
    ImprimerFeuilles filles(mdi.Classe6, mdi.Session.Poules);
    filles.optFeminin->click();
    // Called directly, without showing the window: no table matches, so no printer is asked for.
    filles.Imprimer_Click();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Aucun tableau ne correspond à ce choix : rien n'est imprimé."});
    EXPECT_EQ(imprimantesChoisies(), 0);
}

} // namespace
} // namespace vako::test
