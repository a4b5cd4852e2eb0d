/*
 * Runs a family window through three modes held in m_mode: 1 views and modifies, 2 creates, and 3
 * deletes. The menu actions pick the mode. Viewing and deleting first fill the search combo from
 * FichesFamilles::liste; choosing an entry loads the family and its members, fills the fields, and
 * shows the tabs with the one button that mode uses. Saving and deleting go through
 * FichesFamilles, passing the copy kept in m_famille so that a stored record changed meanwhile can
 * be noticed. Double-clicking a member opens a member record on that member.
 */
#include "club/members/gui/Form87.h"

#include "club/members/gui/Form29.h"
#include "platform/dialogs/Services.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vako::gui {

const QString Form87::Caption = QStringLiteral("Liste des Familles");

Form87::Form87(Services& services, OuvreBaseClub ouvre, ClubIdentity& club, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_ouvre(ouvre), m_club(club), m_familles(services, ouvre)
{
    setObjectName(QStringLiteral("Form87"));
    setWindowTitle(Caption);
    QMenu* famille = menuBar()->addMenu(QStringLiteral("Famille"));
    // Choosing an action again restarts its mode from the start; nothing carries over from the
    // previous choice.
    mnuVoirFiche = famille->addAction(QStringLiteral("Voir fiche"), this, &Form87::VoirFiche_Click);
    mnuNouvelle = famille->addAction(QStringLiteral("Nouvelle"), this, &Form87::Nouvelle_Click);
    mnuSupprimer = famille->addAction(QStringLiteral("Supprimer"), this, &Form87::Supprimer_Click);

    auto* centre = new QWidget;
    auto* vbox = new QVBoxLayout(centre);
    fraRecherche = new QGroupBox(QStringLiteral("Rechercher une famille"));
    cboRecherche = new QComboBox;
    (new QVBoxLayout(fraRecherche))->addWidget(cboRecherche);
    // activated is emitted only for a user's choice, so the setCurrentIndex(-1) in montreRecherche
    // does not trigger a load.
    connect(cboRecherche, &QComboBox::activated, this, &Form87::choisit);
    vbox->addWidget(fraRecherche);

    SSTab1 = new QTabWidget;
    SSTab1->addTab(construitCoordonnees(), QStringLiteral("Coordonnées"));
    lstMembres = new QListWidget;
    lstMembres->setToolTip(QStringLiteral("Double clic pour aller à la fiche"));
    // Only the row is passed on; ouvreMembre reads the member number from that item's UserRole
    // data.
    connect(lstMembres, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ouvreMembre(lstMembres->row(item)); });
    SSTab1->addTab(lstMembres, QStringLiteral("Liste des licenciés"));
    vbox->addWidget(SSTab1);
    setCentralWidget(centre);

    // txtPrenom exists only after construitCoordonnees has run above, so this must follow it;
    // eventFilter uses this to check for duplicates when the first name box is left in mode 2.
    txtPrenom->installEventFilter(this);
    // Nothing is shown until a menu item is chosen.
    fraRecherche->hide();
    SSTab1->hide();
    m_services.dialogs.status(QStringLiteral("Liste des familles ..."));
}

void Form87::limiteNom()
{
    // "Nom" takes no more than the stored field holds (it differs between a
    // new and an upgraded file).
    if (!m_tailleNomLue) {
        // Read once per window; until then txtNom keeps the limit of 20 set in
        // construitCoordonnees.
        txtNom->setMaxLength(m_familles.tailleNom());
        m_tailleNomLue = true;
    }
}

Form87::~Form87() = default;

