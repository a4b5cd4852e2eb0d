/*
 * Implements the competition main window: an MDI area holding the competition screens as child
 * windows, a menu bar whose actions call into Classe6 or into free functions that take the window,
 * and the CompetitionWindow hooks (caption, menu enabling, closing the pages, leaving the pool
 * entry). The constructor builds the pool form on Classe6, registers it in Session, wraps it in
 * the tstimpr view and hands the pool screens to Classe6. The destructor undoes these links in
 * reverse order. The caption doubles as the open-competition flag: it equals Caption exactly when
 * no competition is open, and the close paths test it after calling Fermer.
 */
#include "app/gui/MDIForm1.h"

#include "app/gui/FenetresClubs.h"
#include "app/gui/FenetresJudokas.h"
#include "app/gui/FenetresPoules.h"
#include "app/gui/FenetresReferences.h"
#include "common/EngineErrors.h"
#include "competition/pools/Class9.h"
#include "competition/pools/gui/tstimpr.h"
#include "platform/dialogs/Services.h"
#include "platform/gui/StatusBarSink.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace vako::gui {

const QString MDIForm1::Caption = QStringLiteral("Compétition");

// Session must be built before Classe6, which binds to Session.Classe6; the header declares them
// in that order, and reordering the members would bind the reference to an unconstructed object.
MDIForm1::MDIForm1(Services& services, QWidget* parent)
    : QMainWindow(parent)
    , Session(services, this)
    , Classe6(Session.Classe6)
    , m_services(services)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(Caption);
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea);
    buildMenus();
    // The status line, visible while this window covers the club window.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    showStatusIn(m_services.dialogs, statusBar());
    resize(900, 600);
    // m_poulesForm owns the pool form; Session.Poules_Form is only a raw alias to it, and the
    // destructor clears that alias.
    m_poulesForm = std::make_unique<Class9>(Classe6);
    Session.Poules_Form = m_poulesForm.get();
    // The view is parented to this window but is still deleted explicitly in the destructor,
    // before the members it depends on go.
    m_vuePoules = new tstimpr(*m_poulesForm, m_services.dialogs, this);
    m_ecransPoules = std::make_unique<EcransPoules>(*this);
    Classe6.setPoolScreens(m_ecransPoules.get());
    // The window starts with the competition menus switched off; Active_menus is the same hook the
    // competition code uses to turn them on and off.
    Active_menus(false);
}

MDIForm1::~MDIForm1()
{
    // The child windows go first: they may still reach the working classes.
    const QList<QMdiSubWindow*> children = mdiArea->subWindowList();
    // Deleting each sub-window also deletes the widget it frames, so no child window outlives the
    // destructor body.
    qDeleteAll(children);
    // The view's window before the view it shows.
    delete m_vuePoules;
    // These pointers refer to m_poulesForm, m_ecransPoules and this window, all destroyed after
    // this body, so they are cleared while those objects still exist.
    Session.Poules_Form = nullptr;
    Classe6.setPoolScreens(nullptr);
    Classe6.setWindow(nullptr);
}

