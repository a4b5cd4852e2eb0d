/*
 * Lays out the club directory window and drives RepertoireClubs from it. Each change of the name
 * text runs cherche, which stores the club found (its place and its fields) in m_club and fills
 * the boxes. Saving and deleting pass that stored club back, so the directory can check that the
 * row still holds it. After a write the name list is reloaded and the search run again; a stale
 * row reloads instead.
 */
#include "club/members/gui/Form28.h"

#include "club/members/ListeClubsPlate.h"
#include "platform/dialogs/Services.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vako::gui {

const QString Form28::Caption = QStringLiteral("Coordonnées des clubs");

namespace {

QLineEdit* boite(int longueur)
{
    auto* e = new QLineEdit;
    e->setMaxLength(longueur);
    return e;
}

} // namespace

Form28::Form28(Services& services, OuvreBaseClub ouvre, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services), m_repertoire(services, std::move(ouvre))
{
    setObjectName(QStringLiteral("Form28"));
    setWindowTitle(Caption);
    cboNomClub = new QComboBox;
    cboNomClub->setEditable(true);
    // NoInsert: a typed name never becomes a list item; the list changes only by reloading after a
    // write.
    cboNomClub->setInsertPolicy(QComboBox::NoInsert);
    // The stored name holds no more.
    cboNomClub->lineEdit()->setMaxLength(RepertoireClubs::LongueurNom);
    txtResponsable = boite(20);
    txtAdresse = boite(40);
    txtAdresseSuite = boite(40);
    txtCodePostal = boite(5);
    txtVille = boite(25);
    txtTelephone = boite(14);
    txtLicence = boite(8);
    // Their text is put in capitals when they lose the focus, through eventFilter.
    for (QLineEdit* e : {txtResponsable, txtVille})
        e->installEventFilter(this);

    cmdNouveau = new QPushButton(QStringLiteral("Nouveau"));
    cmdEnregistrer = new QPushButton(QStringLiteral("Enregistrer"));
    cmdSupprimer = new QPushButton(QStringLiteral("Supprimer"));
    cmdSupprimer->setEnabled(false);
    cmdImprimer = new QPushButton(QStringLiteral("Imprimer la liste des clubs"));
    cmdFin = new QPushButton(QStringLiteral("Fin"));

    auto* haut = new QHBoxLayout;
    haut->addStretch();
    haut->addWidget(cmdNouveau);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nom du club"), cboNomClub);
    form->addRow(QStringLiteral("Nom du responsable"), txtResponsable);
    form->addRow(QStringLiteral("Adresse"), txtAdresse);
    form->addRow(QString(), txtAdresseSuite);
    form->addRow(QStringLiteral("Code postal"), txtCodePostal);
    form->addRow(QStringLiteral("Ville"), txtVille);
    form->addRow(QStringLiteral("Téléphone"), txtTelephone);
    form->addRow(QStringLiteral("N° de licence du Club"), txtLicence);
    auto* bas = new QHBoxLayout;
    for (QPushButton* b : {cmdEnregistrer, cmdSupprimer, cmdImprimer, cmdFin})
        bas->addWidget(b);
    auto* vbox = new QVBoxLayout(this);
    vbox->addLayout(haut);
    vbox->addLayout(form);
    vbox->addLayout(bas);

    connect(cmdNouveau, &QPushButton::clicked, this, &Form28::Nouveau_Click);
    connect(cmdEnregistrer, &QPushButton::clicked, this, &Form28::Enregistrer_Click);
    connect(cmdSupprimer, &QPushButton::clicked, this, &Form28::Supprimer_Click);
    connect(cmdImprimer, &QPushButton::clicked, this, &Form28::Imprimer_Click);
    connect(cmdFin, &QPushButton::clicked, this, &QWidget::close);
    // Every change of the name, typed or picked, runs the search.
    connect(cboNomClub, &QComboBox::currentTextChanged, this, &Form28::cherche);

    m_services.dialogs.status(QStringLiteral("Consultation de la liste des clubs."));
    rechargeNoms();
}

bool Form28::eventFilter(QObject* watched, QEvent* event)
{
    // Only the boxes given this filter reach it. Any loss of focus, even to a message box, puts
    // the text in capitals, and the event is then passed on unchanged.
    if (event->type() == QEvent::FocusOut)
        if (auto* e = qobject_cast<QLineEdit*>(watched))
            e->setText(e->text().toUpper());
    return QWidget::eventFilter(watched, event);
}

void Form28::rechargeNoms()
{
    // The blocker keeps clear and addItems from running the search on passing texts; the typed
    // text is put back with no item selected.
    const QSignalBlocker bloque(cboNomClub);
    const QString texte = cboNomClub->currentText();
    cboNomClub->clear();
    if (const auto noms = m_repertoire.noms())
        cboNomClub->addItems(*noms);
    cboNomClub->setCurrentIndex(-1);
    cboNomClub->setEditText(texte);
}

void Form28::cherche()
{
    // Reset first, so a failed search leaves no club remembered. A name that is not found leaves
    // the other boxes as they are.
    m_club = ClubTrouve{};
    if (const auto trouve = m_repertoire.cherche(cboNomClub->currentText())) {
        m_club = *trouve;
        if (m_club.position >= 0)
            montre(m_club.fiche);
    }
    cmdSupprimer->setEnabled(m_club.position >= 0);
}

FicheClub Form28::saisie() const
{
    return {cboNomClub->currentText(), txtResponsable->text(), txtAdresse->text(), txtAdresseSuite->text(),
            txtCodePostal->text(), txtVille->text(), txtTelephone->text(), txtLicence->text()};
}

void Form28::montre(const FicheClub& f)
{
    txtResponsable->setText(f.responsable);
    txtAdresse->setText(f.adresse);
    txtAdresseSuite->setText(f.adresseSuite);
    txtCodePostal->setText(f.codePostal);
    txtVille->setText(f.ville);
    txtTelephone->setText(f.telephone);
    txtLicence->setText(f.licence);
}

void Form28::Nouveau_Click()
{
    {
        const QSignalBlocker bloque(cboNomClub);
        cboNomClub->setCurrentIndex(-1);
        cboNomClub->setEditText(QString());
    }
    montre(FicheClub{});
    m_club = ClubTrouve{};
    cmdSupprimer->setEnabled(false);
    cboNomClub->setFocus();
}

void Form28::Enregistrer_Click()
{
    const FicheClub s = saisie();
    switch (m_repertoire.enregistre(s, m_club)) {
    case Ecriture::Refusee:
        return;
    case Ecriture::Perimee:
        // The row changed under the window, so the names are reloaded and the search run again,
        // and the boxes show what the row holds now.
        rechargeNoms();
        cherche();
        return;
    case Ecriture::Faite:
        break;
    }
    {
        // The saved name is set without a search. The list is then reloaded and the search run,
        // which finds the club's new place; a renamed club can move in name order.
        const QSignalBlocker bloque(cboNomClub);
        cboNomClub->setEditText(s.nom);
    }
    rechargeNoms();
    cherche();
}

void Form28::Supprimer_Click()
{
    switch (m_repertoire.supprime(m_club)) {
    case Ecriture::Refusee:
        return;
    case Ecriture::Perimee:
        rechargeNoms();
        cherche();
        return;
    case Ecriture::Faite:
        break;
    }
    // Clears the boxes and the remembered club first, so the reload then keeps the empty name.
    Nouveau_Click();
    rechargeNoms();
}

void Form28::Imprimer_Click()
{
    // Prints from the same directory object that the window uses.
    ListeClubsPlate::imprime(m_services, m_repertoire);
}

} // namespace vako::gui
