// The weigh-in and list windows driven headless: Form65 and its presence
// validation through Form17, Form27, Form34, Form39, the picker Form33 (also
// from "Liste..." of Form17) and Form108.
#include "../../ListeOuverte.h"
#include "../ListsFixture.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include "competition/entries/gui/CadreCategorie.h"
#include "competition/entries/gui/CadreModeRecherche.h"
#include "competition/entries/gui/Form108.h"
#include "competition/entries/gui/Form17.h"
#include "competition/entries/gui/Form27.h"
#include "competition/entries/gui/Form33.h"
#include "competition/entries/gui/Form34.h"
#include "competition/entries/gui/Form39.h"
#include "competition/entries/gui/Form65.h"
#include "competition/entries/gui/JudokaFiche.h"
#include "competition/entries/gui/ListeJudokas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Chooses the line of that text in the category box, as a user would.
void choisitCategorie(CadreCategorie* cadre, const QString& texte)
{
    // A failed ASSERT here only returns from this helper; the calling test goes on.
    const int i = cadre->cboCata->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    cadre->cboCata->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, and the windows fill their list on activated, so it
    // is emitted here.
    emit cadre->cboCata->activated(i);
}

// A double click on line `row`: the item views take it only after a press
// on the same line.
void doubleClic(QListWidget* list, int row)
{
    // The centre of the row's rectangle, in viewport coordinates, where the mouse events are sent.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Texts of the selected lines, in list order.
QStringList choisies(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            out << list->item(i)->text();
    return out;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct ListWindows : ListsTest {
    // The last argument is presence: 3 (AUBRY) and 6 (DUPONT) are present. Club 1 is Judo Club
    // Vannes and club 2 Dojo Cherbourg, as the list headers below show.
    void SetUp() override
    {
        ListsTest::SetUp();
        judoka(1, QStringLiteral("MARTIN"), QStringLiteral("Paul"), 1, 29, false);
        judoka(2, QStringLiteral("BRUN"), QStringLiteral("Théo"), 2, 36, false);
        judoka(3, QStringLiteral("AUBRY"), QStringLiteral("Noé"), 2, 33, true);
        judoka(4, QStringLiteral("CARON"), QStringLiteral("Léo"), 2, 38, false);
        judoka(5, QStringLiteral("DURAND"), QStringLiteral("Eve"), 1, 30, false);
        judoka(6, QStringLiteral("DUPONT"), QStringLiteral("Marc"), 1, 31, true);
    }
};

} // namespace

// Validating a judoka: he leaves the list, the count goes down by one and
// the line that followed him is selected.
TEST_F(ListWindows, Form65AfterAValidation)
{
    // One case per row: the row double-clicked, the lines expected after validation and the row
    // selected after.
    struct Case {
        int ligne;               // line double-clicked
        QStringList apres;       // lines after the validation
        int choisie;             // line selected after
    };
    const QStringList avant{"  --  Dojo Cherbourg  --", "BRUN Théo -38Kg Jaune #INCONNUE#",
                            "CARON Léo -38Kg Jaune #INCONNUE#", "  --  Judo Club Vannes  --",
                            "DURAND Eve -30Kg Jaune #INCONNUE#", "MARTIN Paul -30Kg Jaune #INCONNUE#"};
    // Validating row 1 (BRUN) leaves CARON on row 1, which is selected. Validating row 4 (DURAND)
    // leaves MARTIN on row 4. Row 5 is last, so the selection is -1.
    const Case cases[] = {
        {1, {"  --  Dojo Cherbourg  --", "CARON Léo -38Kg Jaune #INCONNUE#", "  --  Judo Club Vannes  --",
             "DURAND Eve -30Kg Jaune #INCONNUE#", "MARTIN Paul -30Kg Jaune #INCONNUE#"},
         1},
        {4, {"  --  Dojo Cherbourg  --", "BRUN Théo -38Kg Jaune #INCONNUE#", "CARON Léo -38Kg Jaune #INCONNUE#",
             "  --  Judo Club Vannes  --", "MARTIN Paul -30Kg Jaune #INCONNUE#"},
         4},
        // The last line: nothing follows, nothing is selected.
        {5, {"  --  Dojo Cherbourg  --", "BRUN Théo -38Kg Jaune #INCONNUE#", "CARON Léo -38Kg Jaune #INCONNUE#",
             "  --  Judo Club Vannes  --", "DURAND Eve -30Kg Jaune #INCONNUE#"},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ligne);
        // Sets every judoka but 3 and 6 absent again, undoing the previous case's validation.
        db().execute(QStringLiteral("UPDATE Judokas SET J_present = ? WHERE J_ID <> 3 AND J_ID <> 6"), {false});
        Form65 w(c6);
        ASSERT_TRUE(showActive(w));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Valider la présence des judokas"));
        QList<bool> presence;
        // Records each presenceEnCours emission: true when the validation window opens, false when
        // it goes.
        QObject::connect(&w, &Form65::presenceEnCours, [&](bool on) { presence << on; });
        choisitCategorie(w.cadre, QStringLiteral("Benjamins"));
        ASSERT_EQ(lines(w.lstJudokas), avant);
        // Four absent judokas; header lines are not counted.
        EXPECT_EQ(w.lblNombre->text(), QStringLiteral("4"));

        doubleClic(w.lstJudokas, c.ligne);
        Form17* f = w.fenetrePresence;
        ASSERT_NE(f, nullptr);
        // Lst_Index keeps the row being validated; after the save it decides which line is removed
        // and which is selected.
        EXPECT_EQ(w.Lst_Index, c.ligne);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("-- Valider présence --"));
        EXPECT_EQ(f->cmdEnregistrer->text(), QStringLiteral("Valider"));
        EXPECT_TRUE(f->cmdListe->isHidden());
        EXPECT_TRUE(f->cmdOK->isHidden());
        EXPECT_FALSE(f->txtNumero->isEnabled());
        EXPECT_TRUE(f->fiche->chkPresent->isChecked());
        // numero(row) is the judoka number of that line; it fills the disabled number box.
        EXPECT_EQ(f->txtNumero->text(), QString::number(w.lstJudokas->numero(c.ligne)));
        EXPECT_EQ(presence, QList<bool>{true});

        f->cmdEnregistrer->click();
        EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.lastMessage().toStdString();
        settle();
        // fenetrePresence becomes null once settle has deleted the closed window.
        EXPECT_FALSE(w.fenetrePresence);
        EXPECT_EQ(presence, (QList<bool>{true, false}));
        EXPECT_EQ(lines(w.lstJudokas), c.apres);
        EXPECT_EQ(w.lblNombre->text(), QStringLiteral("3"));
        EXPECT_EQ(w.lstJudokas->currentRow(), c.choisie);
    }
}