void MDIForm1::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Adds one action to the menu and connects it only when a slot is given; a null slot leaves
    // the action inert, as with Résultats.
    auto item = [this](QMenu* menu, const QString& text, void (MDIForm1::*slot)()) {
        QAction* a = menu->addAction(text);
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };

    mnuFichier = bar->addMenu(QStringLiteral("&Fichier"));
    mnuOuvrirCreer = item(mnuFichier, QStringLiteral("&Ouvrir/Créer"), &MDIForm1::mnuOuvrirCreer_Click);
    mnuFermer = item(mnuFichier, QStringLiteral("&Fermer"), &MDIForm1::mnuFermer_Click);
    mnuChangerMotDePasse = item(mnuFichier, QStringLiteral("Changer le mot de passe"), &MDIForm1::mnuChangerMotDePasse_Click);
    mnuQuitter = item(mnuFichier, QStringLiteral("&Quitter"), &MDIForm1::mnuQuitter_Click);

    mnuJudokas = bar->addMenu(QStringLiteral("&Judokas"));
    mnuJudokasNouveau = item(mnuJudokas, QStringLiteral("&Nouveau"), &MDIForm1::mnuJudokasNouveau_Click);
    mnuJudokasImporter = item(mnuJudokas, QStringLiteral("&Importer"), &MDIForm1::mnuJudokasImporter_Click);
    mnuJudokasModifier = item(mnuJudokas, QStringLiteral("&Modifier"), &MDIForm1::mnuJudokasModifier_Click);
    mnuJudokasSupprimer = item(mnuJudokas, QStringLiteral("&Supprimer"), &MDIForm1::mnuJudokasSupprimer_Click);
    mnuValiderPresence = item(mnuJudokas, QStringLiteral("Valider présence"), &MDIForm1::mnuValiderPresence_Click);
    mnuListe = mnuJudokas->addMenu(QStringLiteral("Liste"));
    mnuListeCataParClubs = item(mnuListe, QStringLiteral("D'une catégorie d'âge, par Clubs"), &MDIForm1::mnuListeCataParClubs_Click);
    mnuListeCataParPoids = item(mnuListe, QStringLiteral("D'une catégorie d'âge, par Poids"), &MDIForm1::mnuListeCataParPoids_Click);
    mnuListeParClub = item(mnuListe, QStringLiteral("Par Club"), &MDIForm1::mnuListeParClub_Click);
    mnuResultats = item(mnuJudokas, QStringLiteral("Résultats"), nullptr);
    mnuResultats->setEnabled(false);

    mnuTableaux = bar->addMenu(QStringLiteral("&Tableaux"));
    mnuTableauxNouveau = item(mnuTableaux, QStringLiteral("Nouveau"), &MDIForm1::mnuTableauxNouveau_Click);
    mnuTableauxGestion = item(mnuTableaux, QStringLiteral("Gestion"), &MDIForm1::mnuTableauxGestion_Click);
    mnuTableauxImprimerTout = item(mnuTableaux, QStringLiteral("Imprimer toutes les feuilles"),
                                   &MDIForm1::mnuTableauxImprimerTout_Click);
    mnuTableauxParametres = item(mnuTableaux, QStringLiteral("Paramètres"), &MDIForm1::mnuTableauxParametres_Click);

    mnuClubs = bar->addMenu(QStringLiteral("&Clubs"));
    mnuClubsGestion = item(mnuClubs, QStringLiteral("&Gestion des clubs"), &MDIForm1::mnuClubsGestion_Click);
    mnuClubsScores = item(mnuClubs, QStringLiteral("&Scores"), &MDIForm1::mnuClubsScores_Click);

    mnuCategories = bar->addMenu(QStringLiteral("&Catégories"));
    mnuCategoriesAnnees = item(mnuCategories, QStringLiteral("&Années"), &MDIForm1::mnuCategoriesAnnees_Click);
    mnuCategoriesAge = item(mnuCategories, QStringLiteral("Catégories d'&age"), &MDIForm1::mnuCategoriesAge_Click);
    mnuCategoriesPoids = item(mnuCategories, QStringLiteral("&Poids"), &MDIForm1::mnuCategoriesPoids_Click);

    mnuOutils = bar->addMenu(QStringLiteral("&Outils"));
    mnuRazBaseRegistres = item(mnuOutils, QStringLiteral("Raz base de registres"), &MDIForm1::mnuRazBaseRegistres_Click);
    mnuSupprimerTousLesSportifs = item(mnuOutils, QStringLiteral("Supprimer tous les sportifs"), &MDIForm1::mnuSupprimerTousLesSportifs_Click);
    mnuSupprimerToutesLesPoules = item(mnuOutils, QStringLiteral("Supprimer toutes les poules"), &MDIForm1::mnuSupprimerToutesLesPoules_Click);
}

// ---- CompetitionWindow -----------------------------------------------------------

void MDIForm1::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

QString MDIForm1::caption() const
{
    return windowTitle();
}

