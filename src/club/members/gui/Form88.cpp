/*
 * Edits club tariffs in a main window whose mode is held in m_mode: -1 idle, 1 new, 2 modify and 3
 * delete. The typed values live in m_saisie. lit copies the boxes into it and recomputes the
 * total; affiche writes it back into the boxes, sets the check boxes and locks boxes as
 * diversVerrouille and trimestresVerrouilles decide. m_affichage is true while affiche runs, so
 * the textChanged handlers do not read back boxes that are only half rewritten. Leaving a box is
 * checked in eventFilter, and saving, loading and deleting go through m_tarifs.
 */
#include "club/members/gui/Form88.h"

#include "platform/dialogs/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

namespace vako::gui {

namespace {

// Right-aligned box used for every amount, including the read-only total.
QLineEdit* montant()
{
    auto* e = new QLineEdit;
    e->setAlignment(Qt::AlignRight);
    return e;
}

// True when each character is a digit or appears in permis; empty text gives true. For example,
// seulement("12a", "") is false.
bool seulement(const QString& texte, const QString& permis)
{
    for (const QChar c : texte)
        if (!c.isDigit() && !permis.contains(c))
            return false;
    return true;
}

} // namespace

const QString Form88::Caption = QStringLiteral("Descriptif tarifs");

Form88::Form88(Services& services, OuvreBaseClub ouvre, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_tarifs(services, std::move(ouvre))
{
    setObjectName(QStringLiteral("Form88"));
    setWindowTitle(Caption);
    mnuQuitter = menuBar()->addAction(QStringLiteral("&Quitter"), this, &QWidget::close);
    QMenu* tarifs = menuBar()->addMenu(QStringLiteral("&Tarifs"));
    mnuNouveau = tarifs->addAction(QStringLiteral("Nouveau"), this, &Form88::Nouveau_Click);
    mnuModifier = tarifs->addAction(QStringLiteral("Modifier"), this, &Form88::Modifier_Click);
    mnuSupprimer = tarifs->addAction(QStringLiteral("Supprimer"), this, &Form88::Supprimer_Click);
    QMenu* imprimer = menuBar()->addMenu(QStringLiteral("&Imprimer"));
    imprimer->addAction(QStringLiteral("Imprimer ce tarif"));
    imprimer->addAction(QStringLiteral("Imprimer tous les tarifs"));
    mnuImprimer = imprimer->menuAction();
    mnuImprimer->setEnabled(false);

    auto* centre = new QWidget;
    auto* vbox = new QVBoxLayout(centre);
    // Both frames must exist before reinitialise, which touches every widget they hold.
    construitTarifs();
    construitSuppression();
    vbox->addWidget(fraTarifs);
    vbox->addWidget(fraSupprimer);
    setCentralWidget(centre);
    // The window opens idle, with both frames hidden.
    reinitialise();
    m_services.dialogs.status(QStringLiteral("Liste des tarifs ..."));
}

Form88::~Form88() = default;

void Form88::construitTarifs()
{
    fraTarifs = new QGroupBox(QStringLiteral("Tarifs"));
    auto* vbox = new QVBoxLayout(fraTarifs);

    auto* designation = new QGroupBox(QStringLiteral("Désignation"));
    auto* hd = new QHBoxLayout(designation);
    txtDesignation = new QLineEdit;
    txtDesignation->setMaxLength(30);
    cboDesignation = new QComboBox;
    hd->addWidget(txtDesignation);
    hd->addWidget(cboDesignation);
    vbox->addWidget(designation);

    auto* prix = new QGroupBox(QStringLiteral("Prix"));
    auto* gp = new QGridLayout(prix);
    txtLicence = montant();
    txtUnTri = montant();
    txtDeuxTri = montant();
    txtTroisTri = montant();
    txtDivers = montant();
    txtTotal = montant();
    // The total is only ever written by lit and affiche, from totalTarif.
    txtTotal->setReadOnly(true);
    const std::pair<const char*, QLineEdit*> lignes[] = {
        {"Licence", txtLicence}, {"1er trimestre", txtUnTri}, {"2nd trimestre", txtDeuxTri},
        {"3eme trimestre", txtTroisTri}, {"divers/réduc.", txtDivers}, {"Total", txtTotal}};
    int ligne = 0;
    for (const auto& [libelle, boite] : lignes) {
        gp->addWidget(new QLabel(QString::fromUtf8(libelle)), ligne, 0);
        gp->addWidget(boite, ligne, 1);
        gp->addWidget(new QLabel(QStringLiteral("€")), ligne, 2);
        ++ligne;
    }
    vbox->addWidget(prix);

    auto* reductions = new QGroupBox(QStringLiteral("Détail des réductions"));
    auto* gr = new QGridLayout(reductions);
    chkCoupSport = new QCheckBox(QStringLiteral("Coupon Sport"));
    chkPassSport = new QCheckBox(QStringLiteral("Pass-Sport"));
    chkTarifAmen = new QCheckBox(QStringLiteral("Tarif Aménagé"));
    txtPCoupSport = montant();
    txtPPassSport = montant();
    txtPTarifAmen = montant();
    const std::tuple<QCheckBox*, QLineEdit*, const char*, Reduction> reds[] = {
        {chkCoupSport, txtPCoupSport, "€", Reduction::CoupSport},
        {chkPassSport, txtPPassSport, "€", Reduction::PassSport},
        {chkTarifAmen, txtPTarifAmen, "€ / trimestre", Reduction::TarifAmenage}};
    ligne = 0;
    for (const auto& [coche, boite, unite, r] : reds) {
        gr->addWidget(coche, ligne, 0);
        gr->addWidget(boite, ligne, 1);
        gr->addWidget(new QLabel(QString::fromUtf8(unite)), ligne, 2);
        // Copied into a plain variable because a C++17 lambda cannot capture a structured binding.
        const Reduction laquelle = r;
        // Each check box reports which reduction it controls.
        connect(coche, &QCheckBox::toggled, this, [this, laquelle](bool c) { reduction(laquelle, c); });
        ++ligne;
    }
    vbox->addWidget(reductions);

    auto* enveloppes = new QGroupBox(QStringLiteral("Nombre d'enveloppes demandées"));
    txtEnveloppes = new QLineEdit;
    txtEnveloppes->setMaxLength(5);
    (new QHBoxLayout(enveloppes))->addWidget(txtEnveloppes);
    vbox->addWidget(enveloppes);

    cmdEnregistrer = new QPushButton(QStringLiteral("Enregistrer"));
    vbox->addWidget(cmdEnregistrer);
    connect(cmdEnregistrer, &QPushButton::clicked, this, &Form88::Enregistrer_Click);
    connect(cboDesignation, &QComboBox::activated, this, &Form88::choisit);

    for (QLineEdit* e : {txtLicence, txtUnTri, txtDeuxTri, txtTroisTri, txtDivers, txtPCoupSport, txtPPassSport,
                         txtPTarifAmen, txtEnveloppes}) {
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            // Skipped while affiche writes. A lone "-" in Divers is also skipped, so starting a
            // negative amount neither updates m_saisie nor the total until a digit follows.
            if (!m_affichage && !(e == txtDivers && txtDivers->text() == QLatin1String("-")))
                lit();
        });
        // Every amount box and the envelope count are checked by eventFilter when the focus leaves
        // them.
        e->installEventFilter(this);
    }
    txtDesignation->installEventFilter(this);
}