TEST_F(ListWindows, Form65TypingOrSexEmptiesAndPrinting)
{
    Form65 w(c6);
    ASSERT_TRUE(showActive(w));
    // Header lines and a double click before any choice do nothing.
    choisitCategorie(w.cadre, QStringLiteral("Benjamins"));
    // Row 0 is a club header, so the double click opens no window.
    doubleClic(w.lstJudokas, 0);
    EXPECT_FALSE(w.fenetrePresence);

    // imprimante() supplies a test printer whose output can be searched for text.
    auto p = imprimante();
    w.cmdImprimer->click();
    ASSERT_TRUE(p->ended());
    EXPECT_NE(p->findText(QStringLiteral("BRUN")), nullptr);
    // AUBRY is present, so he is not on the printed list.
    EXPECT_EQ(p->findText(QStringLiteral("AUBRY")), nullptr);   // present: not on the list

    focus(w.cadre->cboCata);
    // Text matching no category in the editable box empties the list.
    type(w.cadre->cboCata->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(w.lstJudokas->count(), 0);
    w.cmdImprimer->click();   // no category: nothing
    choisitCategorie(w.cadre, QStringLiteral("Benjamins"));
    EXPECT_GT(w.lstJudokas->count(), 0);
    w.cadre->optFeminin->click();
    EXPECT_EQ(w.lstJudokas->count(), 0);
    // The girls option refills the category box with the feminine names.
    EXPECT_EQ(comboTexts(w.cadre->cboCata), (QStringList{"Benjamines", "Minimes", "Poussines"}));

    // Every judoka present: the message, without icon.
    db().execute(QStringLiteral("UPDATE Judokas SET J_present = ?"), {true});
    // With everyone present the list is empty. Printing then shows one message, with no icon,
    // instead of printing.
    w.cadre->optMasculin->click();
    choisitCategorie(w.cadre, QStringLiteral("Benjamins"));
    EXPECT_EQ(w.lstJudokas->count(), 0);
    ts.dialogs.clear();
    w.cmdImprimer->click();
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_EQ(ts.dialogs.shown().at(0).text, QStringLiteral("Tous les judokas sont présents, pas de liste à imprimer"));
    EXPECT_EQ(ts.dialogs.shown().at(0).icon, MsgIcon::None);
}

// The age category box of every list window takes a choice made in its
// open list, with the mouse or with the arrows and Enter: the judokas of
// that category are listed.
TEST_F(ListWindows, AgeCategoryChosenInTheOpenList)
{
    // Each entry builds one list window and hands back its category frame and list through the
    // reference parameters.
    struct Fenetre {
        const char* nom;
        std::function<std::unique_ptr<QWidget>(CadreCategorie*&, ListeJudokas*&)> ouvre;
    };
    const QList<Fenetre> fenetres{
        {"Form65", [this](CadreCategorie*& c, ListeJudokas*& l) {
             auto w = std::make_unique<Form65>(c6);
             c = w->cadre;
             l = w->lstJudokas;
             // The window goes into a QWidget unique_ptr, so each loop iteration owns its window
             // and destroys it at the end.
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"Form27", [this](CadreCategorie*& c, ListeJudokas*& l) {
             auto w = std::make_unique<Form27>(c6);
             c = w->cadre;
             l = w->lstJudokas;
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"Form34", [this](CadreCategorie*& c, ListeJudokas*& l) {
             auto w = std::make_unique<Form34>(c6);
             c = w->cadre;
             l = w->lstJudokas;
             return std::unique_ptr<QWidget>(std::move(w));
         }},
    };
    for (const Fenetre& f : fenetres) {
        SCOPED_TRACE(f.nom);
        CadreCategorie* cadre = nullptr;
        ListeJudokas* liste = nullptr;
        const std::unique_ptr<QWidget> w = f.ouvre(cadre, liste);
        ASSERT_TRUE(showActive(*w));
        // choisitALaSouris and choisitAuClavier report whether the choice could be made in the
        // open popup; if not, this window's checks stop.
        ASSERT_TRUE(choisitALaSouris(cadre->cboCata, QStringLiteral("Benjamins")));
        EXPECT_EQ(cadre->cboCata->currentText(), QStringLiteral("Benjamins"));
        // cata() is the category id: 1 for Benjamins, 2 for Minimes.
        EXPECT_EQ(cadre->cata(), 1);
        EXPECT_GT(liste->count(), 0);
        ASSERT_TRUE(choisitAuClavier(cadre->cboCata, QStringLiteral("Minimes")));
        EXPECT_EQ(cadre->cboCata->currentText(), QStringLiteral("Minimes"));
        EXPECT_EQ(cadre->cata(), 2);
        // No fixture judoka is a Minime, so the list empties.
        EXPECT_EQ(liste->count(), 0);
        ASSERT_TRUE(choisitAuClavier(cadre->cboCata, QStringLiteral("Benjamins")));
        EXPECT_GT(liste->count(), 0);
    }
}

TEST_F(ListWindows, Form27ListsEveryoneAndPrints)
{
    Form27 w(c6);
    ASSERT_TRUE(showActive(w));
    choisitCategorie(w.cadre, QStringLiteral("Benjamins"));
    // Form27 starts with an empty line, then the club header, then AUBRY first.
    EXPECT_EQ(lines(w.lstJudokas).mid(0, 3), (QStringList{"", "  --  Dojo Cherbourg  --",
                                                           "AUBRY Noé -(3)-  -34Kg  Jaune #INCONNUE#"}));
    // All six judokas are counted, present or not.
    EXPECT_EQ(w.lblNombre->text(), QStringLiteral("6"));
    auto p = imprimante();
    w.cmdImprimer->click();
    ASSERT_TRUE(p->ended());
    EXPECT_NE(p->findText(QStringLiteral("AUBRY")), nullptr);
    EXPECT_NE(p->findText(QStringLiteral("BENJAMINS")), nullptr);

    // A right click on a judoka line shows his information; on a header, nothing.
    ts.dialogs.clear();
    // The context-menu signal is emitted at a row's centre. Row 1 is a header and shows nothing.
    // Row 2 is AUBRY, number 3, whose details appear.
    emit w.lstJudokas->customContextMenuRequested(w.lstJudokas->visualItemRect(w.lstJudokas->item(1)).center());
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    emit w.lstJudokas->customContextMenuRequested(w.lstJudokas->visualItemRect(w.lstJudokas->item(2)).center());
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_EQ(ts.dialogs.shown().at(0).title, QStringLiteral("Infos Judoka"));
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith(QStringLiteral("Numéro : 3\nNom : AUBRY")));

    // The category box is filled again when it gets the focus.
    db().execute(QStringLiteral("INSERT INTO Cata (CA_ID, CA_Nom, CA_Nom_M, CA_Nom_F, CA_Tps_M, CA_Tps_F) "
                                "VALUES (4, 'Cadet', 'Cadets', 'Cadettes', -1, -1)"));
    EXPECT_FALSE(comboTexts(w.cadre->cboCata).contains(QStringLiteral("Cadets")));
    // Focus goes elsewhere first, so focusing the box is a real focus change that triggers the
    // refill.
    w.cmdImprimer->setFocus();
    focus(w.cadre->cboCata);
    EXPECT_TRUE(comboTexts(w.cadre->cboCata).contains(QStringLiteral("Cadets")));
    // The current choice survives the refill.
    EXPECT_EQ(w.cadre->cboCata->currentText(), QStringLiteral("Benjamins"));
}

// Unticked: present judokas only; ticked: the absent ones too, unselected.
TEST_F(ListWindows, Form34TickedAndUnticked)
{
    // Unticked, only the present judokas show, grouped by weight, then club, each weight closed by
    // a count line. The present lines come selected.
    Form34 w(c6);
    ASSERT_TRUE(showActive(w));
    EXPECT_FALSE(w.chkTous->isChecked());
    EXPECT_TRUE(w.cmdChercher->isHidden());
    choisitCategorie(w.cadre, QStringLiteral("Benjamins"));
    EXPECT_EQ(lines(w.lstJudokas), (QStringList{"", " >>> -34Kg <<<", "  --  Dojo Cherbourg  --",
                                                "AUBRY Noé -34Kg Jaune #INCONNUE#", "  --  Judo Club Vannes  --",
                                                "DUPONT Marc -34Kg Jaune #INCONNUE#", "  (2 judokas)"}));
    EXPECT_EQ(choisies(w.lstJudokas), (QStringList{"AUBRY Noé -34Kg Jaune #INCONNUE#", "DUPONT Marc -34Kg Jaune #INCONNUE#"}));
    EXPECT_EQ(w.lblNombre->text(), QStringLiteral("2"));

    // Ticked, all six show, in three weight groups of two. The present ones stay selected and the
    // absent ones are not.
    w.chkTous->click();
    const QStringList l = lines(w.lstJudokas);
    EXPECT_EQ(w.lblNombre->text(), QStringLiteral("6"));
    EXPECT_EQ(l.count(QStringLiteral("  (2 judokas)")), 3);
    // Two lines after the -38Kg header: first the club header, then BRUN.
    EXPECT_EQ(l.at(l.indexOf(QStringLiteral(" >>> -38Kg <<<")) + 2), QStringLiteral("BRUN Théo -38Kg Jaune #INCONNUE#"));
    EXPECT_EQ(choisies(w.lstJudokas), (QStringList{"AUBRY Noé -34Kg Jaune #INCONNUE#", "DUPONT Marc -34Kg Jaune #INCONNUE#"}));

    auto p = imprimante();
    w.cmdImprimer->click();
    ASSERT_TRUE(p->ended());
    EXPECT_NE(p->findText(QStringLiteral("  (2 judokas)"), 2), nullptr);
}

TEST_F(ListWindows, Form39ByRegionAndPrint)
{
    Form39 w(c6);
    ASSERT_TRUE(showActive(w));
    // Empty list: "Imprimer" does nothing (no printer asked).
    w.cmdImprimer->click();
    EXPECT_TRUE(w.cadre->cboClub->isEnabled());
    EXPECT_FALSE(w.cadre->cboRegion->isEnabled());
    // The region option enables the region box and disables the club box; the club option does the
    // reverse.
    w.cadre->optRegion->click();
    EXPECT_TRUE(w.cadre->cboRegion->isEnabled());
    EXPECT_FALSE(w.cadre->cboClub->isEnabled());
    const int i = w.cadre->cboRegion->findText(QStringLiteral("NORMANDIE"));
    w.cadre->cboRegion->setCurrentIndex(i);
    // NORMANDIE brings Dojo Cherbourg's three judokas, AUBRY, BRUN and CARON.
    emit w.cadre->cboRegion->activated(i);
    EXPECT_EQ(lines(w.lstJudokas).first(), QStringLiteral("  --  Dojo Cherbourg  --"));
    EXPECT_EQ(w.lblNombre->text(), QStringLiteral("3"));
    // A double click on a judoka line has no effect in this window.
    doubleClic(w.lstJudokas, 1);   // nothing

    auto p = imprimante();
    w.cmdImprimer->click();
    ASSERT_TRUE(p->ended());
    EXPECT_NE(p->findText(QStringLiteral("LISTE DES JUDOKAS PAR CLUB")), nullptr);
    EXPECT_NE(p->findText(QStringLiteral("Benjamins")), nullptr);   // the age category column

    // "Tous" lists every club's judokas, six in all.
    w.cadre->optTous->click();
    EXPECT_EQ(w.lblNombre->text(), QStringLiteral("6"));
}

TEST_F(ListWindows, Form33NameSearchAndChoice)
{
    // The constructor resets ID_Judoka to -1, so an earlier value is not taken as a choice.
    c6.ID_Judoka = 4;
    Form33 picker(c6);
    EXPECT_EQ(c6.ID_Judoka, -1);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Liste des judokas"));
    EXPECT_EQ(picker.lstJudokas->toolTip(), QStringLiteral("Double clic sur le judoka à séléctionner"));
    EXPECT_TRUE(picker.chkAuto->isChecked());
    ASSERT_TRUE(showActive(picker));
    // chkAuto is ticked, so typing alone refreshes the list; no button is clicked.
    type(picker.txtNom, QStringLiteral("dur"));
    const QStringList l = lines(picker.lstJudokas);
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l.at(0), QStringLiteral("         DURAND Eve, #INCONNUE# - Garçon --> Judo Club Vannes"));
    EXPECT_EQ(l.at(1), QStringLiteral("         DUPONT Marc, #INCONNUE# - Garçon --> Judo Club Vannes"));
    // Row 1 is DUPONT, number 6. The double click stores that number in c6.ID_Judoka and accepts
    // the dialog.
    doubleClic(picker.lstJudokas, 1);
    EXPECT_EQ(c6.ID_Judoka, 6);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}

// "Liste..." of Form17: the picker, modal; the judoka chosen is shown.
TEST_F(ListWindows, Form17ListOpensThePicker)
{
    // Liste... opens Form33 modally. The watchdog acts on it when it appears, so the blocking call
    // returns.
    ModalWatchdog watchdog;
    Form17 f(c6);
    ASSERT_TRUE(showActive(f));
    watchdog.expect(ModalWatchdog::onDialog<Form33>([](Form33* d) {
        d->cadre->optTous->click();
        ASSERT_GT(d->lstJudokas->count(), 1);
        d->choisit(1);
    }));
    f.cmdListe->click();
    EXPECT_EQ(f.txtNumero->text(), QStringLiteral("3"));
    EXPECT_EQ(f.fiche->txtNom->text(), QStringLiteral("AUBRY"));

    // Closed without a choice: nothing changes.
    watchdog.expect(ModalWatchdog::onDialog<Form33>([](Form33* d) { d->reject(); }));
    f.cmdListe->click();
    EXPECT_EQ(f.txtNumero->text(), QStringLiteral("3"));
}

TEST_F(ListWindows, Form108WithAndWithoutPool)
{
    Form17 f(c6);
    ASSERT_TRUE(showActive(f));
    EXPECT_TRUE(f.cmdTableau->isEnabled());
    f.txtNumero->setText(QStringLiteral("2"));
    // Loads judoka 2 before the pools window is asked for.
    f.OK_Click();
    f.cmdTableau->click();
    // Form108 may come up as a child of Form17 or as a top-level window, so both are searched.
    auto* w = f.findChild<Form108*>();
    Form108* fenetre = w;
    if (!fenetre)
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<Form108*>(top))
                fenetre = t;
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Tableau(x) du judoka"));
    EXPECT_EQ(fenetre->lblNom->text(), QStringLiteral("BRUN"));
    EXPECT_EQ(fenetre->lblPrenom->text(), QStringLiteral("Théo"));
    EXPECT_EQ(fenetre->lblNumero->text(), QStringLiteral("2"));
    // For a judoka in no table, one message line shows and "Modifier" is disabled.
    EXPECT_EQ(lines(fenetre->lstTableaux), QStringList{"Le judoka n'est inscrit dans aucun tableau"});
    EXPECT_FALSE(fenetre->cmdModifier->isEnabled());
    doubleClic(fenetre->lstTableaux, 0);   // nothing
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    fenetre->close();

    // Fixture helpers put judoka 2 into pool 2 (of 4) of table 1, as the line checked below shows.
    tableau(1, 1, false, 3);
    poule(2, 1, 4);
    membre(1, 2, 2);
    // Built unshown, with ID_Judoka set and Form_Load called by hand.
    Form108 avec(c6);
    avec.ID_Judoka = 2;
    avec.Form_Load();
    EXPECT_EQ(lines(avec.lstTableaux), QStringList{"Tableau 1 -Poule de 4 n°- 2 : Benjamins -38Kg"});
    // Each line carries its table number and pool number.
    EXPECT_EQ(avec.lstTableaux->numero(0), 1);
    EXPECT_EQ(avec.lstTableaux->poule(0), 2);
    // Runs the deferred deletion of the window closed above before the test ends.
    settle();
}