// Only the Judokas, Clubs, Catégories and Tableaux menus as a whole and three single items follow
// the flag; Ouvrir/Créer, Fermer, Quitter and Raz base de registres stay enabled at all times.
void MDIForm1::Active_menus(bool enabled)
{
    mnuJudokas->menuAction()->setEnabled(enabled);
    mnuClubs->menuAction()->setEnabled(enabled);
    mnuCategories->menuAction()->setEnabled(enabled);
    mnuTableaux->menuAction()->setEnabled(enabled);
    mnuChangerMotDePasse->setEnabled(enabled);
    mnuSupprimerToutesLesPoules->setEnabled(enabled);
    mnuSupprimerTousLesSportifs->setEnabled(enabled);
}

void MDIForm1::Ferme_pages()
{
    // Every child window works on the competition just closed, and so does
    // the pool view (its ranks were settled before the file closed).
    mdiArea->closeAllSubWindows();
    m_poulesForm->Oublie_Saisie();
    m_vuePoules->fermeVue();
}

bool MDIForm1::Quitte_Saisies()
{
    bool quitte = true;
    // If the lambda does not run to the end, quitte keeps its initial true and the caller goes on
    // as if the entry had been left.
    sansErreurMoteur(m_services.dialogs, [&] { quitte = m_poulesForm->Quitte_Saisie(); });
    return quitte;
}

// ---- Child windows ---------------------------------------------------------------

QMdiSubWindow* MDIForm1::showChild(QWidget* window)
{
    // Both the window and its frame delete themselves on close, so a closed child window leaves
    // nothing behind in the MDI area.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = mdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A window that closes itself ("Fin", "Quitter") takes its frame along.
    // Queued: the frame may itself be on its way out when its window goes.
    connect(window, &QObject::destroyed, sub, &QMdiSubWindow::close, Qt::QueuedConnection);
    window->show();
    sub->show();
    mdiArea->setActiveSubWindow(sub);
    return sub;
}

QWidget* MDIForm1::bringChildForward(const QMetaObject& type)
{
    // QMetaObject::cast also matches subclasses of type; the first match in the area's list is the
    // one brought forward.
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (type.cast(sub->widget())) {
            mdiArea->setActiveSubWindow(sub);
            return sub->widget();
        }
    return nullptr;
}

int MDIForm1::runModal(QDialog& dialog)
{
    // setParent with a widget resets the window flags, so Qt::Dialog is added back to keep the
    // dialog a separate top-level window instead of a widget embedded in this one.
    if (!dialog.parentWidget())
        dialog.setParent(this, dialog.windowFlags() | Qt::Dialog);
    // Returns exec's result, i.e. the code the dialog finished with.
    return dialog.exec();
}

// ---- Closing ---------------------------------------------------------------------

void MDIForm1::Fermer_Fin_Programme()
{
    // m_ending makes closeEvent skip the interactive close of the competition; it is reset after
    // close() so a later ordinary close asks again.
    m_ending = true;
    // The program ends in any case: the ranks typed are saved or dropped.
    if (Classe6.isOpen())
        sansErreurMoteur(m_services.dialogs, [&] { m_poulesForm->Quitte_Saisie(false); });
    // Ferme_Base runs whether or not a competition is open.
    Classe6.Ferme_Base();
    close();
    m_ending = false;
}

// Closing the window closes the competition first; the window stays when
// the user keeps the competition open.
void MDIForm1::closeEvent(QCloseEvent* event)
{
    // Fermer can leave the competition open when the user declines; the caption, which goes back
    // to Caption only once the file is closed, tells which happened, and ignoring the event keeps
    // the window on screen.
    if (!m_ending && Classe6.isOpen()) {
        Classe6.Fermer();
        if (caption() != Caption) {
            event->ignore();
            return;
        }
    }
    // Reached when nothing is open or the close went through: the child windows and the pool view
    // go before the window itself closes.
    mdiArea->closeAllSubWindows();
    m_vuePoules->fermeVue();
    QMainWindow::closeEvent(event);
}

// ---- "&Fichier" ------------------------------------------------------------------

void MDIForm1::mnuOuvrirCreer_Click()
{
    Classe6.Ouvrir_Creer();
}