void Form88::construitSuppression()
{
    fraSupprimer = new QGroupBox(QStringLiteral("Supprimer un cours"));
    auto* vbox = new QVBoxLayout(fraSupprimer);
    lstSupprimer = new QListWidget;
    vbox->addWidget(lstSupprimer);
    auto* boutons = new QHBoxLayout;
    cmdSupprimer = new QPushButton(QStringLiteral("Supprimer"));
    cmdFin = new QPushButton(QStringLiteral("Fin"));
    boutons->addWidget(cmdSupprimer);
    boutons->addWidget(cmdFin);
    vbox->addLayout(boutons);
    connect(cmdSupprimer, &QPushButton::clicked, this, &Form88::SupprimerTarif_Click);
    connect(cmdFin, &QPushButton::clicked, this, &Form88::reinitialise);
}

void Form88::reinitialise()
{
    // The idle state: no mode, no earlier name, and an empty SaisieTarif.
    m_mode = -1;
    m_ancienne.clear();
    m_saisie = SaisieTarif();
    // affiche runs before hiding, so the boxes and check boxes are empty when a mode shows them
    // again.
    affiche();
    fraTarifs->hide();
    fraSupprimer->hide();
    txtDesignation->hide();
    txtDesignation->clear();
    cboDesignation->hide();
    cboDesignation->clear();
    lstSupprimer->clear();
}

