/*
 * Builds the club main window: a menu bar whose items either call a slot or stand disabled, and a
 * central picture overlaid with clickable hot-spots that call the same slots as the menus.
 * Hot-spot rectangles are given in twips and are rescaled to pixels whenever the central widget is
 * resized, which this window catches through its own event filter. Most club slots first call
 * Ouvre_Bases_Club, which runs the replaceable opener, and build their window only when it
 * succeeds. Quitting and closing both end in endProgram, which runs once, closes any competition
 * window and quits the application.
 */
#include "app/gui/Form4.h"

#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "app/gui/ClickableLabel.h"
#include "app/gui/MDIForm1.h"
#include "app/gui/Pictures.h"
#include "app/gui/frmAbout.h"
#include "club/backup/Class5.h"
#include "common/EngineErrors.h"
#include "club/backup/ParametresPerso.h"
#include "club/backup/gui/Form25.h"
#include "club/backup/gui/Form93.h"
#include "club/backup/gui/Form30.h"
#include "club/db/BaseClub.h"
#include "club/db/Class3.h"
#include "club/db/MotDePasseClub.h"
#include "club/courses/gui/Form106.h"
#include "club/courses/gui/Form26.h"
#include "club/meets/gui/Form41.h"
#include "club/meets/gui/Form43.h"
#include "club/members/gui/Form29.h"
#include "club/members/gui/Form28.h"
#include "club/members/gui/Form87.h"
#include "club/members/gui/Form88.h"
#include "club/reports/gui/Form35.h"
#include "club/reports/gui/Form90.h"
#include "club/reports/gui/Form91.h"
#include "club/reports/gui/Form92.h"
#include "platform/dialogs/Services.h"
#include "platform/gui/StatusBarSink.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace vako::gui {

const QString Form4::Caption = QStringLiteral("VAKO.EXE");

namespace {

// A hot-spot: its control, tooltip, the menu item it stands for and its
// rectangle on the 6615 x 3855 twips background.
struct HotSpot {
    // Pointer to the Form4 field that receives this spot's label; buildPicture writes through it
    // and Form_Resize reads back through it, so the field stays null until buildPicture runs.
    ClickableLabel* Form4::*control;
    const char* name;
    const char* tooltip;
    // Slot connected to the spot's clicked signal, so a hot-spot does exactly what its menu item
    // does.
    void (Form4::*action)();
    // Rectangle in twips on the FondLargeur x FondHauteur background, turned into pixels by scaled
    // on every resize.
    int left, top, width, height;
};

const HotSpot kHotSpots[] = {
    {&Form4::Image2, "Image2", "Compétition", &Form4::mnuCompetition_Click, 5040, 960, 735, 1455},
    {&Form4::Image4, "Image4", "Compétition", &Form4::mnuCompetition_Click, 5760, 1920, 855, 495},
    {&Form4::Image3, "Image3", "Fiches individuelles", &Form4::mnuFichesIndividuelles_Click, 1800, 720, 855, 1215},
    {&Form4::Image5, "Image5", "Feuille d'engagement", &Form4::mnuFeuilleInvitation_Click, 0, 2400, 2415, 1215},
    {&Form4::Image6, "Image6", "Cours", &Form4::mnuCours_Click, 120, 120, 1455, 2175},
    {&Form4::Image7, "Image7", "Liste de judokas pour compétition", &Form4::mnuListeEngagement_Click, 2880, 600, 2055, 2775},
    {&Form4::Image8, "Image8", "Liste des clubs", &Form4::mnuClubs_Click, 5880, 960, 735, 975},
};

// The older multi-club extension: its menus stand as they are, disabled:
// what they open lives on the flat files of the older programs, which this
// program does not read.
struct MenuEntry {
    const char* text;
    // Empty means a plain action; otherwise the entry becomes a submenu built from this list in
    // turn.
    QList<MenuEntry> items;  // empty: a plain item
};

// Built once, on the first call, as a function-local static, and returned by reference.
const QList<MenuEntry>& extentionMenu()
{
    static const QList<MenuEntry> menu = {
        {"Judokas", {{"Fiches", {}}, {"Nouveau", {}}, {"Listes", {}}}},
        {"outils", {{"Compter les fiches", {}}, {"Raz des demandes de résultats", {}},
                    {"Raz des résultats de l'année", {}}}},
        {"Resultats", {{"Resultats en mémoire", {}}, {"Importer une disquette", {}}}},
        {"Clubs", {{"Fiches", {}}, {"Nouveau", {}}}},
        {"Compétition2",
         {{"Disquette Compétition", {{"Compétition officielle", {}}, {"Compétition Amicale", {}}}},
          {"Paramètres", {{"Catégorie D'age", {}}, {"Catégories de poids", {}}, {"Temps de combats", {}}}},
          {"Lire une disquette compétition", {}}}},
        {"Sauvegarde", {}},
    };
    return menu;
}

// Leaves become disabled actions, while entries with children become submenus that stay enabled,
// so they still open to show their greyed items. For example "Compétition2" gives a submenu whose
// "Disquette Compétition" is itself a submenu of two disabled actions, and "Sauvegarde", having no
// items, is one disabled action.
void addDisabledEntries(QMenu* menu, const QList<MenuEntry>& entries)
{
    for (const MenuEntry& e : entries) {
        if (e.items.isEmpty())
            menu->addAction(QString::fromUtf8(e.text))->setEnabled(false);
        else
            addDisabledEntries(menu->addMenu(QString::fromUtf8(e.text)), e.items);
    }
}

// Maps a twips coordinate to pixels in proportion to the displayed size, rounding to nearest: in a
// central area 900 pixels wide, Image2's left edge of 5040 twips gives 5040 × 900 / 6615 ≈ 685.7,
// so 686. twipsTotal is only ever FondLargeur or FondHauteur, never zero.
int scaled(int twips, int pixels, int twipsTotal)
{
    return int(std::lround(double(twips) * pixels / twipsTotal));
}

} // namespace

