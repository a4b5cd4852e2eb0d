// The recap window Form92, driven headless.
#include "../RecapFixture.h"
#include "support/gui/Driving.h"

#include "club/db/FichierCategories.h"
#include "club/reports/gui/Form92.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// The labels of the year rows, in row order, compared text for text with what the window shows.
const QStringList kEtiquettes{"Baby 1",      "Baby 2",      "Baby 3",     "Poussinets 1",       "Poussinets 2",
                              "Poussins 1",  "Poussins 2",  "Benjamins 1", "Bebjamins 2",       "Minimes 1",
                              "Minimes 2",   "Cadets 1",    "Cadets 2",    "Juniors 1",         "Juniors 2",
                              "Juniors 3 ",  "Seniors à partir de"};

// RecapTest provides the members, the club and the clock; the window is destroyed before the
// fixture's teardown runs.
struct Form92Test : RecapTest {
    void TearDown() override
    {
        w.reset();
        RecapTest::TearDown();
    }

    // Any previous window is replaced, so a test can reopen it after changing the clock or the
    // categories file.
    Form92& ouvre92()
    {
        w = std::make_unique<Form92>(ts, ouvre(), club);
        showActive(*w);
        return *w;
    }

    // The tick state of each year box, in row order.
    QList<bool> coches() const
    {
        QList<bool> c;
        for (QCheckBox* b : w->chkAnnee)
            c << b->isChecked();
        return c;
    }

    std::unique_ptr<Form92> w;
};

} // namespace

TEST_F(Form92Test, OpensWithTheYearsOfTheAgeGroupsAndTheOptions)
{
    Form92& f = ouvre92();
    EXPECT_EQ(f.windowTitle(), "Feuilles récapitulatives");
    EXPECT_EQ(f.fraCategories->title(), "Catégories disponibles");
    for (int i = 0; i < Form92::NbAnnees; ++i) {
        EXPECT_EQ(f.lblAnnee[i]->text(), kEtiquettes[i]);
        // Row i shows the year 2020 - i: row 0 is 2020 and row 10 is 2010; the boxes are
        // read-only.
        EXPECT_EQ(f.txtAnnee[i]->text(), QString::number(2020 - i));
        EXPECT_TRUE(f.txtAnnee[i]->isReadOnly());
        EXPECT_FALSE(f.chkAnnee[i]->isChecked());
    }
    EXPECT_EQ(f.fraParametres->title(), "Paramètres");
    EXPECT_EQ(f.fraImprimer->title(), "Imprimer les ...");
    EXPECT_EQ(f.fraTarifs->title(), "Tarifs");
    EXPECT_EQ(f.fraLignesVierges->title(), "Nombre de lignes vierges");
    EXPECT_EQ(f.chkParents->text(), "Lignes \"parents\"");
    // Each option gives its box, its text, its tick on opening and the frame that holds it; the
    // Tarifs frame sits inside the Imprimer frame.
    const struct {
        QCheckBox* c;
        const char* texte;
        bool coche;
        QGroupBox* cadre;
    } options[] = {
        {f.chkParents, "Lignes \"parents\"", true, f.fraImprimer},
        {f.chkAdhesions, "Adhésions", true, f.fraTarifs},
        {f.chkLicence, "Licence", true, f.fraTarifs},
        {f.chkEnveloppes, "Enveloppes", true, f.fraTarifs},
        {f.chkReductions, "Réductions", true, f.fraTarifs},
        {f.chkCertificats, "Certificats médicaux", true, f.fraImprimer},
        {f.chkSexe, "Sexe du judoka", true, f.fraImprimer},
        {f.chkCasesVides, "Cases vides (CM, Tarif, ...)", false, f.fraImprimer},
    };
    for (const auto& o : options) {
        EXPECT_EQ(o.c->text(), QString::fromUtf8(o.texte));
        EXPECT_EQ(o.c->isChecked(), o.coche) << o.texte;
        EXPECT_EQ(o.c->parentWidget(), o.cadre) << o.texte;
    }
    EXPECT_EQ(f.fraTarifs->parentWidget(), f.fraImprimer);
    EXPECT_EQ(f.txtLignesVierges->text(), "0");
    EXPECT_TRUE(f.cboSaison->isEditable());
    // The list of seasons runs from 2002/2003 to 2011/2012, yet the editable box shows the season
    // of the clock, which is not in the list.
    EXPECT_EQ(comboTexts(f.cboSaison).first(), "2002/2003");
    EXPECT_EQ(comboTexts(f.cboSaison).last(), "2011/2012");
    EXPECT_EQ(f.cboSaison->currentText(), "2026/2027");   // the clock says 12 December 2026
    EXPECT_TRUE(f.cmdImprimer->isEnabled());
    EXPECT_EQ(f.cmdApercu->text(), "Aperçu");
    EXPECT_FALSE(f.cmdApercu->isEnabled());
}