void Form88::affiche()
{
    m_affichage = true;
    const std::pair<QLineEdit*, QString*> boites[] = {
        {txtLicence, &m_saisie.licence},       {txtUnTri, &m_saisie.unTri},
        {txtDeuxTri, &m_saisie.deuxTri},       {txtTroisTri, &m_saisie.troisTri},
        {txtDivers, &m_saisie.divers},         {txtEnveloppes, &m_saisie.enveloppes},
        {txtPCoupSport, &m_saisie.pCoupSport}, {txtPPassSport, &m_saisie.pPassSport},
        {txtPTarifAmen, &m_saisie.pTarifAmen}};
    // Only boxes whose text differs from m_saisie are written.
    for (const auto& [boite, texte] : boites)
        if (boite->text() != *texte)
            boite->setText(*texte);
    for (auto [coche, valeur] : {std::pair{chkCoupSport, m_saisie.coupSport}, std::pair{chkPassSport, m_saisie.passSport},
                                 std::pair{chkTarifAmen, m_saisie.tarifAmen}}) {
        // Without the blocker, setChecked would emit toggled and call reduction again from inside
        // affiche.
        const QSignalBlocker bloque(coche);
        coche->setChecked(valeur);
    }
    // A checked reduction locks its price box; for example, with Coupon Sport checked,
    // txtPCoupSport is read-only.
    txtPCoupSport->setReadOnly(m_saisie.coupSport);
    txtPPassSport->setReadOnly(m_saisie.passSport);
    txtDivers->setReadOnly(diversVerrouille(m_saisie));
    for (QLineEdit* e : {txtUnTri, txtDeuxTri, txtTroisTri, txtPTarifAmen})
        e->setReadOnly(trimestresVerrouilles(m_saisie));
    txtTotal->setText(totalTarif(m_saisie));
    m_affichage = false;
}

// Reads the nine value boxes but not the designation or the check boxes; the check box states in
// m_saisie change only through changeReduction or a load.
void Form88::lit()
{
    m_saisie.licence = txtLicence->text();
    m_saisie.unTri = txtUnTri->text();
    m_saisie.deuxTri = txtDeuxTri->text();
    m_saisie.troisTri = txtTroisTri->text();
    m_saisie.divers = txtDivers->text();
    m_saisie.enveloppes = txtEnveloppes->text();
    m_saisie.pCoupSport = txtPCoupSport->text();
    m_saisie.pPassSport = txtPPassSport->text();
    m_saisie.pTarifAmen = txtPTarifAmen->text();
    txtTotal->setText(totalTarif(m_saisie));
}

void Form88::reduction(Reduction r, bool cochee)
{
    // lit comes first so values typed but not yet read are not lost when affiche rewrites the
    // boxes; changeReduction may change values or show messages through the dialogs service.
    lit();
    changeReduction(m_saisie, r, cochee, m_services.dialogs);
    affiche();
}

void Form88::Nouveau_Click()
{
    reinitialise();
    // Mode 1 makes quitteDesignation refuse a designation that m_tarifs says is taken.
    m_mode = 1;
    fraTarifs->show();
    txtDesignation->show();
    txtDesignation->setFocus();
}

void Form88::Modifier_Click()
{
    reinitialise();
    m_mode = 2;
    fraTarifs->show();
    if (const auto liste = m_tarifs.liste())
        cboDesignation->addItems(*liste);
    // Leaves the combo blank; picking an entry calls choisit.
    cboDesignation->setCurrentIndex(-1);
    cboDesignation->show();
}

void Form88::Supprimer_Click()
{
    reinitialise();
    m_mode = 3;
    fraSupprimer->show();
    // Also refills the list after a successful deletion.
    if (const auto liste = m_tarifs.liste())
        lstSupprimer->addItems(*liste);
}