Form4::Form4(Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(Caption);
    // Before each club window: the club database, then the categories file.
    m_clubOpener = [this](bool avecCategories) { return Ouvre_BDD(m_services, avecCategories); };
    buildMenus();
    buildPicture();
    // statusBar creates the bar on its first call. StatusBar1 is set only after buildPicture,
    // which is why Form_Resize tests it for null before reading its height.
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Hands the bar to m_services.dialogs, the same dialogs every club window below receives.
    showStatusIn(m_services.dialogs, StatusBar1);
    resize(900, 600);
}

Form4::~Form4() = default;

void Form4::buildMenus()
{
    QMenuBar* bar = menuBar();
    // An item without a slot opens something this program does not have
    // (the older flat-file programs, a reading never written): it stands in
    // its menu, disabled.
    auto item = [this](QMenu* menu, const QString& text, void (Form4::*slot)()) {
        QAction* a = menu->addAction(text);
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        else
            a->setEnabled(false);
        // Returned so each caller can keep the action in its mnu field, whether it is wired or
        // disabled.
        return a;
    };

    mnuFichier = bar->addMenu(QStringLiteral("&Fichier"));
    mnuFichierOuvrir = item(mnuFichier, QStringLiteral("Ouvrir"), nullptr);
    mnuImprimante = item(mnuFichier, QStringLiteral("Imprimante"), &Form4::mnuImprimante_Click);
    mnuChangerMotDePasse =
        item(mnuFichier, QStringLiteral("Changer le mot de passe"), &Form4::mnuChangerMotDePasse_Click);
    mnuQuitter = item(mnuFichier, QStringLiteral("&Quitter"), &Form4::mnuQuitter_Click);

    mnuClub = bar->addMenu(QStringLiteral("&Club"));
    mnuFichesIndividuelles = item(mnuClub, QStringLiteral("F&iches individuelles"), &Form4::mnuFichesIndividuelles_Click);
    mnuImprimerLesFiches = item(mnuClub, QStringLiteral("&Imprimer les fiches"), &Form4::mnuImprimerLesFiches_Click);
    mnuTableauGeneral = item(mnuClub, QStringLiteral("Tableau général"), &Form4::mnuTableauGeneral_Click);
    mnuCopier = item(mnuClub, QStringLiteral("C&opier..."), &Form4::mnuCopier_Click);
    mnuTableauRecapitulatif = item(mnuClub, QStringLiteral("Tableau &récapitulatif"), &Form4::mnuTableauRecapitulatif_Click);
    mnuFeuilleInvitation = item(mnuClub, QStringLiteral("Feuille d'in&vitation"), &Form4::mnuFeuilleInvitation_Click);
    mnuListeEngagement = item(mnuClub, QStringLiteral("Liste d'&engagement"), &Form4::mnuListeEngagement_Click);
    mnuClubs = item(mnuClub, QStringLiteral("C&lubs"), &Form4::mnuClubs_Click);
    mnuCours = item(mnuClub, QStringLiteral("&Cours"), &Form4::mnuCours_Click);
    mnuPresences = item(mnuClub, QStringLiteral("&Présences"), &Form4::mnuPresences_Click);
    mnuCategoriesAge = item(mnuClub, QStringLiteral("Catégories d'age"), &Form4::mnuCategoriesAge_Click);
    mnuTarifs = item(mnuClub, QStringLiteral("&Tarifs"), &Form4::mnuTarifs_Click);
    mnuFamilles = item(mnuClub, QStringLiteral("&Familles"), &Form4::mnuFamilles_Click);
    mnuSauvegarde = mnuClub->addMenu(QStringLiteral("&Sauvegarde"));
    mnuSauvegardeCreer = item(mnuSauvegarde, QStringLiteral("&Créer"), &Form4::mnuSauvegardeCreer_Click);
    mnuSauvegardeRecuperer = item(mnuSauvegarde, QStringLiteral("&Récupérer"), &Form4::mnuSauvegardeRecuperer_Click);
    mnuSauvegardePerso = mnuSauvegarde->addMenu(QStringLiteral("Sauvegarde &Personnalisée"));
    mnuSauvegardePersoCreer = item(mnuSauvegardePerso, QStringLiteral("&Créer"), &Form4::mnuSauvegardePersoCreer_Click);
    mnuSauvegardePersoLire = item(mnuSauvegardePerso, QStringLiteral("&Lire"), nullptr); // no action
    mnuSauvegardePersoParametrer = item(mnuSauvegardePerso, QStringLiteral("&Paramétrer"), &Form4::mnuSauvegardePersoParametrer_Click);
    mnuDisquetteVako = mnuSauvegarde->addMenu(QStringLiteral("Disquette VAKO.EXE"));
    mnuLireDisquette = item(mnuDisquetteVako, QStringLiteral("Lire la disquette"), nullptr);
    // Disabling the submenu's own action greys the "Disquette VAKO.EXE" entry itself, so its
    // already disabled item cannot even be reached.
    mnuDisquetteVako->menuAction()->setEnabled(false);

    // Menus appear in the bar in the order they are added, so "&Extention" sits between "&Club"
    // and "&Compétition".
    buildExtentionMenu();

    mnuCompetitionFichiers = bar->addMenu(QStringLiteral("&Compétition"));
    mnuCompetitionFichiersOuvrir = item(mnuCompetitionFichiers, QStringLiteral("&Ouvrir"), &Form4::mnuCompetitionFichiersOuvrir_Click);
    mnuCompetitionFichiersNouvelle = item(mnuCompetitionFichiers, QStringLiteral("&Nouvelle"), nullptr);
    QMenu* sauvegarde = mnuCompetitionFichiers->addMenu(QStringLiteral("&Sauvegarde"));
    mnuCompetitionFichiersSauvCreer = item(sauvegarde, QStringLiteral("&Créer"), nullptr);
    mnuCompetitionFichiersSauvRecuperer = item(sauvegarde, QStringLiteral("&Récupérer"), nullptr);

    mnuCompetitionOfficielle = bar->addMenu(QStringLiteral("Compétition &Officielle"));
    mnuCompetitionOfficielleOuvrir = item(mnuCompetitionOfficielle, QStringLiteral("Ouvrir"), nullptr);
    mnuCompetitionOfficielleNouvelle = item(mnuCompetitionOfficielle, QStringLiteral("Nouvelle"), nullptr);

    // A bare action on the menu bar, with no drop-down: one click opens the competition window.
    mnuCompetition = bar->addAction(QStringLiteral("Compétition"));
    connect(mnuCompetition, &QAction::triggered, this, &Form4::mnuCompetition_Click);

    mnuAide = bar->addMenu(QStringLiteral("?"));
    mnuAPropos = item(mnuAide, QStringLiteral("À propos de VAKO.EXE"), &Form4::mnuAPropos_Click);
}

