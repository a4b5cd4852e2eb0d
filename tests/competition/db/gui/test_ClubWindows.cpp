// The club management window Form2 and its dialogs, driven headless.
#include "../RefDataFixture.h"
#include "support/FileSizeLimit.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include "competition/db/gui/Form2.h"
#include "competition/db/gui/Form94.h"
#include "competition/db/gui/Form95.h"
#include "competition/db/gui/Form96.h"
#include "competition/db/gui/Form97.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// The names of a list of rows (id, name), in capitals and sorted.
QStringList noms(const TextRows& rows)
{
    // Upper-casing and sorting let a test compare the lists before and after a save whatever the
    // stored case or order.
    QStringList out;
    for (const TextRow& r : rows)
        out << col(r, 2).toUpper();
    out.sort();
    return out;
}

// One region, Bretagne; its département Morbihan (56); two districts, Auray and Vannes; and two
// clubs in Vannes, where Alpha has a licence number and Beta keeps INCONNUE.
struct ClubWindows : RefDataTest {
    int bretagne = -1, morbihan = -1, vannes = -1, alpha = -1, beta = -1;
    void SetUp() override
    {
        RefDataTest::SetUp();
        bretagne = region("Bretagne");
        morbihan = departement("Morbihan", "56", bretagne);
        vannes = district("Vannes", morbihan);
        // Auray's id is not kept; it gives the district list a second line, and it sorts before
        // Vannes.
        district("Auray", morbihan);
        // Beta is created before Alpha, so Beta gets id 1, yet the window lists Alpha first.
        beta = club("Beta Judo", vannes);
        alpha = club("Alpha Dojo", vannes, "05560001");
        ts.dialogs.clear();
    }
    // Chooses the Vannes district in the window.
    void jusquAuxClubs(Form2& w)
    {
        // Each choice loads the next column; row 1 of the districts is Vannes because Auray sorts
        // first.
        w.ListRegions->setCurrentRow(0);
        w.ListDeps->setCurrentRow(0);
        w.ListDistricts->setCurrentRow(1);
    }
};

} // namespace

