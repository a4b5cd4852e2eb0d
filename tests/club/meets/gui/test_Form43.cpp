// The entry-list window Form43 driven headless, and the road of a meet:
// record, invitation and batch to PDF, three entries, list to PDF, export.
#include "../MeetsFixture.h"
#include "support/FreshRoot.h"
#include "support/gui/Driving.h"

#include "app/ClubIdentity.h"
#include "club/meets/gui/Form41.h"
#include "club/meets/gui/Form42.h"
#include "club/meets/gui/Form43.h"
#include "platform/print/PdfPrinter.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Members born in 2015, 2016 and 1950. The first is stored with a null weight, which is why her
// weight box later comes up empty.
struct Form43Test : MeetsTest {
    void SetUp() override
    {
        MeetsTest::SetUp();
        categories();
        membre(1, "DUPONT", "léa", "F03042015DUPON01", QDate(2015, 4, 3), "Jaune", QVariant());
        membre(2, "MARTIN", "tom", "M05052016MARTI01", QDate(2016, 5, 5));
        membre(3, "VIEUX", "jean", "M01011950VIEUX01", QDate(1950, 1, 1));
        club.Nom_Club = "Judo Club Cherbourg";
    }

    // Returns the index of the first line that starts with the given text, or -1 when no line
    // does.
    static int ligne(QListWidget* l, const QString& debut)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().startsWith(debut))
                return i;
        return -1;
    }

    // Selects the member's line, types the weight and adds the entry.
    void engage(Form43& w, const QString& nom, const QString& poids)
    {
        clickLine(w.lstJudokas, ligne(w.lstJudokas, nom));
        w.txtPoids->setText(poids);
        w.cmdAjouter->click();
    }

    ClubIdentity club;
};

} // namespace

TEST_F(Form43Test, RoadOfAMeet)
{
    // The meet, its blank invitation and a batch of named sheets to PDF.
    Form41 f41(ts, [] { return openClubDatabase(); }, club);
    showActive(f41);
    f41.mnuNouvelle->trigger();
    type(f41.cboNom->lineEdit(), "Cherbourg");
    type(f41.txtHoraires[4], "10h");
    type(f41.txtHoraires[5], "10h30");
    // Adds a time at index 12 as well, which also makes the member born in 1950 a candidate:
    // Form42 below lists three.
    type(f41.txtHoraires[12], "15h");
    f41.cmdEnregistrer->click();
    const QString invitation = testRoot() + "/invitation.pdf";
    ts.dialogs << Answer::printerChosen(std::make_shared<PdfPrinter>(invitation)) << Answer::no();
    f41.mnuImprimerInvitation->trigger();
    // The PdfPrinter writes a real file, and the size check only shows that something was drawn
    // into it.
    EXPECT_TRUE(QFile(invitation).size() > 1000);
    {
        // Form42 lives in its own block, so it is destroyed before the entry window opens.
        Form42 f42(ts, [] { return openClubDatabase(); }, f41);
        EXPECT_EQ(f42.lstCandidats->count(), 3);
        f42.cmdAjouterTous->click();
        const QString lot = testRoot() + "/lot.pdf";
        ts.dialogs << Answer::printerChosen(std::make_shared<PdfPrinter>(lot));
        f42.cmdImprimer->click();
        EXPECT_TRUE(QFile(lot).size() > 1000);
    }

    // The entry list.
    Form43 w(ts, [] { return openClubDatabase(); }, club);
    showActive(w);
    EXPECT_EQ(w.windowTitle(), "Liste d'engagement");
    EXPECT_FALSE(w.fraOuvrir->isVisible());
    EXPECT_FALSE(w.fraListe->isVisible());
    EXPECT_EQ(Form43::ceintures().size(), 18);
    w.mnuOuvrir->trigger();
    EXPECT_TRUE(w.fraOuvrir->isVisible());
    // Each saved meet is listed as "NAME, Ref : n". A double-click opens the meet, hides fraOuvrir
    // and shows fraListe.
    EXPECT_EQ(lines(w.lstCompetitions), QStringList{"CHERBOURG, Ref : 1"});
    emit w.lstCompetitions->itemDoubleClicked(w.lstCompetitions->item(0));
    EXPECT_FALSE(w.fraOuvrir->isVisible());
    EXPECT_TRUE(w.fraListe->isVisible());
    EXPECT_EQ(w.lstJudokas->count(), 3);

    clickLine(w.lstJudokas, ligne(w.lstJudokas, "DUPONT"));
    EXPECT_EQ(w.txtNom->text(), "DUPONT");
    // Born in 2015 with a licence starting with F, so the Benjamin group takes its feminine label.
    EXPECT_EQ(w.txtCategorie->text(), "Benjamine");
    EXPECT_EQ(w.txtAnnee->text(), "2015");
    EXPECT_EQ(w.txtPoids->text(), "");
    EXPECT_EQ(w.cboCeinture->currentText(), "Jaune");
    // Selecting a line starts a blink timer that stops on its own within two seconds.
    EXPECT_TRUE(w.tmrClignote->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!w.tmrClignote->isActive(), 2000);

    engage(w, "DUPONT", "31");
    engage(w, "MARTIN", "063");
    engage(w, "VIEUX", "90");
    EXPECT_EQ(lines(w.lstEngages), (QStringList{"DUPONT léa, F03042015DUPON01", "MARTIN tom, M05052016MARTI01",
                                                "VIEUX jean, M01011950VIEUX01"}));
    // The weight typed as "063" for MARTIN is also written back to his member record as the number
    // 63.
    EXPECT_EQ(compte("SELECT poids FROM Judokas WHERE Number = 2"), 63);

    // Removed without a question, then entered again.
    w.lstEngages->setCurrentRow(1);
    // Supprimer removes the selected entry without consuming any queued answer.
    w.cmdSupprimer->click();
    EXPECT_EQ(w.lstEngages->count(), 2);
    engage(w, "MARTIN", "63");

    const QString liste = testRoot() + "/liste.pdf";
    ts.dialogs << Answer::printerSetUp([liste] { return std::make_shared<PdfPrinter>(liste); });
    // Imprimer uses the printer chosen at setup, so setUpPrinter must succeed first.
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    w.cmdImprimer->click();
    EXPECT_TRUE(QFile(liste).size() > 1000);

    const QString csv = testRoot() + "/engages.csv";
    ts.dialogs << Answer::file(csv);
    w.cmdCopie->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Copie effectuée.");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Lines end with CRLF, so the split leaves an empty string after the last line.
    const QStringList lignes = QString::fromUtf8(f.readAll()).split("\r\n");
    EXPECT_EQ(lignes, (QStringList{"\xEF\xBB\xBFNom,Prénom,Poids,Club,Catégorie d'âge,Date de naissance,ceinture,licence",
                                   "DUPONT,léa,31,Judo Club Cherbourg,Benjamine,03/04/2015,Jaune,F03042015DUPON01",
                                   "MARTIN,tom,63,Judo Club Cherbourg,Benjamin,05/05/2016,Jaune,M05052016MARTI01",
                                   "VIEUX,jean,90,Judo Club Cherbourg,Senior G,01/01/1950,Jaune,M01011950VIEUX01",
                                   ""}));
}