void Form4::buildExtentionMenu()
{
    mnuExtention = menuBar()->addMenu(QStringLiteral("&Extention"));
    addDisabledEntries(mnuExtention, extentionMenu());
}

void Form4::buildPicture()
{
    auto* fond = new QWidget(this);
    fond->setObjectName(QStringLiteral("Fond"));
    setCentralWidget(fond);
    Image1 = new QLabel(fond);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The pixmap stretches to the label, but Form_Resize renders the picture at the label's exact
    // size, so no stretching normally shows.
    Image1->setScaledContents(true);
    for (const HotSpot& h : kHotSpots) {
        auto* spot = new ClickableLabel(fond);
        spot->setObjectName(QString::fromLatin1(h.name));
        spot->setToolTip(QString::fromUtf8(h.tooltip));
        spot->setCursor(Qt::PointingHandCursor);
        // Lets the background show through the hot-spot, which carries no picture of its own here.
        spot->setAttribute(Qt::WA_TranslucentBackground);
        connect(spot, &ClickableLabel::clicked, this, h.action);
        // Stores the spot in its Form4 field, which Form_Resize reads back through the same member
        // pointer.
        this->*(h.control) = spot;
    }
    // Watching the central widget rather than the window makes the layout follow the area under
    // the menu bar; eventFilter calls Form_Resize on each of its resize events.
    fond->installEventFilter(this);
}