// Creates the coordinate boxes and both buttons, and stores them in the members used by the other
// methods; each number given to boite is that box's maximum length in characters.
QWidget* Form87::construitCoordonnees()
{
    auto* page = new QWidget;
    auto* vbox = new QVBoxLayout(page);
    const auto boite = [](int longueur) {
        auto* e = new QLineEdit;
        e->setMaxLength(longueur);
        return e;
    };
    auto* responsable = new QGroupBox(QStringLiteral("Responsable"));
    auto* fr = new QFormLayout(responsable);
    txtNom = boite(20);
    txtPrenom = boite(20);
    fr->addRow(QStringLiteral("Nom"), txtNom);
    fr->addRow(QStringLiteral("Prénom"), txtPrenom);
    vbox->addWidget(responsable);

    auto* coordonnees = new QGroupBox(QStringLiteral("Coordonnées"));
    auto* fc = new QFormLayout(coordonnees);
    txtAdresse = boite(40);
    txtAdresseSuite = boite(40);
    auto* adresse = new QVBoxLayout;
    adresse->addWidget(txtAdresse);
    adresse->addWidget(txtAdresseSuite);
    fc->addRow(QStringLiteral("Adresse"), adresse);
    txtCodePostal = boite(5);
    txtVille = boite(25);
    txtTel = boite(14);
    txtTelPortable = boite(14);
    txtTelBureau = boite(14);
    fc->addRow(QStringLiteral("Code postal"), txtCodePostal);
    fc->addRow(QStringLiteral("Ville"), txtVille);
    fc->addRow(QStringLiteral("Téléphone fixe"), txtTel);
    fc->addRow(QStringLiteral("Téléphone portable"), txtTelPortable);
    fc->addRow(QStringLiteral("Téléphone bureau"), txtTelBureau);
    vbox->addWidget(coordonnees);

    // The two buttons share one place: one of them shows at a time.
    auto* boutons = new QHBoxLayout;
    cmdEnregistrer = new QPushButton(QStringLiteral("Enregistrer"));
    cmdEffacer = new QPushButton(QStringLiteral("Effacer"));
    boutons->addWidget(cmdEnregistrer);
    boutons->addWidget(cmdEffacer);
    vbox->addLayout(boutons);
    connect(cmdEnregistrer, &QPushButton::clicked, this, &Form87::Enregistrer_Click);
    connect(cmdEffacer, &QPushButton::clicked, this, &Form87::Effacer_Click);
    return page;
}

void Form87::montreRecherche(bool ongletsActifs)
{
    // The loaded family is dropped, so no save or delete can act on an earlier choice while a new
    // one is being picked.
    m_famille.reset();
    SSTab1->hide();
    // For a deletion the tabs stay on the coordinates, whose "Effacer" must
    // still answer: only the tab bar is disabled.
    SSTab1->setCurrentIndex(0);
    SSTab1->tabBar()->setEnabled(ongletsActifs);
    cmdEnregistrer->hide();
    cmdEffacer->hide();
    cboRecherche->clear();
    // The combo is refilled on every call, so it shows earlier saves and deletions; each entry's
    // data is the family number that choisit loads.
    if (const auto liste = m_familles.liste())
        for (const EntreeListe& e : *liste)
            cboRecherche->addItem(e.texte, e.id);
    // Leaves the combo blank, so the user must actively pick an entry.
    cboRecherche->setCurrentIndex(-1);
    fraRecherche->show();
}

void Form87::VoirFiche_Click()
{
    m_mode = 1;
    montreRecherche(true);
}

void Form87::Supprimer_Click()
{
    m_mode = 3;
    montreRecherche(false);
}

void Form87::choisit(int index)
{
    // Guards against an index outside the combo, such as -1.
    if (index < 0 || index >= cboRecherche->count())
        return;
    const std::optional<Famille> f = m_familles.charge(cboRecherche->itemData(index).toInt());
    if (!f)
        return;
    const auto membres = m_familles.membres(f->Nfami);
    // If either the family or its members fail to load, nothing on screen changes and the search
    // stays visible.
    if (!membres)
        return;
    // m_famille is set only after both loads succeed, so it never holds a family whose fields are
    // not shown.
    m_famille = f;
    // The limit is set before remplit, so the shown name is held to the stored size and not to the
    // default of 20.
    limiteNom();
    remplit(*f);
    lstMembres->clear();
    for (const EntreeListe& e : *membres)
        (new QListWidgetItem(e.texte, lstMembres))->setData(Qt::UserRole, e.id);
    fraRecherche->hide();
    SSTab1->show();
    // Mode 1 offers only saving and mode 3 only deleting; in mode 3 the tab bar was disabled by
    // montreRecherche.
    cmdEnregistrer->setVisible(m_mode == 1);
    cmdEffacer->setVisible(m_mode == 3);
}

