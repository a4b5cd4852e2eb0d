/*
 * Builds and drives the member record window: five tab pages of boxes, a search panel with three
 * lists, and one visible button at a time for the current step. Database work goes to m_fiches.
 * The window keeps the loaded member's number, family and course ids, the mode (1 after the
 * search, 2 for a new record, 3 while a deletion waits) and m_vue, the record as last loaded or
 * saved, which modifiee compares with saisie. Menu and button work runs through action, and
 * m_chargement silences the typing reactions while the window fills its own boxes.
 */
#include "club/members/gui/Form29.h"

#include "club/courses/gui/Form26.h"
#include "club/members/gui/Form5.h"
#include "club/members/gui/Form87.h"
#include "club/members/gui/Form88.h"

#include "app/ClubIdentity.h"
#include "club/db/cLass1.h"
#include "club/members/ControleFiche.h"
#include "club/members/ImpressionFiche.h"
#include "club/members/gui/ChampDate.h"
#include "club/members/gui/ListeDeroulante.h"
#include "common/EngineErrors.h"
#include "common/LicenceClub.h"
#include "platform/dialogs/Services.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vako::gui {

const QString Form29::Caption = QStringLiteral("Fiche individuelle JUDOKA");

namespace {

// These indices follow the addTab order in the constructor: Personnel 0, Cotisation 1, Club 2,
// Compétition 3, Ceintures 4.
constexpr int TabPersonnel = 0;
constexpr int TabClub = 2;
constexpr int TabCompetition = 3;

QLineEdit* boite(int longueur)
{
    auto* e = new QLineEdit;
    e->setMaxLength(longueur);
    return e;
}

// Read-only; the default length equals a QLineEdit's own default maximum of 32767.
QLineEdit* lectureSeule(int longueur = 32767)
{
    QLineEdit* e = boite(longueur);
    e->setReadOnly(true);
    return e;
}

// A focus change caused by a dialog or a menu coming and going is not the
// user's: the typing reactions ignore it.
bool focusDeLUtilisateur(QEvent* event)
{
    // The cast relies on the caller having checked first that the event is a focus event.
    const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

// The focus given by a click, the Tab keys or a shortcut (not the focus a
// tab page hands to its first control when it is shown).
bool focusDonneParLUtilisateur(QEvent* event)
{
    const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
    return r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason
        || r == Qt::ShortcutFocusReason;
}

void selectionneParId(QComboBox* c, int id)
{
    // An id that is not in the list gives index -1. The edit text is then cleared as well, so no
    // earlier name stays in the box.
    const int i = c->findData(id);
    c->setCurrentIndex(i);
    if (i < 0)
        c->setEditText(QString());
}

} // namespace

Form29::Form29(Services& services, OuvreBaseClub ouvre, ClubIdentity& club, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_ouvre(ouvre), m_club(club), m_fiches(services, ouvre)
{
    setObjectName(QStringLiteral("Form29"));
    construitMenus();

    auto* centre = new QWidget;
    auto* vbox = new QVBoxLayout(centre);
    SSTab1 = new QTabWidget;
    SSTab1->addTab(construitPersonnel(), QStringLiteral("Personnel"));
    SSTab1->addTab(construitCotisation(), QStringLiteral("Cotisation"));
    SSTab1->addTab(construitClub(), QStringLiteral("Club"));
    SSTab1->addTab(construitCompetition(), QStringLiteral("Compétition"));
    SSTab1->addTab(construitCeintures(), QStringLiteral("Ceintures"));
    vbox->addWidget(SSTab1);
    construitRecherche(centre);
    vbox->addWidget(fraRecherche);

    auto* boutons = new QHBoxLayout;
    cmdEnregistrer = new QPushButton(QStringLiteral("Enregistrer"));
    cmdEnregistrerModifs = new QPushButton(QStringLiteral("Enregistrer les modifications"));
    cmdEffacer = new QPushButton(QStringLiteral("Effacer"));
    for (QPushButton* b : {cmdEnregistrer, cmdEnregistrerModifs, cmdEffacer})
        boutons->addWidget(b);
    vbox->addLayout(boutons);
    setCentralWidget(centre);

    // Both save buttons run the same handler. Only one of them is shown at a time, and the save
    // uses m_mode to tell a new record from a change.
    connect(cmdEnregistrer, &QPushButton::clicked, this, [this] { action([this] { Enregistrer_Click(); }); });
    connect(cmdEnregistrerModifs, &QPushButton::clicked, this, [this] { action([this] { Enregistrer_Click(); }); });
    connect(cmdEffacer, &QPushButton::clicked, this, [this] { action([this] { Effacer_Click(); }); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        // A page shown hands the focus to its first control; it stays on the
        // tabs instead, so that "Numéro" proposes a licence only when the
        // user goes into it.
        QWidget* f = focusWidget();
        // Moves the focus only when it sits inside the page just shown.
        if (f && SSTab1->currentWidget()->isAncestorOf(f))
            SSTab1->tabBar()->setFocus(Qt::OtherFocusReason);
        // The category is worked out again from the birth year each time the Compétition page is
        // shown, but not while a record is being filled.
        if (index == TabCompetition && !m_chargement)
            action([this] { afficheCategorie(); });
    });

    // The window opens with neither record nor search shown; the Judoka menu starts both.
    SSTab1->hide();
    fraRecherche->hide();
    montreBouton(nullptr);
    // The default category lookup goes through cLass1, with the year passed as a float; an empty
    // text means no category was found.
    chercheCategorie = [this](int annee) {
        QString categorie;
        cLass1(m_services.dialogs).Cherche_cat(float(annee), categorie);
        return categorie;
    };
    setWindowTitle(QStringLiteral("Fiches individuelles des JUDOKAS"));
    m_services.dialogs.status(QStringLiteral("Consultation des fiches individuelles des judokas"));
}

Form29::~Form29() = default;

template <class Action>
void Form29::action(Action&& a)
{
    sansErreurMoteur(m_services.dialogs, std::forward<Action>(a));
}

void Form29::construitMenus()
{
    QMenu* judoka = menuBar()->addMenu(QStringLiteral("&Judoka"));
    mnuVoirFiche = judoka->addAction(QStringLiteral("&Voir fiche"), this, [this] { action([this] { VoirFiche_Click(); }); });
    mnuNouveau = judoka->addAction(QStringLiteral("&Nouveau"), this, [this] { action([this] { Nouveau_Click(); }); });
    mnuSupprimer = judoka->addAction(QStringLiteral("&Supprimer"), this, [this] { action([this] { Supprimer_Click(); }); });
    mnuImprimer = judoka->addAction(QStringLiteral("&Imprimer cette fiche"), this,
                                    [this] { action([this] { Imprimer_Click(); }); });
    // Delete and print need a loaded record; OK_Click and a successful save turn them on.
    mnuSupprimer->setEnabled(false);
    mnuImprimer->setEnabled(false);

    QMenu* outils = menuBar()->addMenu(QStringLiteral("&Outils"));
    mnuCategories = outils->addAction(QStringLiteral("Définir les catégories d'âge"), this,
                                      [this] { action([this] { m_services.dialogs.ageCategories(); }); });
    QMenu* raz = outils->addMenu(QStringLiteral("Remise à zéro"));
    // Each reset entry carries its RemiseAZero value, captured by copy, into RemiseAZero_Click.
    const auto remise = [this, raz](const char* texte, RemiseAZero quoi) {
        return raz->addAction(QString::fromUtf8(texte), this, [this, quoi] { action([this, quoi] { RemiseAZero_Click(quoi); }); });
    };
    mnuRazCertificats = remise("Certificats médicaux", RemiseAZero::Certificats);
    mnuRazCotisations = remise("Cotisations", RemiseAZero::Cotisations);
    mnuRazCours = remise("Cours", RemiseAZero::Cours);
    mnuRazResultats = remise("Demandes de résultats", RemiseAZero::DemandesResultats);
    mnuSansCertificat = outils->addAction(QStringLiteral("Liste des judokas sans certificat médical"));
    connect(mnuSansCertificat, &QAction::triggered, this, &Form29::SansCertificat_Click);
}

QWidget* Form29::construitPersonnel()
{
    auto* page = new QWidget;
    auto* vbox = new QVBoxLayout(page);

    auto* judoka = new QGroupBox(QStringLiteral("Judoka :"));
    auto* fj = new QFormLayout(judoka);
    txtNom = boite(20);
    txtPrenom = boite(20);
    dtpNaissance = new ChampDate(m_services);
    dtpNaissance->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    // The hook set below reloads the families through m_fiches and keeps the chosen family by its
    // id.
    cboFamille = new ListeDeroulante;
    cboFamille->setEditable(true);
    cboFamille->setInsertPolicy(QComboBox::NoInsert);
    cmdFamilles = new QPushButton(QStringLiteral("..."));
    connect(cmdFamilles, &QPushButton::clicked, this, &Form29::Familles_Click);
    auto* famille = new QHBoxLayout;
    famille->addWidget(cboFamille, 1);
    famille->addWidget(cmdFamilles);
    fj->addRow(QStringLiteral("Nom"), txtNom);
    fj->addRow(QStringLiteral("Prénom"), txtPrenom);
    fj->addRow(QStringLiteral("Date de naissance"), dtpNaissance);
    fj->addRow(QStringLiteral("Famille"), famille);
    vbox->addWidget(judoka);

    auto* coord = new QGroupBox(QStringLiteral("Coordonnées"));
    auto* fc = new QFormLayout(coord);
    txtAdresse = boite(40);
    txtAdresseSuite = boite(40);
    txtCodePostal = boite(5);
    txtVille = boite(25);
    txtTel = boite(14);
    txtPortable = boite(14);
    txtEmail = boite(100);
    fc->addRow(QStringLiteral("Adresse"), txtAdresse);
    fc->addRow(QString(), txtAdresseSuite);
    fc->addRow(QStringLiteral("Code Postal"), txtCodePostal);
    fc->addRow(QStringLiteral("Ville"), txtVille);
    fc->addRow(QStringLiteral("Téléphone fixe"), txtTel);
    fc->addRow(QStringLiteral("Téléphone portable"), txtPortable);
    fc->addRow(QStringLiteral("E-Mail"), txtEmail);
    vbox->addWidget(coord);
    vbox->addStretch();

    // These four boxes get the typing reactions of eventFilter: capitals, small letters, the
    // homonym check and the postal code check.
    for (QWidget* w : {static_cast<QWidget*>(txtNom), static_cast<QWidget*>(txtPrenom),
                       static_cast<QWidget*>(txtVille), static_cast<QWidget*>(txtCodePostal)})
        w->installEventFilter(this);
    cboFamille->avantOuverture = [this] { action([this] { chargeFamilles(); }); };
    connect(cboFamille, &QComboBox::activated, this, [this] { action([this] { choisitFamille(); }); });
    // A typed text that is no family's leaves the member without family.
    connect(cboFamille, &QComboBox::editTextChanged, this, [this](const QString& texte) {
        // The member keeps a family only while the text equals the chosen line's text; the
        // window's own filling is let through.
        if (!m_chargement && (cboFamille->currentIndex() < 0 || cboFamille->itemText(cboFamille->currentIndex()) != texte))
            m_famille = -1;
    });
    return page;
}

QWidget* Form29::construitCotisation()
{
    auto* page = new QWidget;
    auto* vbox = new QVBoxLayout(page);
    auto* medical = new QGroupBox(QStringLiteral("Médical"));
    chkCertificat = new QCheckBox(QStringLiteral("Certificat médical OK"));
    (new QVBoxLayout(medical))->addWidget(chkCertificat);
    vbox->addWidget(medical);

    auto* remises = new QGroupBox(QStringLiteral("Remises"));
    auto* hr = new QHBoxLayout(remises);
    chkCouponSport = new QCheckBox(QStringLiteral("Coupon Sport"));
    chkPassSport = new QCheckBox(QStringLiteral("Pass Sport"));
    chkTarifAmenage = new QCheckBox(QStringLiteral("Tarif aménagé"));
    // Display only: montreTarif ticks them from the chosen tariff.
    for (QCheckBox* c : {chkCouponSport, chkPassSport, chkTarifAmenage}) {
        c->setEnabled(false);
        hr->addWidget(c);
    }
    vbox->addWidget(remises);

    auto* cotisation = new QGroupBox(QStringLiteral("Cotisation"));
    auto* grille = new QGridLayout(cotisation);
    cboTarif = new ListeDeroulante;
    cboTarif->setEditable(true);
    cboTarif->setInsertPolicy(QComboBox::NoInsert);
    cmdTarifs = new QPushButton(QStringLiteral("Nouveau"));
    connect(cmdTarifs, &QPushButton::clicked, this, &Form29::Tarifs_Click);
    grille->addWidget(new QLabel(QStringLiteral("Désignation")), 0, 0);
    grille->addWidget(cboTarif, 0, 1);
    grille->addWidget(cmdTarifs, 0, 2);
    grille->addWidget(new QLabel(QStringLiteral("Payé")), 1, 2);
    // The row order is shared with the paid flags in remplit and saisie and with the amounts in
    // montreTarif.
    const char* const libelles[6] = {"Licence", "1er trimestre", "2nd trimestre", "3eme trimestre", "Divers", "Enveloppes"};
    for (int i = 0; i < 6; ++i) {
        txtMontant[i] = lectureSeule();
        chkPaye[i] = new QCheckBox;
        chkPaye[i]->setAccessibleName(QString::fromUtf8(libelles[i]));
        grille->addWidget(new QLabel(QString::fromUtf8(libelles[i])), 2 + i, 0);
        grille->addWidget(txtMontant[i], 2 + i, 1);
        grille->addWidget(chkPaye[i], 2 + i, 2);
    }
    optUnVersement = new QRadioButton(QStringLiteral("Un seul versement"));
    optPlusieurs = new QRadioButton(QStringLiteral("Plusieurs versements"));
    optUnVersement->setChecked(true);
    grille->addWidget(optUnVersement, 8, 0);
    grille->addWidget(optPlusieurs, 8, 1);
    vbox->addWidget(cotisation);
    vbox->addStretch();

    cboTarif->avantOuverture = [this] { action([this] { chargeTarifs(); }); };
    // Only a line picked from the list shows its amounts; typing a designation does not.
    connect(cboTarif, &QComboBox::activated, this, [this] { action([this] { montreTarif(); }); });
    return page;
}

QWidget* Form29::construitClub()
{
    auto* page = new QWidget;
    auto* vbox = new QVBoxLayout(page);
    auto* cours = new QGroupBox(QStringLiteral("Cours"));
    auto* hc = new QHBoxLayout(cours);
    cboCours = new ListeDeroulante;
    cboCours->setEditable(true);
    cboCours->setInsertPolicy(QComboBox::NoInsert);
    cmdCours = new QPushButton(QStringLiteral("Nouveau"));
    // The courses window, modal: the course list is read again when opened.
    connect(cmdCours, &QPushButton::clicked, this, [this] {
        Form26 cours(m_services, m_ouvre, m_club, this);
        cours.exec();
    });
    hc->addWidget(new QLabel(QStringLiteral("Désignation")));
    hc->addWidget(cboCours, 1);
    hc->addWidget(cmdCours);
    vbox->addWidget(cours);

    auto* club = new QGroupBox(QStringLiteral("Club"));
    auto* fc = new QFormLayout(club);
    txtClub = lectureSeule(30);
    // Read-only: the number changes only through the Corriger button.
    txtLicenceClub = lectureSeule(LongueurLicenceClub);
    cmdLicenceClub = new QPushButton(QStringLiteral("Corriger..."));
    cmdLicenceClub->setToolTip(QStringLiteral("Le n° de licence du club vient du « Numéro licenceFFJDA » de la "
                                              "fenêtre de démarrage (%1 caractères au plus).")
                                   .arg(LongueurLicenceClub));
    connect(cmdLicenceClub, &QPushButton::clicked, this, [this] { action([this] { LicenceClub_Click(); }); });
    auto* licenceClub = new QHBoxLayout;
    licenceClub->addWidget(txtLicenceClub, 1);
    licenceClub->addWidget(cmdLicenceClub);
    fc->addRow(QStringLiteral("Nom du club"), txtClub);
    fc->addRow(QStringLiteral("N° de licence du club"), licenceClub);
    vbox->addWidget(club);
    vbox->addStretch();

    cboCours->avantOuverture = [this] { action([this] { chargeCours(); }); };
    // Both a picked line and a typed text set m_cours, except while the window fills the box
    // itself.
    connect(cboCours, &QComboBox::activated, this, [this] { choisitCours(); });
    connect(cboCours, &QComboBox::editTextChanged, this, [this] {
        if (!m_chargement)
            choisitCours();
    });
    return page;
}

QWidget* Form29::construitCompetition()
{
    auto* page = new QWidget;
    auto* vbox = new QVBoxLayout(page);
    auto* licence = new QGroupBox(QStringLiteral("Licence"));
    txtLicence = boite(16);
    auto* fl = new QFormLayout(licence);
    fl->addRow(QStringLiteral("Numéro"), txtLicence);
    vbox->addWidget(licence);

    auto* resultats = new QGroupBox(QStringLiteral("Demande des résultats"));
    chkResultats = new QCheckBox(QStringLiteral("A demandé les résultats"));
    (new QVBoxLayout(resultats))->addWidget(chkResultats);
    vbox->addWidget(resultats);

    auto* categorie = new QGroupBox(QStringLiteral("Catégorie"));
    auto* fc = new QFormLayout(categorie);
    txtCategorie = lectureSeule();
    txtPoids = boite(5);
    cboCeinture = new QComboBox;
    cboCeinture->addItems(listeCeintures());
    cboCeinture->setCurrentIndex(-1);
    fc->addRow(QStringLiteral("Catégorie"), txtCategorie);
    fc->addRow(QStringLiteral("Poids"), txtPoids);
    fc->addRow(QStringLiteral("Ceinture"), cboCeinture);
    vbox->addWidget(categorie);
    vbox->addStretch();

    // Its focus-in proposes a licence number when the box is empty.
    txtLicence->installEventFilter(this);
    return page;
}

QWidget* Form29::construitCeintures()
{
    auto* page = new QWidget;
    auto* grille = new QGridLayout(page);
    grille->addWidget(new QLabel(QStringLiteral("Ceinture")), 0, 0);
    grille->addWidget(new QLabel(QStringLiteral("Obtenue")), 0, 1);
    grille->addWidget(new QLabel(QStringLiteral("Le")), 0, 2);
    const auto& ceintures = ceinturesObtenues();
    for (int i = 0; i < NbCeinturesObtenues; ++i) {
        chkCeinture[i] = new QCheckBox(QStringLiteral("Obtenue"));
        chkCeinture[i]->setAccessibleName(ceintures[i].texte);
        // The date box stays hidden until its belt is ticked.
        dtpCeinture[i] = new ChampDate(m_services);
        dtpCeinture[i]->setVisible(false);
        grille->addWidget(new QLabel(ceintures[i].texte), i + 1, 0);
        grille->addWidget(chkCeinture[i], i + 1, 1);
        grille->addWidget(dtpCeinture[i], i + 1, 2);
        // i is captured by copy, so each box acts on its own row.
        connect(chkCeinture[i], &QCheckBox::clicked, this, [this, i] { ceintureCochee(i); });
    }
    // Stretches the row under the last belt, so the rows stay at the top.
    grille->setRowStretch(NbCeinturesObtenues + 1, 1);
    return page;
}

void Form29::construitRecherche(QWidget* parent)
{
    fraRecherche = new QGroupBox(QStringLiteral("Recherche Judoka"), parent);
    auto* vbox = new QVBoxLayout(fraRecherche);
    auto* noms = new QGroupBox(QStringLiteral("Nom, Prénom"));
    auto* hn = new QHBoxLayout(noms);
    lstNom = new QListWidget;
    lstPrenom = new QListWidget;
    hn->addWidget(lstNom);
    hn->addWidget(lstPrenom);
    auto* licences = new QGroupBox(QStringLiteral("N° de licence"));
    lstLicence = new QListWidget;
    (new QVBoxLayout(licences))->addWidget(lstLicence);
    auto* listes = new QHBoxLayout;
    listes->addWidget(noms, 2);
    listes->addWidget(licences, 1);
    vbox->addLayout(listes);
    auto* boutons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("OK"));
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"));
    boutons->addStretch();
    boutons->addWidget(cmdOK);
    boutons->addWidget(cmdAnnuler);
    vbox->addLayout(boutons);

    for (QListWidget* l : {lstNom, lstPrenom, lstLicence}) {
        l->installEventFilter(this);
        // Choosing in one list clears the other two, so OK_Click finds a single selection.
        connect(l, &QListWidget::currentItemChanged, this, [this, l](QListWidgetItem* courant) {
            if (courant)
                choixRecherche(l);
        });
        connect(l, &QListWidget::itemActivated, this, [this] { action([this] { OK_Click(); }); });
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { action([this] { OK_Click(); }); });
    // Cancel only hides the panel; the mode and the record are left as they are.
    connect(cmdAnnuler, &QPushButton::clicked, fraRecherche, &QWidget::hide);
}

// ---- Typing reactions --------------------------------------------------------

bool Form29::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in any search list opens the chosen member. Returning true consumes the key, so it
    // reaches neither the list nor the window.
    if (event->type() == QEvent::KeyPress && (watched == lstNom || watched == lstPrenom || watched == lstLicence)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            action([this] { OK_Click(); });
            return true;
        }
    }
    // No reaction runs while the window fills its boxes.
    if (m_chargement)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut && focusDeLUtilisateur(event)) {
        if (watched == txtNom) {
            txtNom->setText(txtNom->text().toUpper());
        } else if (watched == txtVille) {
            txtVille->setText(txtVille->text().toUpper());
        } else if (watched == txtPrenom) {
            txtPrenom->setText(txtPrenom->text().toLower());
            // This runs only for a new record with no number yet. Leaving the first name checks
            // for members with the same name, and a refusal to go on starts a fresh blank record.
            if (m_mode == 2 && m_numero < 0)
                action([this] {
                    if (!m_fiches.continuerMalgreHomonymes(txtNom->text(), txtPrenom->text()))
                        nouvelleFiche();
                });
        } else if (watched == txtCodePostal) {
            const QString cp = txtCodePostal->text();
            // Anything other than five digits brings a warning, and the text is left as typed.
            if (cp.size() != 5 || !chiffresSeulement(cp))
                m_services.dialogs.inform(QStringLiteral("Le code postal n'est pas valide."), MsgIcon::Exclamation);
        }
    } else if (event->type() == QEvent::FocusIn && watched == txtLicence && focusDonneParLUtilisateur(event)
               && txtLicence->text().isEmpty()) {
        action([this] { proposeLicence(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form29::proposeLicence()
{
    const QString licence = m_fiches.proposeLicence(dtpNaissance->date(), txtNom->text());
    // An empty proposal leaves the box empty.
    if (!licence.isEmpty())
        txtLicence->setText(licence);
}

void Form29::choisitFamille()
{
    const QVariant id = cboFamille->currentData();
    // Reset first: with no line, or with a text edited since the line was picked, the member has
    // no family.
    m_famille = -1;
    if (!id.isValid() || cboFamille->currentText() != cboFamille->itemText(cboFamille->currentIndex()))
        return;
    const std::optional<Famille> f = m_fiches.famille(id.toInt());
    if (!f)
        return;
    // The family's address and phone numbers overwrite the member's.
    m_famille = f->Nfami;
    txtAdresse->setText(f->adresse);
    txtAdresseSuite->setText(f->adresseSuite);
    txtVille->setText(f->ville);
    txtCodePostal->setText(f->codePostal);
    txtTel->setText(f->tel);
    txtPortable->setText(f->telp);
}

void Form29::choisitCours()
{
    // The chosen line keeps its course number; a typed text takes the first
    // course of that designation.
    const int i = cboCours->currentIndex();
    // Example: two courses named "Enfants" with ids 4 and 9. Picking the second line keeps 9,
    // typing "Enfants" gives 4, and a name not in the list gives -1.
    if (i >= 0 && cboCours->itemText(i) == cboCours->currentText()) {
        m_cours = cboCours->itemData(i).toInt();
        return;
    }
    const int trouve = cboCours->findText(cboCours->currentText(), Qt::MatchExactly);
    m_cours = trouve >= 0 ? cboCours->itemData(trouve).toInt() : -1;
}

void Form29::montreTarif()
{
    // A designation that is no tariff gives nothing: the six amounts are cleared and the three
    // reductions unticked.
    const std::optional<Tarif> t = m_fiches.tarif(cboTarif->currentText());
    const QString montants[6] = {t ? t->licence : QString(), t ? t->unTri : QString(), t ? t->deuxTri : QString(),
                                 t ? t->troisTri : QString(), t ? t->divers : QString(), t ? t->enveloppes : QString()};
    for (int i = 0; i < 6; ++i)
        txtMontant[i]->setText(montants[i]);
    chkCouponSport->setChecked(t && t->coupSport);
    chkPassSport->setChecked(t && t->passSport);
    chkTarifAmenage->setChecked(t && t->tarifAmenage);
}

void Form29::ceintureCochee(int i)
{
    const bool obtenue = chkCeinture[i]->isChecked();
    dtpCeinture[i]->setVisible(obtenue);
    // Unticking only hides the date; saisie still reads the date the box holds.
    if (!obtenue)
        return;
    // Ticking dates the belt today and makes it the current belt.
    dtpCeinture[i]->setDate(m_services.clock.today());
    cboCeinture->setCurrentText(ceinturesObtenues()[i].texte);
}

void Form29::afficheCategorie()
{
    txtCategorie->clear();
    // With no lookup set, the category stays empty.
    if (!chercheCategorie)
        return;
    const QString categorie = chercheCategorie(dtpNaissance->date().year());
    // An empty answer shows a message and leaves the box empty.
    if (categorie.isEmpty())
        m_services.dialogs.inform(QStringLiteral("Catégorie non trouvée, vérifiez l'année de naissance du judoka"));
    else
        txtCategorie->setText(categorie);
}

// ---- Lists -------------------------------------------------------------------

void Form29::chargeFamilles()
{
    const auto liste = m_fiches.familles();
    // When the list cannot be read, the box keeps its current lines.
    if (!liste)
        return;
    // The earlier value is put back afterwards. A call from remplit or nouvelleFiche, which have
    // already set it, therefore does not end their filling early.
    const bool avant = m_chargement;
    m_chargement = true;
    const QString texte = cboFamille->currentText();
    const int choisie = m_famille;
    cboFamille->clear();
    for (const EntreeListe& e : *liste)
        cboFamille->addItem(e.texte, e.id);
    // Reselected by id, so the right family is found even among lines sharing its text; with no
    // family, the typed text is put back.
    if (choisie >= 0)
        selectionneParId(cboFamille, choisie);
    else
        cboFamille->setEditText(texte);
    m_chargement = avant;
}

void Form29::chargeCours()
{
    const auto liste = m_fiches.cours();
    if (!liste)
        return;
    const bool avant = m_chargement;
    m_chargement = true;
    const QString texte = cboCours->currentText();
    const int choisi = m_cours;
    cboCours->clear();
    for (const EntreeListe& e : *liste)
        cboCours->addItem(e.texte, e.id);
    if (choisi >= 0)
        selectionneParId(cboCours, choisi);
    else
        cboCours->setEditText(texte);
    m_chargement = avant;
}

void Form29::chargeTarifs()
{
    const auto liste = m_fiches.tarifs();
    if (!liste)
        return;
    const QString texte = cboTarif->currentText();
    cboTarif->clear();
    // "non défini" is always the first line. The designation typed or chosen is kept as text
    // whether or not a line matches it.
    cboTarif->addItem(QStringLiteral("non défini"));
    cboTarif->addItems(*liste);
    cboTarif->setCurrentIndex(cboTarif->findText(texte, Qt::MatchExactly));
    cboTarif->setEditText(texte);
}

// ---- Search ------------------------------------------------------------------

bool Form29::modifiee() const
{
    // No change is reported when no record is shown or a deletion is waiting; otherwise the boxes
    // are compared with m_vue.
    return SSTab1->isVisible() && m_mode != 3 && saisie() != m_vue;
}

bool Form29::quitteFiche()
{
    if (!modifiee())
        return true;
    // Yes leaves the record only if the save succeeds. No takes the boxes as the new reference, so
    // the question is not asked again. Any other answer returns false and keeps the user on the
    // record.
    switch (m_services.dialogs.message(QStringLiteral("Enregistrer les modifications ?"), MsgIcon::Question,
                                       MsgButtons::YesNoCancel, Caption)) {
    case MsgResult::Yes:
        return Enregistrer_Click();
    case MsgResult::No:
        // Given up: the record on screen is left as it is.
        m_vue = saisie();
        return true;
    default:
        return false;
    }
}

void Form29::montreBouton(QPushButton* visible)
{
    // nullptr hides all three buttons.
    for (QPushButton* b : {cmdEnregistrer, cmdEnregistrerModifs, cmdEffacer})
        b->setVisible(b == visible);
}

void Form29::VoirFiche_Click()
{
    if (!quitteFiche())
        return;
    setWindowTitle(Caption);
    mnuImprimer->setEnabled(false);
    mnuSupprimer->setEnabled(false);
    montreBouton(nullptr);
    SSTab1->hide();
    // On a read failure the lists keep their previous lines.
    const std::optional<ListesRecherche> listes = m_fiches.listesRecherche();
    const auto remplir = [](QListWidget* l, const QList<EntreeListe>& entrees) {
        l->clear();
        for (const EntreeListe& e : entrees) {
            auto* item = new QListWidgetItem(e.texte, l);
            item->setData(Qt::UserRole, e.id);
        }
    };
    if (listes) {
        remplir(lstNom, listes->parNom);
        remplir(lstPrenom, listes->parPrenom);
        remplir(lstLicence, listes->parLicence);
    }
    fraRecherche->show();
    // Mode 1: a member opened from here is shown for changes.
    m_mode = 1;
    lstNom->setFocus();
}

void Form29::choixRecherche(QListWidget* liste)
{
    // The current item is set to nullptr as well as the selection cleared, because OK_Click looks
    // at the current item.
    for (QListWidget* l : {lstNom, lstPrenom, lstLicence}) {
        if (l != liste) {
            l->clearSelection();
            l->setCurrentItem(nullptr);
        }
    }
}

void Form29::montreJudoka(int Number)
{
    // Opens the search panel, then looks for the member's number in the licence list. If it is
    // found, it is selected and opened; otherwise the panel stays shown.
    VoirFiche_Click();
    choixRecherche(lstLicence);
    for (int i = 0; i < lstLicence->count(); ++i) {
        if (lstLicence->item(i)->data(Qt::UserRole).toInt() == Number) {
            lstLicence->setCurrentRow(i);
            lstLicence->item(i)->setSelected(true);
            OK_Click();
            return;
        }
    }
}

// Both windows stay over the record until closed; the record's lists are
// read again each time they open, so they show what was changed there.
void Form29::Familles_Click()
{
    auto* familles = new Form87(m_services, m_ouvre, m_club, this);
    // Made its own window; it is application-modal and deleted when closed.
    familles->setWindowFlag(Qt::Window);
    familles->setAttribute(Qt::WA_DeleteOnClose);
    familles->setWindowModality(Qt::ApplicationModal);
    familles->show();
}

void Form29::SansCertificat_Click()
{
    auto* liste = new Form5(m_services, m_ouvre, m_club, this);
    liste->setAttribute(Qt::WA_DeleteOnClose);
    liste->setWindowModality(Qt::ApplicationModal);
    liste->show();
}

void Form29::Tarifs_Click()
{
    auto* tarifs = new Form88(m_services, m_ouvre, this);
    tarifs->setWindowFlag(Qt::Window);
    tarifs->setAttribute(Qt::WA_DeleteOnClose);
    tarifs->setWindowModality(Qt::ApplicationModal);
    tarifs->show();
    // Opens straight on a blank new tariff.
    tarifs->Nouveau_Click();
}

void Form29::OK_Click()
{
    QListWidgetItem* choisi = nullptr;
    // The member is taken from the first list, in the order name, first name, licence, whose
    // current item is selected.
    for (QListWidget* l : {lstNom, lstPrenom, lstLicence}) {
        if (l->currentItem() && l->currentItem()->isSelected()) {
            choisi = l->currentItem();
            break;
        }
    }
    if (!choisi) {
        m_services.dialogs.inform(QStringLiteral("Judoka non trouvé"));
        return;
    }
    const std::optional<FicheJudoka> fiche = m_fiches.charge(choisi->data(Qt::UserRole).toInt());
    // When nothing is loaded, the window stays as it is.
    if (!fiche)
        return;
    remplit(*fiche);
    mnuImprimer->setEnabled(true);
    setWindowTitle(Caption + QStringLiteral(" #") + QString::number(fiche->Number));
    SSTab1->setEnabled(true);
    SSTab1->show();
    fraRecherche->hide();
    mnuSupprimer->setEnabled(true);
    // Mode 1 shows the modify button, mode 2 the save button, and any other mode the delete
    // button.
    montreBouton(m_mode == 1 ? cmdEnregistrerModifs : m_mode == 2 ? cmdEnregistrer : cmdEffacer);
}

void Form29::remplit(const FicheJudoka& f)
{
    // m_chargement holds from here until every box is filled, so the family, course and tab
    // reactions ignore the window's own changes.
    m_chargement = true;
    SSTab1->setCurrentIndex(TabPersonnel);
    m_numero = f.Number;
    m_famille = f.nfamille;
    m_cours = f.ncours;
    txtNom->setText(f.nom);
    txtPrenom->setText(f.prenom);
    dtpNaissance->setDate(f.naissance);
    txtAdresse->setText(f.adresse);
    txtAdresseSuite->setText(f.adresseSuite);
    txtCodePostal->setText(f.codePostal);
    txtVille->setText(f.ville);
    txtTel->setText(f.ntel);
    txtPortable->setText(f.ntelp);
    txtEmail->setText(f.email);
    chkCertificat->setChecked(f.certificat);
    const bool payes[6] = {f.P_licence, f.P_1tri, f.P_2tri, f.P_3tri, f.P_div, f.P_env};
    for (int i = 0; i < 6; ++i)
        chkPaye[i]->setChecked(payes[i]);
    (f.P_1fois ? optUnVersement : optPlusieurs)->setChecked(true);
    txtClub->setText(f.club);
    txtLicenceClub->setText(f.licenceClub);
    txtLicence->setText(f.licence);
    chkResultats->setChecked(f.demandeResultats);
    txtCategorie->clear();
    txtPoids->setText(f.poids);
    // A belt that is not in the list gives index -1, so no belt is shown.
    cboCeinture->setCurrentIndex(cboCeinture->findText(f.ceinture));
    for (int i = 0; i < NbCeinturesObtenues; ++i) {
        chkCeinture[i]->setChecked(f.ceintureObtenue[i]);
        // A date is set only when the stored one is valid; otherwise the box keeps the date it
        // already holds.
        if (f.ceintureDate[i].isValid())
            dtpCeinture[i]->setDate(f.ceintureDate[i]);
        dtpCeinture[i]->setVisible(f.ceintureObtenue[i]);
    }
    // The lists are read before the ids are reselected in them.
    chargeFamilles();
    chargeCours();
    chargeTarifs();
    // The stored designation is set after the list is loaded, and then its amounts and reductions
    // are shown.
    cboTarif->setEditText(f.desTarifs);
    montreTarif();
    m_chargement = false;
    // Taken after the filling, so a record that was just loaded counts as unchanged.
    m_vue = saisie();
}

FicheJudoka Form29::saisie() const
{
    FicheJudoka f;
    // Number, family and course come from ids that the window holds, not from the boxes.
    f.Number = m_numero;
    f.nom = txtNom->text();
    f.prenom = txtPrenom->text();
    f.naissance = dtpNaissance->date();
    f.nfamille = m_famille;
    f.adresse = txtAdresse->text();
    f.adresseSuite = txtAdresseSuite->text();
    f.codePostal = txtCodePostal->text();
    f.ville = txtVille->text();
    f.ntel = txtTel->text();
    f.ntelp = txtPortable->text();
    f.email = txtEmail->text();
    f.certificat = chkCertificat->isChecked();
    f.desTarifs = cboTarif->currentText();
    bool* payes[6] = {&f.P_licence, &f.P_1tri, &f.P_2tri, &f.P_3tri, &f.P_div, &f.P_env};
    for (int i = 0; i < 6; ++i)
        *payes[i] = chkPaye[i]->isChecked();
    f.P_1fois = optUnVersement->isChecked();
    f.ncours = m_cours;
    f.club = txtClub->text();
    f.licenceClub = txtLicenceClub->text();
    f.licence = txtLicence->text();
    f.demandeResultats = chkResultats->isChecked();
    f.poids = txtPoids->text();
    f.ceinture = cboCeinture->currentText();
    for (int i = 0; i < NbCeinturesObtenues; ++i) {
        f.ceintureObtenue[i] = chkCeinture[i]->isChecked();
        f.ceintureDate[i] = dtpCeinture[i]->date();
    }
    return f;
}

// ---- New, save, delete, print, resets ----------------------------------------

void Form29::videChamps()
{
    for (QLineEdit* e : {txtNom, txtPrenom, txtAdresse, txtAdresseSuite, txtCodePostal, txtVille, txtTel, txtPortable,
                         txtEmail, txtLicence, txtCategorie, txtPoids})
        e->clear();
    // The six amounts; the paid ticks are cleared below.
    for (QLineEdit* e : txtMontant)
        e->clear();
    for (QComboBox* c : {static_cast<QComboBox*>(cboFamille), static_cast<QComboBox*>(cboTarif),
                         static_cast<QComboBox*>(cboCours)}) {
        // Leaves no line chosen and no text, for family, tariff and course alike.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    cboCeinture->setCurrentIndex(-1);
    chkCertificat->setChecked(false);
    for (QCheckBox* c : chkPaye)
        c->setChecked(false);
    chkResultats->setChecked(false);
}

void Form29::Nouveau_Click()
{
    if (!quitteFiche())
        return;
    nouvelleFiche();
}

void Form29::nouvelleFiche()
{
    m_chargement = true;
    setWindowTitle(Caption);
    mnuImprimer->setEnabled(false);
    mnuSupprimer->setEnabled(false);
    SSTab1->setEnabled(true);
    SSTab1->setCurrentIndex(TabPersonnel);
    SSTab1->show();
    fraRecherche->hide();
    montreBouton(cmdEnregistrer);
    videChamps();
    txtClub->setText(m_club.Nom_Club);
    // The club's licence number for the members it registers, else none:
    // the save then says where it comes from and where to correct it.
    txtLicenceClub->setText(refusLicenceClub(m_club.Licence_FFJDA).isEmpty() ? m_club.Licence_FFJDA.trimmed()
                                                                              : QString());
    // A new member's birth date starts at today.
    dtpNaissance->setDate(m_services.clock.today());
    m_numero = -1;
    m_famille = -1;
    m_cours = -1;
    // Mode 2 with no number turns on the first-name homonym check and makes the save add a record.
    m_mode = 2;
    chargeFamilles();
    chargeCours();
    chargeTarifs();
    m_chargement = false;
    // The blank record becomes the reference, so leaving it untouched asks nothing.
    m_vue = saisie();
    txtNom->setFocus();
}

bool Form29::Enregistrer_Click()
{
    FicheJudoka f = saisie();
    // enregistre works on f itself. It can rewrite the phone numbers and the weight, and it gives
    // a new record its number, which the lines below take back.
    const bool enregistree = m_fiches.enregistre(f, m_mode);
    // The placeholders of the checks are shown as they are stored.
    txtTel->setText(f.ntel);
    txtPortable->setText(f.ntelp);
    txtPoids->setText(f.poids);
    if (!enregistree) {
        // An empty club licence number is taken as the cause of the refusal.
        if (f.licenceClub.isEmpty()) {
            // The message said where the number comes from: the place to
            // correct it is shown.
            SSTab1->setCurrentIndex(TabClub);
            cmdLicenceClub->setFocus();
        }
        return false;
    }
    // A new record is now a stored one: the next save modifies it.
    m_numero = f.Number;
    m_mode = 1;
    setWindowTitle(Caption + QStringLiteral(" #") + QString::number(m_numero));
    montreBouton(cmdEnregistrerModifs);
    mnuImprimer->setEnabled(true);
    mnuSupprimer->setEnabled(true);
    m_vue = saisie();
    return true;
}

void Form29::LicenceClub_Click()
{
    Dialogs& ui = m_services.dialogs;
    const QString titre = QStringLiteral("N° de licence du club");
    // The input is prefilled with the current number and trimmed; cancelling or leaving it blank
    // changes nothing.
    const QString texte = ui.input(QStringLiteral("Numéro de licence FFJDA du club (%1 caractères au plus) :")
                                       .arg(LongueurLicenceClub),
                                   titre, m_club.Licence_FFJDA)
                              .trimmed();
    if (texte.isEmpty())
        return;
    if (const QString refus = refusLicenceClub(texte); !refus.isEmpty()) {
        ui.inform(refus, MsgIcon::Exclamation, titre);
        return;
    }
    txtLicenceClub->setText(texte);
    // A number equal to the one in the settings needs no write.
    if (texte == m_club.Licence_FFJDA)
        return;
    // Kept in the settings as the start-up window keeps it; in force for
    // the run even when the file cannot be written.
    if (!m_club.write(m_club.Nom_Club, m_club.Ville_Club, texte))
        ui.inform(QStringLiteral("Le n° de licence du club n'a pas pu être enregistré dans les paramètres : il "
                                 "sera utilisé jusqu'à la fermeture du logiciel."),
                  MsgIcon::Exclamation, titre);
    m_club.Licence_FFJDA = texte;
    txtLicenceClub->setText(texte);
}

void Form29::Supprimer_Click()
{
    // Nothing is deleted here: the pages are locked, mode 3 is set and Effacer is shown, and
    // Effacer_Click does the deletion. Mode 3 keeps modifiee false, so leaving does not ask to
    // save.
    mnuImprimer->setEnabled(false);
    SSTab1->setCurrentIndex(TabPersonnel);
    SSTab1->setEnabled(false);
    montreBouton(cmdEffacer);
    m_mode = 3;
}

void Form29::Effacer_Click()
{
    // When supprime answers false, nothing changes on screen.
    if (!m_fiches.supprime(m_numero, txtNom->text(), txtPrenom->text()))
        return;
    setWindowTitle(Caption);
    m_numero = -1;
    SSTab1->setEnabled(false);
    // After the deletion, neither record nor search is shown, as at start.
    SSTab1->hide();
    montreBouton(nullptr);
    fraRecherche->hide();
    mnuSupprimer->setEnabled(false);
}

void Form29::Imprimer_Click()
{
    // A record with no number yet, new and unsaved, cannot be printed.
    if (m_numero < 0)
        return;
    ImpressionFiche::imprime(m_services, m_club, m_ouvre, m_numero);
}

void Form29::RemiseAZero_Click(RemiseAZero quoi)
{
    // The shown record is left first; if the user cancels, nothing is reset.
    if (!quitteFiche())
        return;
    SSTab1->hide();
    fraRecherche->hide();
    montreBouton(nullptr);
    m_fiches.remiseAZero(quoi);
}

void Form29::closeEvent(QCloseEvent* event)
{
    // quitte starts true, so if the action ends without quitteFiche having answered, the window
    // still closes.
    bool quitte = true;
    action([&] { quitte = quitteFiche(); });
    if (!quitte) {
        event->ignore();
        return;
    }
    event->accept();
    QMainWindow::closeEvent(event);
}

} // namespace vako::gui