TEST_F(Form92Test, SeasonFromTheClock)
{
    // The season turns on 1 August: 31 July 2026 gives 2025/2026 and 1 August 2026 gives
    // 2026/2027.
    const struct {
        QDate jour;
        const char* saison;
    } cas[] = {{QDate(2026, 7, 31), "2025/2026"}, {QDate(2026, 8, 1), "2026/2027"}};
    for (const auto& c : cas) {
        ts.clock.set(QDateTime(c.jour, QTime(9, 0)));
        // ouvre92 builds a new window each time, so it reads the clock set just before.
        EXPECT_EQ(ouvre92().cboSaison->currentText(), c.saison);
    }
}

TEST_F(Form92Test, AllNoneInverse)
{
    Form92& f = ouvre92();
    f.chkAnnee[2]->click();
    // Inverse flips every box: with only row 2 ticked, all rows but row 2 end up ticked.
    f.cmdInverse->click();
    QList<bool> attendu(Form92::NbAnnees, true);
    attendu[2] = false;
    EXPECT_EQ(coches(), attendu);
    f.cmdAucun->click();
    EXPECT_EQ(coches(), QList<bool>(Form92::NbAnnees, false));
    f.cmdTous->click();
    EXPECT_EQ(coches(), QList<bool>(Form92::NbAnnees, true));
}

TEST_F(Form92Test, BlankRowCountCheckedAsTypedAndOnLeaving)
{
    Form92& f = ouvre92();
    focus(f.txtLignesVierges);
    f.txtLignesVierges->selectAll();
    // "1a" is refused as it is typed: message shown, the text goes back to "0" and the box keeps
    // the focus.
    type(f.txtLignesVierges, "1a");
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Ce nombre n'est pas valide."});
    EXPECT_EQ(f.txtLignesVierges->text(), "0");
    EXPECT_TRUE(f.txtLignesVierges->hasFocus());

    ts.dialogs.clear();
    f.txtLignesVierges->clear();
    // "150" is a number, so it stays in the box, but it is out of range and the message comes with
    // the exclamation icon.
    type(f.txtLignesVierges, "150");
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Ce nombre doit être compris entre 0 et 100."});
    EXPECT_EQ(f.txtLignesVierges->text(), "150");
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);

    // Leaving the box with the count still out of range: said again, the
    // focus comes back.
    ts.dialogs.clear();
    // Leaving the box with "150" still in it repeats the message and takes the focus back.
    leave(f.txtLignesVierges);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Ce nombre doit être compris entre 0 et 100."});
    EXPECT_TRUE(f.txtLignesVierges->hasFocus());

    // "Imprimer" never runs with it.
    ts.dialogs.clear();
    ajoute({QStringLiteral("AAA")});
    f.chkAnnee[10]->click();
    // With a member and a ticked year, "Imprimer" still stops on the bad count and asks for no
    // printer.
    f.cmdImprimer->click();
    EXPECT_TRUE(ts.dialogs.printers().isEmpty());
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Ce nombre doit être compris entre 0 et 100."});

    // Nor with a string of digits too long for any integer.
    ts.dialogs.clear();
    // A string of digits too long to convert is refused as well.
    f.txtLignesVierges->setText(QStringLiteral("99999999999999999999999"));
    f.cmdImprimer->click();
    EXPECT_TRUE(ts.dialogs.printers().isEmpty());

    // A good count: quiet, and printed.
    ts.dialogs.clear();
    f.txtLignesVierges->clear();
    type(f.txtLignesVierges, "3");
    // Leaving with "3" shows nothing.
    leave(f.txtLignesVierges);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    f.cmdImprimer->click();
    ASSERT_EQ(ts.dialogs.printers().size(), 1);
    auto p = std::dynamic_pointer_cast<RecordingPrinter>(ts.dialogs.printers().first());
    EXPECT_TRUE(p->ended());
    // The member's band and three blank ones.
    EXPECT_EQ(p->texts().filter("Nom : ").size(), 4);
}