void MDIForm1::Ouvrir_Fichier(const QString& chemin)
{
    // A non-empty Opened_comp means a competition is open. The paths are compared as files rather
    // than as strings, so the same file given twice changes nothing, while a different file goes
    // through Ouvrir_Creer, which only reports the refusal.
    if (!Classe6.Opened_comp.isEmpty()) {
        // One competition at a time: with a competition open, "&Ouvrir/Créer"
        // only says so.
        if (QFileInfo(Classe6.Opened_comp) != QFileInfo(chemin))
            Classe6.Ouvrir_Creer();
        return;
    }
    Classe6.fichier = chemin;
    Classe6.opendb_compet(chemin);
}

void MDIForm1::mnuFermer_Click()
{
    Classe6.Fermer();
}

void MDIForm1::mnuChangerMotDePasse_Click()
{
    changeMotDePasse(*this);
}

// Closes the competition, then the window once the caption shows that no
// competition is open.
void MDIForm1::mnuQuitter_Click()
{
    Classe6.Fermer();
    // The caption still showing a competition name means the user kept it open, so the window
    // stays.
    if (caption() == Caption)
        close();
}

// ---- "&Judokas" ------------------------------------------------------------------

void MDIForm1::mnuJudokasNouveau_Click()
{
    // BusyCursor holds the wait cursor until this slot returns, while the judoka window is being
    // built.
    BusyCursor hourglass(m_services.dialogs);
    ouvreNouveauJudoka(*this);
}

void MDIForm1::mnuJudokasImporter_Click()
{
    ouvreImporterJudokas(*this);
}

void MDIForm1::mnuJudokasModifier_Click()
{
    ouvreModifierJudoka(*this);
}

void MDIForm1::mnuJudokasSupprimer_Click()
{
    ouvreSupprimerJudoka(*this);
}

void MDIForm1::mnuValiderPresence_Click()
{
    ouvreValiderPresence(*this);
}

void MDIForm1::mnuListeCataParClubs_Click()
{
    ouvreListeCataParClubs(*this);
}

void MDIForm1::mnuListeCataParPoids_Click()
{
    ouvreListeCataParPoids(*this);
}

void MDIForm1::mnuListeParClub_Click()
{
    ouvreListeParClub(*this);
}

// ---- "&Tableaux" -----------------------------------------------------------------

void MDIForm1::mnuTableauxNouveau_Click()
{
    ouvreNouvellePoule(*this);
}

void MDIForm1::mnuTableauxGestion_Click()
{
    ouvreGestionTableaux(*this);
}

void MDIForm1::mnuTableauxImprimerTout_Click()
{
    imprimeToutesLesFeuilles(*this);
}

void MDIForm1::mnuTableauxParametres_Click()
{
    ouvreParametresPoules(*this);
}

// ---- "&Clubs" --------------------------------------------------------------------

void MDIForm1::mnuClubsGestion_Click()
{
    ouvreGestionClubs(*this);
}

void MDIForm1::mnuClubsScores_Click()
{
    ouvreScores(*this);
}

// ---- "&Catégories" ---------------------------------------------------------------

void MDIForm1::mnuCategoriesAnnees_Click()
{
    ouvreAnnees(*this);
}

void MDIForm1::mnuCategoriesAge_Click()
{
    ouvreCategoriesAge(*this);
}

void MDIForm1::mnuCategoriesPoids_Click()
{
    ouvreCategoriesPoids(*this);
}

// ---- "&Outils" -------------------------------------------------------------------

void MDIForm1::mnuRazBaseRegistres_Click()
{
    razBaseRegistres(*this);
}

void MDIForm1::mnuSupprimerTousLesSportifs_Click()
{
    // The two bulk deletions are handled by Classe6 itself, with no window of their own.
    Classe6.Menu_Supprimer_Tous_Les_Sportifs();
}

void MDIForm1::mnuSupprimerToutesLesPoules_Click()
{
    Classe6.Menu_Supprimer_Toutes_Les_Poules();
}

} // namespace vako::gui