void Form88::choisit(int index)
{
    // -1 means no entry, so nothing is loaded.
    if (index < 0)
        return;
    const std::optional<SaisieTarif> s = m_tarifs.charge(cboDesignation->itemText(index));
    if (!s)
        return;
    m_saisie = *s;
    // The name as loaded, which Enregistrer_Click passes in mode 2 so that a renamed tariff
    // replaces the old one.
    m_ancienne = cboDesignation->itemText(index);
    txtDesignation->setText(s->designation);
    cboDesignation->hide();
    txtDesignation->show();
    affiche();
}

void Form88::quitteDesignation()
{
    // Designations are kept in upper case, matching what Enregistrer_Click stores.
    txtDesignation->setText(txtDesignation->text().toUpper());
    // An empty name is not checked; a taken name in new mode is cleared and the focus kept on the
    // box.
    if (m_mode == 1 && !txtDesignation->text().isEmpty() && !m_tarifs.designationLibre(txtDesignation->text())) {
        txtDesignation->clear();
        txtDesignation->setFocus();
    }
}

// A price box left: empty, or a number by the amounts' rule (a comma or a
// point); the licence in whole euros.
bool Form88::quittePrix(QLineEdit* e)
{
    const QString t = e->text();
    bool bon = true;
    QString message = QStringLiteral("Ce prix n'est pas valide (ex prix valide : 10,35).");
    if (e == txtEnveloppes) {
        // Envelopes accept digits only; empty text passes.
        bon = seulement(t, QString());
        message = QStringLiteral("Ce nombre n'est pas valide.");
    } else if (e == txtDivers) {
        // The second argument lets Divers take a sign, for example "-10,35".
        bon = t.isEmpty() || lireMontant(t, true).has_value();
        message = QStringLiteral("Ce prix n'est pas valide (ex prix valide : -10,35).");
    } else if (e == txtLicence) {
        const std::optional<double> v = lireMontant(t);
        // For example, "25" passes, but "25,50" fails because 25.5 differs from its floor of 25.
        bon = t.isEmpty() || (v && *v == std::floor(*v));
        message = QStringLiteral("Ce prix n'est pas valide : la licence s'enregistre en euros entiers (ex : 25).");
    } else if (e == txtUnTri || e == txtDeuxTri || e == txtTroisTri) {
        // Reduction price boxes reach none of these branches and always pass.
        bon = t.isEmpty() || lireMontant(t).has_value();
    }
    if (bon)
        return true;
    m_services.dialogs.message(message, MsgIcon::Exclamation);
    // The focus goes back to the faulty box.
    e->setFocus();
    return false;
}

void Form88::Enregistrer_Click()
{
    // Read first so the last typed value counts even when the focus never left its box.
    lit();
    m_saisie.designation = txtDesignation->text().toUpper();
    // A blank designation saves nothing and shows nothing.
    if (m_saisie.designation.trimmed().isEmpty())
        return;
    if (m_tarifs.enregistre(m_saisie, m_mode == 2 ? m_ancienne : QString())) {
        // Saved: a second save rewrites this tariff.
        m_mode = 2;
        m_ancienne = m_saisie.designation;
        txtDesignation->setText(m_saisie.designation);
        m_services.dialogs.status(QStringLiteral("Tarif %1 enregistré.").arg(m_saisie.designation));
    }
}

void Form88::SupprimerTarif_Click()
{
    QListWidgetItem* item = lstSupprimer->currentItem();
    // With no selected item, an empty designation is passed to supprime.
    const QString designation = item && item->isSelected() ? item->text() : QString();
    if (m_tarifs.supprime(designation))
        Supprimer_Click();
}

bool Form88::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or menu taking the focus is no leaving of the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Designation first; any other filtered box is an amount box checked by quittePrix,
            // and it is read only when valid and not while affiche is writing.
            if (watched == txtDesignation)
                quitteDesignation();
            else if (auto* e = qobject_cast<QLineEdit*>(watched); e && quittePrix(e) && !m_affichage)
                lit();
        }
    }
    // The event is always passed on, so a refused value does not stop the focus leaving;
    // quittePrix sets the focus back itself.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vako::gui