TEST_F(ClubWindows, ChoosingALineLoadsTheNextColumn)
{
    Form2 w(c6);
    EXPECT_EQ(w.windowTitle(), "Nouveau club");
    EXPECT_EQ(lines(w.ListRegions), QStringList{"BRETAGNE"});
    EXPECT_EQ(w.ListDeps->count(), 0);
    w.ListRegions->setCurrentRow(0);
    // The region shows in capitals with its number, 1 for the first region.
    EXPECT_EQ(w.NomRegion->text(), "BRETAGNE");
    EXPECT_EQ(w.NumRegion->text(), "1");
    EXPECT_EQ(lines(w.ListDeps), QStringList{"Morbihan (56)"});
    w.ListDeps->setCurrentRow(0);
    EXPECT_EQ(w.NomDep->text(), "Morbihan");
    EXPECT_EQ(w.NumeroDep->text(), "56");
    EXPECT_EQ(lines(w.ListDistricts), (QStringList{"Auray", "Vannes"}));
    w.ListDistricts->setCurrentRow(1);
    EXPECT_EQ(lines(w.ListClubs), (QStringList{"Alpha Dojo", "Beta Judo"}));
    // Alpha is ticked because club() saves every club as present by default.
    EXPECT_EQ(w.ListClubs->item(0)->checkState(), Qt::Checked);

    // Choosing the region again empties the columns to its right.
    w.ListRegions->setCurrentRow(-1);
    // Clearing the row first makes row 0 a new choice; the département choice is then gone, so
    // districts and clubs are emptied.
    w.ListRegions->setCurrentRow(0);
    EXPECT_EQ(w.ListDistricts->count(), 0);
    EXPECT_EQ(w.ListClubs->count(), 0);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(ClubWindows, UntickingAClubRemovesItFromThePresentClubs)
{
    Form2 w(c6);
    w.show();
    jusquAuxClubs(w);
    // Liste_Clubs gives the present clubs; both start present.
    ASSERT_EQ(c6.Liste_Clubs().size(), 2);

    // Unticking stores the change at once: Alpha leaves the present clubs, its line becomes
    // current and its fields fill the boxes.
    w.ListClubs->item(0)->setCheckState(Qt::Unchecked);   // Alpha Dojo
    const TextRows presents = c6.Liste_Clubs();
    ASSERT_EQ(presents.size(), 1);
    EXPECT_EQ(col(presents.first(), 2), "Beta Judo");
    EXPECT_EQ(w.ListClubs->currentRow(), 0);
    EXPECT_EQ(w.ListClubs->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w.NomClub->text(), "Alpha Dojo");
    EXPECT_EQ(w.LicenceClub->text(), "05560001");
    EXPECT_FALSE(w.PresentClub->isChecked());

    // Clicking a line whose tick matches stores nothing; ticking again does.
    clickLine(w.ListClubs, 1);
    // Clicking Beta only loads its fields; its present box is ticked as stored.
    EXPECT_EQ(w.NomClub->text(), "Beta Judo");
    EXPECT_TRUE(w.PresentClub->isChecked());
    w.ListClubs->item(0)->setCheckState(Qt::Checked);
    // Ticking Alpha again makes both clubs present, with no message.
    EXPECT_EQ(c6.Liste_Clubs().size(), 2);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    w.close();
}

TEST_F(ClubWindows, SavingAClubChecksItsFields)
{
    Form2 w(c6);
    jusquAuxClubs(w);
    w.ListClubs->setCurrentRow(1);   // Beta Judo
    struct Case { QString nom, court, licence, resp, message; };
    // Each case breaks one field and leaves the others valid.
    const QList<Case> cases = {
        {"", "BJ", "INCONNUE", "X", "Le nom du club n'est pas valide."},
        {"Beta", "B.J", "INCONNUE", "X", "Le nom court du club n'est pas valide."},
        {"Beta", "BJ", "INCONNUE", "", "Le nom du responsable de club n'est pas valide."},
        {"Beta", "BJ", "0556A", "X", "Le numéro de licence du club n'est pas valide."},
    };
    for (const Case& k : cases) {
        ts.dialogs.clear();
        w.NomClub->setText(k.nom);
        w.NomCourtClub->setText(k.court);
        w.LicenceClub->setText(k.licence);
        w.RespClub->setText(k.resp);
        w.EnregistreClub->click();
        // Every refused save shows exactly one message.
        EXPECT_EQ(ts.dialogs.messages(), QStringList{k.message});
    }
    // The refusal messages carry no icon.
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::None);

    // The federation number of another club: its duplicate message, then the window's.
    ts.dialogs.clear();
    w.LicenceClub->setText("05560001");
    w.RespClub->setText("Mme Le Bihan");
    // The queued answer says Yes to the question asked before the save.
    ts.dialogs << Answer::yes();
    w.EnregistreClub->click();
    EXPECT_EQ(ts.dialogs.shown().first().text, "Voulez-vous modifier Beta Judo ?");
    // Three messages: the question, the duplicate-number message and the window's error, which
    // comes last.
    EXPECT_EQ(ts.dialogs.messages().size(), 3);
    EXPECT_EQ(ts.dialogs.lastMessage(), "Erreur lors de l'enregistrement !");

    // An empty number box stands for "INCONNUE".
    ts.dialogs.clear();
    w.LicenceClub->clear();
    ts.dialogs << Answer::yes();
    w.EnregistreClub->click();
    // Only the question is shown this time.
    EXPECT_EQ(ts.dialogs.messages().size(), 1);
    // The stored row has Beta's id 1, the typed names and responsible person, and INCONNUE for the
    // emptied number box.
    EXPECT_EQ(c6.Cherche_Club(beta), (TextRow{"1", "Beta", "BJ", "Mme Le Bihan", "1", "1", "INCONNUE", "-1"}));
    // The list is reloaded and re-sorted, and the renamed club stays current.
    EXPECT_EQ(lines(w.ListClubs), (QStringList{"Alpha Dojo", "Beta"}));
    EXPECT_EQ(w.ListClubs->currentRow(), 1);
}

TEST_F(ClubWindows, DeletingADistrictThatHoldsClubsIsRefused)
{
    Form2 w(c6);
    jusquAuxClubs(w);
    ts.dialogs << Answer::yes();
    w.SupprimeDistrict->click();
    EXPECT_EQ(ts.dialogs.shown().first().text, "Voulez-vous supprimer Vannes ?");
    // The refusal counts the clubs of the district, here 2, and the window's own error follows it.
    EXPECT_EQ(ts.dialogs.messages(),
              (QStringList{"Voulez-vous supprimer Vannes ?",
                           "Impossible de supprimer le district car 2 clubs sont enregistrés dans ce district",
                           "Erreur lors de la supperssion !"}));
    // Both districts remain.
    EXPECT_EQ(rows("Districts"), 2);

    // Nothing chosen in a column.
    ts.dialogs.clear();
    // Both the current row and the selection are cleared, so the window sees no club chosen.
    w.ListClubs->setCurrentRow(-1);
    w.ListClubs->clearSelection();
    w.SupprimeClub->click();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Vous devez choisir un club"});
}