bool Form4::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the central widget trigger a layout; every event, those included, still goes
    // on to the base class.
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        Form_Resize();
    return QMainWindow::eventFilter(watched, event);
}

void Form4::Form_Resize()
{
    QWidget* fond = centralWidget();
    // The status bar height is added back and a bottom margin taken off: MargeBas / TwipsParPixel
    // is integer division, 500 / 15 = 33 pixels. A 560-pixel central area over a 22-pixel bar
    // gives a background 560 + 22 − 33 = 549 pixels high.
    const int barHeight = StatusBar1 && StatusBar1->isVisible() ? StatusBar1->height() : 0;
    // qMax keeps both sides at least 1, so a collapsed window never asks for an empty picture.
    const int width = qMax(1, fond->width());
    const int height = qMax(1, fond->height() + barHeight - MargeBas / TwipsParPixel);
    Image1->setGeometry(0, 0, width, height);
    const QSize size(width, height);
    // A default QSize is invalid, so the first resize always loads the picture; later resizes
    // reload it only when the size really changes, since each load renders a new image.
    if (size != m_backgroundSize) {
        m_backgroundSize = size;
        Image1->setPixmap(QPixmap::fromImage(picture(QString::fromLatin1(PictureClubBackground), size)));
    }
    for (const HotSpot& h : kHotSpots) {
        ClickableLabel* spot = this->*(h.control);
        spot->setGeometry(scaled(h.left, width, FondLargeur), scaled(h.top, height, FondHauteur),
                          scaled(h.width, width, FondLargeur), scaled(h.height, height, FondHauteur));
        spot->raise();
    }
}

void Form4::status(const QString& text)
{
    StatusBar1->showMessage(text);
}

MDIForm1* Form4::competitionWindow()
{
    // Created on first call with no Qt parent and owned by m_competition, so the same window, with
    // its state, is reused until this window is destroyed.
    if (!m_competition)
        m_competition = std::make_unique<MDIForm1>(m_services);
    return m_competition.get();
}

bool Form4::Ouvre_Bases_Club(bool avecCategories)
{
    // An empty opener counts as success, so setClubDatabaseOpener with an empty function skips the
    // opening altogether; only a failing opener shows the message.
    if (!m_clubOpener || m_clubOpener(avecCategories))
        return true;
    m_services.dialogs.message(QStringLiteral("Erreur lors de l'ouverture des bases de données"),
                               MsgIcon::Exclamation, MsgButtons::Ok,
                               QStringLiteral("Ouverture des bases de données"));
    return false;
}

void Form4::setClubDatabaseOpener(std::function<bool(bool)> opener)
{
    m_clubOpener = std::move(opener);
}

// ---- "&Fichier" -------------------------------------------------------------

// The printer chosen is kept as the printer of the run.
void Form4::mnuImprimante_Click()
{
    m_services.dialogs.setUpPrinter();
}