void Form87::Nouvelle_Click()
{
    m_mode = 2;
    // With no loaded family, numeroFamille gives -1 and enregistre receives no earlier copy.
    m_famille.reset();
    fraRecherche->hide();
    lstMembres->clear();
    limiteNom();
    videChamps();
    // Re-enabled because a preceding deletion search disables the tab bar.
    SSTab1->tabBar()->setEnabled(true);
    SSTab1->setCurrentIndex(0);
    SSTab1->show();
    cmdEffacer->hide();
    cmdEnregistrer->show();
    txtNom->setFocus();
}

void Form87::videChamps()
{
    for (QLineEdit* e : {txtNom, txtPrenom, txtAdresse, txtAdresseSuite, txtCodePostal, txtVille, txtTel,
                         txtTelPortable, txtTelBureau})
        e->clear();
}

void Form87::remplit(const Famille& f)
{
    txtNom->setText(f.nom);
    txtPrenom->setText(f.prenom);
    txtAdresse->setText(f.adresse);
    txtAdresseSuite->setText(f.adresseSuite);
    txtCodePostal->setText(f.codePostal);
    txtVille->setText(f.ville);
    txtTel->setText(f.tel);
    txtTelPortable->setText(f.telp);
    txtTelBureau->setText(f.telb);
}

Famille Form87::saisie() const
{
    Famille f;
    // The loaded family's number, or -1 when creating a new one.
    f.Nfami = numeroFamille();
    f.nom = txtNom->text();
    f.prenom = txtPrenom->text();
    f.adresse = txtAdresse->text();
    f.adresseSuite = txtAdresseSuite->text();
    f.codePostal = txtCodePostal->text();
    f.ville = txtVille->text();
    f.tel = txtTel->text();
    f.telp = txtTelPortable->text();
    f.telb = txtTelBureau->text();
    return f;
}

void Form87::Enregistrer_Click()
{
    // In creation, refusing to continue after duplicates are reported restarts an empty new family
    // and saves nothing.
    if (m_mode == 2 && !m_familles.continuerMalgreDoublons(txtNom->text(), txtPrenom->text())) {
        Nouvelle_Click();
        return;
    }
    Famille f = saisie();
    // m_famille is the copy as loaded, and it is empty in mode 2.
    if (m_familles.enregistre(f, m_famille)) {
        // Saved: the family shown is now the stored one, to be modified.
        m_mode = 1;
        // The family is reloaded by the number in f, so the fields show what is stored; if the
        // reload fails, the fields stay as typed.
        m_famille = m_familles.charge(f.Nfami);
        if (m_famille)
            remplit(*m_famille);
    } else if (m_mode == 1 && m_famille) {
        // Changed or deleted meanwhile: the list is read again.
        const std::optional<Famille> stockee = m_familles.charge(m_famille->Nfami);
        if (!stockee || !FichesFamilles::memeFamille(*stockee, *m_famille))
            VoirFiche_Click();
    }
}

void Form87::Effacer_Click()
{
    // Without a chosen family there is nothing to delete.
    if (!m_famille)
        return;
    // After a deletion, Supprimer_Click refills the search list and stays in deletion mode.
    if (m_familles.supprime(*m_famille))
        Supprimer_Click();
}

void Form87::ouvreMembre(int row)
{
    QListWidgetItem* item = lstMembres->item(row);
    // A row with no item, such as -1, opens nothing.
    if (!item)
        return;
    // A window of its own, child of this one so that it answers even while
    // this window is modal over another member record.
    auto* fiche = new Form29(m_services, m_ouvre, m_club, this);
    // Qt::Window makes the record a separate top-level window despite its parent; WA_DeleteOnClose
    // frees it when it closes, rather than when this window is destroyed.
    fiche->setWindowFlag(Qt::Window);
    fiche->setAttribute(Qt::WA_DeleteOnClose);
    fiche->show();
    fiche->montreJudoka(item->data(Qt::UserRole).toInt());
}

bool Form87::eventFilter(QObject* watched, QEvent* event)
{
    // Acts only when the first name box is left while creating a family.
    if (watched == txtPrenom && event->type() == QEvent::FocusOut && m_mode == 2) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or menu taking the focus is no leaving of the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && !m_familles.continuerMalgreDoublons(txtNom->text(), txtPrenom->text()))
            Nouvelle_Click();
    }
    // The event is always passed on, so the focus change itself is never blocked.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vako::gui