TEST_F(ClubWindows, DepartementNumberRule)
{
    Form2 w(c6);
    w.ListRegions->setCurrentRow(0);
    w.ListDeps->setCurrentRow(0);
    w.NumeroDep->setText("2c");
    w.EnregistreDep->click();
    // "2c" is refused with one message, and the box is emptied.
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Le numéro du département n'est pas valide."});
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::None);
    EXPECT_EQ(w.NumeroDep->text(), "");

    ts.dialogs.clear();
    w.NomDep->setText("morbihan");
    w.NumeroDep->setText("2a");
    ts.dialogs << Answer::yes();
    w.EnregistreDep->click();
    // The question shows the typed name capitalised and the number in capitals, "2a" becoming
    // "2A".
    EXPECT_EQ(ts.dialogs.shown().first().text, "Voulez-vous modifier Morbihan (56) en Morbihan (2A) ?");
    // Its own name with another number: the stored département is found first.
    EXPECT_EQ(ts.dialogs.messages().last(), "Erreur lors de l'enregistrement !");
}

// The region and district dialogs: the number the row will get, an empty
// name ignored, a name already used refused with the dialog's message, a new
// name saved and the dialog closed.
TEST_F(ClubWindows, NewRegionAndDistrictDialogs)
{
    // One dialog per row: how to open it, its object name and title, the number it should show, a
    // name already stored with the two messages it brings, a new name, and how to read the stored
    // list.
    struct Cas {
        std::function<QDialog*()> ouvre;
        QString nomObjet, titre, numero, existant, dejaLa, echec, nouveau;
        std::function<QStringList()> liste;
    };
    // The region number is 2 after Bretagne and the district number is 3 after Auray and Vannes;
    // "bretagne" in lower case still counts as already stored.
    const Cas cas[] = {
        {[&] { return new Form94(c6); }, "Form94", "Nouvelle région", "2", "bretagne",
         "La région que vous voulez créer existe déjà !",
         "Problème à l'enregistrement de la nouvelle région. Vérifiez le nom.", "Normandie",
         [&] { return noms(c6.Liste_Regions()); }},
        {[&] { return new Form96(c6, morbihan); }, "Form96", "Nouveau district", "3", "Vannes",
         "Le district que vous voulez créer existe déjà dans ce département !",
         "Problème à l'enregistrement du nouveau district. Vérifiez le nom.", "Lorient",
         [&] { return noms(c6.Liste_Districts_fct_Departement(morbihan)); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nomObjet.toStdString());
        ts.dialogs.clear();
        // The unique_ptr deletes each dialog at the end of its turn.
        std::unique_ptr<QDialog> d(k.ouvre());
        // The widgets are found by object name because the two dialogs are different classes.
        auto* numero = d->findChild<QLineEdit*>("Text2");
        auto* nom = d->findChild<QLineEdit*>("Text1");
        auto* enregistrer = d->findChild<QPushButton*>("Command1");
        ASSERT_TRUE(numero && nom && enregistrer);
        EXPECT_EQ(d->objectName(), k.nomObjet);
        EXPECT_EQ(d->windowTitle(), k.titre);
        EXPECT_EQ(numero->text(), k.numero);
        EXPECT_TRUE(numero->isReadOnly());
        EXPECT_EQ(enregistrer->text(), "Enregistrer");
        const QStringList avant = k.liste();

        enregistrer->click();
        // An empty name is ignored: no message and no change to the list.
        EXPECT_TRUE(ts.dialogs.messages().isEmpty());
        EXPECT_EQ(k.liste(), avant);

        nom->setText(k.existant);
        enregistrer->click();
        EXPECT_EQ(ts.dialogs.messages(), (QStringList{k.dejaLa, k.echec}));
        // After the refusal the dialog stays open, its result still Rejected.
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_EQ(k.liste(), avant);

        ts.dialogs.clear();
        nom->setText(k.nouveau);
        enter(nom);   // Enter in the name saves
        EXPECT_TRUE(ts.dialogs.messages().isEmpty());
        EXPECT_EQ(d->result(), QDialog::Accepted);
        // noms upper-cases every name, so the new one is expected in capitals before sorting.
        QStringList apres = avant + QStringList{k.nouveau.toUpper()};
        apres.sort();
        EXPECT_EQ(k.liste(), apres);
    }
}

TEST_F(ClubWindows, AFullDiskIsNotBlamedOnTheName)
{
    Form94 d(c6);
    d.Text1->setText(QStringLiteral("Normandie"));
    {
        // The disk limit holds only inside this block, so the later reads of the regions run
        // without it.
        FileSizeLimit plein;
        ts.dialogs.expectCritical();
        ASSERT_TRUE(plein.active());
        d.Command1->click();
    }
    // Only the database error with its number is shown; the dialog's message about the name does
    // not appear.
    EXPECT_EQ(ts.dialogs.messages(), QStringList{QStringLiteral("Erreur n°3026 : Espace disque insuffisant.")});
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // Only Bretagne is stored.
    EXPECT_EQ(c6.Liste_Regions().size(), 1);
}

TEST_F(ClubWindows, NewClubDialog)
{
    Form97 d(c6, vannes);
    EXPECT_EQ(d.windowTitle(), "Nouveau club");
    // The dialog shows 3, the next club number after the two clubs, and starts the licence at
    // INCONNUE.
    EXPECT_EQ(d.Text5->text(), "3");
    EXPECT_EQ(d.Text3->text(), "INCONNUE");
    EXPECT_FALSE(d.Check1->isChecked());
    ASSERT_TRUE(showActive(d));
    d.Text3->clear();
    leave(d.Text3);
    // Leaving the emptied licence box puts INCONNUE back.
    EXPECT_EQ(d.Text3->text(), "INCONNUE");

    // "alpha dojo" in lower case is found as the existing Alpha Dojo.
    d.Text1->setText("alpha dojo");
    d.Text2->setText("AD");
    d.Text4->setText("Mme Tanguy");
    d.Command1->click();
    // Two messages: the duplicate message, which starts with its fixed text and a line break, and
    // then the dialog's error.
    EXPECT_EQ(ts.dialogs.messages().size(), 2);
    EXPECT_TRUE(ts.dialogs.messages().first().startsWith("Le club que vous voulez créer existe déjà :\n"));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Problème à l'enregistrement du nouveau club.");

    ts.dialogs.clear();
    d.Text1->setText("Gamma d'Arradon");
    d.Check1->setChecked(true);
    d.Command1->click();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Every word of the name is capitalised, including the one after the apostrophe: "Gamma
    // d'Arradon" is stored as "Gamma D'Arradon".
    EXPECT_EQ(c6.Cherche_Club(3), (TextRow{"3", "Gamma D'Arradon", "AD", "Mme Tanguy", "1", "1", "INCONNUE", "-1"}));

    Form97 sansDistrict(c6, -1);
    sansDistrict.Command1->click();
    // With district -1 the save only asks for a district.
    EXPECT_EQ(ts.dialogs.lastMessage(), "Vous devez choisir un district");
}

TEST_F(ClubWindows, NewDepartementDialogThroughForm2)
{
    Form2 w(c6);
    ts.dialogs.clear();
    w.NouveauDep->click();
    // Without a chosen region the dialog does not open.
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Vous devez choisir une région"});

    w.ListRegions->setCurrentRow(0);
    ModalWatchdog watch;
    // The watchdog runs this code on the modal Form95, so it is set up before the click that opens
    // it.
    watch.expect(ModalWatchdog::onDialog<Form95>([](Form95* d) {
        EXPECT_EQ(d->windowTitle(), "Nouveau Département");
        // The dialog shows 2, the next département number.
        EXPECT_EQ(d->Text3->text(), "2");
        d->Text1->setText("finistère");
        d->Text2->setText("2B9");
        d->Command1->click();
        EXPECT_EQ(d->Text2->text(), "2B9");   // valid characters; stored as typed, in capitals
    }));
    w.NouveauDep->click();
    // The new département is listed with its name capitalised and sorted before Morbihan.
    EXPECT_EQ(lines(w.ListDeps), (QStringList{"Finistère (2B9)", "Morbihan (56)"}));
}