TEST_F(Form92Test, PrintsTheTickedYearsWithTheOptionsShown)
{
    ajoute({QStringLiteral("AAA")});
    Judoka b{QStringLiteral("BBB")};
    // BBB is born in 2008, while only row 10 (2010) gets ticked below, so he must stay off the
    // sheets.
    b.naissance = QDate(2008, 1, 1);
    ajoute(b);
    Form92& f = ouvre92();
    f.chkAnnee[10]->click();   // 2010
    // chkSexe and chkParents open ticked, so these clicks untick them: no "Sexe" heading and no
    // "Nom : " parent lines.
    f.chkSexe->click();
    f.chkParents->click();
    // A season typed freely, outside the list, is printed as it stands.
    f.cboSaison->setCurrentText(QStringLiteral("Saison d'hiver"));
    f.cmdImprimer->click();
    ASSERT_EQ(ts.dialogs.printers().size(), 1);
    auto p = std::dynamic_pointer_cast<RecordingPrinter>(ts.dialogs.printers().first());
    EXPECT_TRUE(p->ended());
    const QStringList textes = p->texts();
    EXPECT_TRUE(textes.contains("AAA"));
    EXPECT_FALSE(textes.contains("BBB"));
    EXPECT_FALSE(textes.contains("Sexe"));
    EXPECT_TRUE(textes.contains("1er"));
    EXPECT_TRUE(textes.filter("Nom : ").isEmpty());
    EXPECT_TRUE(textes.contains("Saison : Saison d'hiver"));
    // Any busy indicator taken while printing has been released.
    EXPECT_EQ(ts.dialogs.busyDepth(), 0);

    // Nothing ticked: said, nothing sent.
    ts.dialogs.clear();
    f.cmdAucun->click();
    // With no year ticked the printer was still requested, then killed instead of ended, and the
    // member search reports that nobody was found.
    f.cmdImprimer->click();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Judoka non trouvé"});
    EXPECT_TRUE(std::dynamic_pointer_cast<RecordingPrinter>(ts.dialogs.printers().last())->killed());
}

TEST_F(Form92Test, CategoriesFileMissingOrEmptyLeavesTheBoxesEmpty)
{
    ajoute({QStringLiteral("AAA")});
    // The categories file must exist to begin with; the first pass runs with it missing.
    ASSERT_TRUE(QFile::remove(FichierCategories::chemin()));
    for (bool vide : {false, true}) {
        // The second pass creates the file with nothing in it.
        if (vide) {
            QFile f(FichierCategories::chemin());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        Form92& f = ouvre92();
        for (QLineEdit* annee : f.txtAnnee)
            EXPECT_TRUE(annee->text().isEmpty());
        EXPECT_TRUE(ts.dialogs.messages().isEmpty());
        // A ticked row without year: the run ends there, nothing printed.
        f.cmdTous->click();
        // Every row is ticked but none has a year, so no member matches and the run stops with the
        // not-found message.
        f.cmdImprimer->click();
        EXPECT_EQ(ts.dialogs.messages(), QStringList{"Judoka non trouvé"});
        ts.dialogs.clear();
    }
}