// The club database is checked (and its password asked once) before its
// password is changed.
void Form4::mnuChangerMotDePasse_Click()
{
    // false: the club database alone, without the categories file.
    if (!Ouvre_Bases_Club(false))
        return;
    sansErreurMoteur(m_services.dialogs, [this] { changeMotDePasseClub(m_services); });
}

void Form4::mnuQuitter_Click()
{
    endProgram();
}

void Form4::endProgram()
{
    // close() below sends a close event back into closeEvent, which calls endProgram again; the
    // flag makes that second call return at once.
    if (m_ending)
        return;
    m_ending = true;
    if (m_competition) {
        // The competition window is closed before this window and the application, and only if it
        // was ever created.
        m_competition->Fermer_Fin_Programme();
    }
    close();
    // Quits the event loop even when other top-level windows, such as the competition window, are
    // still open.
    QCoreApplication::quit();
}

void Form4::closeEvent(QCloseEvent* event)
{
    endProgram();
    // The base class accepts the event, so the window does close.
    QMainWindow::closeEvent(event);
}

// ---- "&Club": each item opens the club database, then its window ----------

void Form4::mnuFichesIndividuelles_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    Dialogs& ui = m_services.dialogs;
    // Each club window gets a callback that reopens the club database through ouvreBaseClub with
    // the same dialogs; ui is captured by reference, so the callback relies on m_services
    // outliving the window.
    auto* fiches = new Form29(m_services, [&ui] { return ouvreBaseClub(ui); }, ClubIdentity::current());
    // Deleted when closed, which emits destroyed and so runs the lambda below; connecting with
    // this as context drops the lambda if Form4 is destroyed first.
    fiches->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the member record brings the club window back.
    connect(fiches, &QObject::destroyed, this, [this] {
        show();
        activateWindow();
    });
    fiches->show();
}

void Form4::mnuImprimerLesFiches_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    Dialogs& ui = m_services.dialogs;
    // Modal and on the stack: exec blocks until it closes, and the dialog is destroyed when the
    // slot returns, so no delete-on-close is needed.
    Form35 impression(m_services, [&ui] { return ouvreBaseClub(ui); }, ClubIdentity::current(), this);
    impression.exec();
}

void Form4::mnuTableauGeneral_Click()
{
    // Among the window-opening club items only this one passes false, so the categories file is
    // not opened for Form90.
    if (!Ouvre_Bases_Club(false))
        return;
    Dialogs& ui = m_services.dialogs;
    auto* tableau = new Form90(m_services, [&ui] { return ouvreBaseClub(ui); });
    tableau->setAttribute(Qt::WA_DeleteOnClose);
    tableau->show();
}

void Form4::mnuCopier_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    Dialogs& ui = m_services.dialogs;
    Form91 copie(m_services, [&ui] { return ouvreBaseClub(ui); }, this);
    copie.exec();
}

void Form4::mnuTableauRecapitulatif_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    Dialogs& ui = m_services.dialogs;
    auto* recap = new Form92(m_services, [&ui] { return ouvreBaseClub(ui); }, ClubIdentity::current());
    recap->setAttribute(Qt::WA_DeleteOnClose);
    recap->show();
}

void Form4::mnuFeuilleInvitation_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    Dialogs& ui = m_services.dialogs;
    auto* invitations = new Form41(m_services, [&ui] { return ouvreBaseClub(ui); }, ClubIdentity::current());
    invitations->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the meet window brings the club window back.
    connect(invitations, &QObject::destroyed, this, [this] {
        show();
        activateWindow();
    });
    invitations->show();
}

void Form4::mnuListeEngagement_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    Dialogs& ui = m_services.dialogs;
    auto* engagement = new Form43(m_services, [&ui] { return ouvreBaseClub(ui); }, ClubIdentity::current());
    engagement->setAttribute(Qt::WA_DeleteOnClose);
    engagement->show();
}

void Form4::mnuClubs_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    Dialogs& ui = m_services.dialogs;
    auto* fenetre = new Form28(m_services, [&ui] { return ouvreBaseClub(ui); });
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the window brings the club window back.
    connect(fenetre, &QObject::destroyed, this, [this] {
        show();
        activateWindow();
    });
    fenetre->show();
}

void Form4::mnuCours_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    Dialogs& ui = m_services.dialogs;
    auto* cours = new Form26(m_services, [&ui] { return ouvreBaseClub(ui); }, ClubIdentity::current());
    cours->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the courses window brings the club window back.
    connect(cours, &QObject::destroyed, this, [this] {
        show();
        activateWindow();
    });
    cours->show();
}

void Form4::mnuPresences_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    Dialogs& ui = m_services.dialogs;
    auto* presences = new Form106(m_services, [&ui] { return ouvreBaseClub(ui); });
    presences->setAttribute(Qt::WA_DeleteOnClose);
    presences->show();
}

// The age categories need the categories file only; its check opens the
// window itself when no year is defined yet.
void Form4::mnuCategoriesAge_Click()
{
    bool fenetreMontree = false;
    if (!Class3(m_services).open_db_cat(&fenetreMontree))
        return;
    // open_db_cat reports through fenetreMontree whether it already showed the window; the dialog
    // opens here only when it did not, so it never shows twice.
    if (!fenetreMontree)
        m_services.dialogs.ageCategories();
}

void Form4::mnuTarifs_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    Dialogs& ui = m_services.dialogs;
    auto* fenetre = new Form88(m_services, [&ui] { return ouvreBaseClub(ui); });
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the window brings the club window back.
    connect(fenetre, &QObject::destroyed, this, [this] {
        show();
        activateWindow();
    });
    fenetre->show();
}

void Form4::mnuFamilles_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    Dialogs& ui = m_services.dialogs;
    auto* fenetre = new Form87(m_services, [&ui] { return ouvreBaseClub(ui); }, ClubIdentity::current());
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the window brings the club window back.
    connect(fenetre, &QObject::destroyed, this, [this] {
        show();
        activateWindow();
    });
    fenetre->show();
}

// The backup and restore windows bring the club window back to the front
// when they lose the focus.
void Form4::mnuSauvegardeCreer_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    auto* fenetre = new Form25(m_services);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    // raise without show: this window is brought forward, not re-shown, when the backup window
    // loses the focus.
    fenetre->setAuPremierPlan([this] {
        raise();
        activateWindow();
    });
    fenetre->show();
}

void Form4::mnuSauvegardeRecuperer_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    auto* fenetre = new Form30(m_services);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->setAuPremierPlan([this] {
        raise();
        activateWindow();
    });
    fenetre->show();
}

// The settings must have been saved once before a personalised backup.
void Form4::mnuSauvegardePersoCreer_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    sansErreurMoteur(m_services.dialogs, [this] { Creer_Sauvegarde_Perso(m_services); });
}

void Form4::mnuSauvegardePersoParametrer_Click()
{
    if (!Ouvre_Bases_Club(true))
        return;
    // Set only inside the lambda; if that call does not complete, or yields no value, parametres
    // stays empty and no settings window opens.
    std::optional<ParametresPerso> parametres;
    sansErreurMoteur(m_services.dialogs, [&] { parametres = ParaM(m_services); });
    if (!parametres)
        return;
    auto* fenetre = new Form93(m_services, std::move(*parametres));
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
}

// ---- Competitions -------------------------------------------------------------

// "&Compétition" / "&Ouvrir": the older flat-file competition is only
// resumed when its marker file says one is under way.
void Form4::mnuCompetitionFichiersOuvrir_Click()
{
    QFile marker(ProgramFolders::path(QStringLiteral("program/Fichcomp/BDClub.dir")));
    QString state;
    // A missing or unreadable marker leaves state empty, which counts as no competition under way.
    if (marker.open(QIODevice::ReadOnly | QIODevice::Text))
        state = QTextStream(&marker).readLine().trimmed();
    // Only the first line, trimmed, is read, and it must be exactly "ok", case included.
    if (state != QLatin1String("ok")) {
        m_services.dialogs.message(QStringLiteral("Il n'y a pas de compétition en cours"));
        return;
    }
    // Resumes by opening the same window as the "Compétition" item.
    mnuCompetition_Click();
}

void Form4::mnuCompetition_Click()
{
    MDIForm1* window = competitionWindow();
    // Shown maximised, then raised and activated, so it comes to the front even when already open
    // behind other windows.
    window->showMaximized();
    window->raise();
    window->activateWindow();
}

void Form4::mnuAPropos_Click()
{
    // Modal About box on the stack, destroyed when the slot returns.
    frmAbout about(this);
    about.exec();
}

} // namespace vako::gui
