/*
 * Dialog that splits the members of the meet shown in Form41 into candidates and chosen members,
 * and prints a sheet for the chosen ones. It holds no list of its own: ListeInvitations keeps the
 * members and both index lists, and after every change remplit() rebuilds both QListWidgets from
 * them. Because of this, the row number of a line is its position in candidats() or choisis(). The
 * meet is read from Form41's screen on each Initialiser and on each print.
 */
#include "club/meets/gui/Form42.h"

#include "club/meets/gui/Form41.h"
#include "common/EngineErrors.h"
#include "platform/dialogs/Services.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

const QString Form42::Caption = QStringLiteral("Imprimer les feuilles d'invitation à une rencontre à partir d'une liste");

namespace {

QPushButton* bouton(const QString& texte, QWidget* parent)
{
    auto* b = new QPushButton(texte, parent);
    b->setToolTip(texte);
    return b;
}

QString compte(int n)
{
    // compte(3) gives "[3 judoka(s)]".
    return QStringLiteral("[%1 judoka(s)]").arg(n);
}

} // namespace

Form42::Form42(Services& services, OuvreBaseClub ouvre, Form41& invitations, QWidget* parent)
    : QDialog(parent), m_services(services), m_form41(invitations), m_liste(services, std::move(ouvre))
{
    setWindowTitle(Caption);
    auto* grille = new QGridLayout(this);
    grille->addWidget(new QLabel(QStringLiteral("Liste des judokas"), this), 0, 0);
    grille->addWidget(new QLabel(QStringLiteral("Listes des judokas à imprimer"), this), 0, 2);
    lstCandidats = new QListWidget(this);
    lstChoisis = new QListWidget(this);
    grille->addWidget(lstCandidats, 1, 0);
    grille->addWidget(lstChoisis, 1, 2);
    lblCandidats = new QLabel(this);
    lblChoisis = new QLabel(this);
    grille->addWidget(lblCandidats, 2, 0);
    grille->addWidget(lblChoisis, 2, 2);

    auto* milieu = new QVBoxLayout;
    cmdAjouter = bouton(QStringLiteral("Ajouter"), this);
    cmdEnlever = bouton(QStringLiteral("Enlever"), this);
    cmdAjouterTous = bouton(QStringLiteral("Ajouter tous"), this);
    cmdEnleverTous = bouton(QStringLiteral("Enlever tous"), this);
    cmdInitialiser = bouton(QStringLiteral("Initialiser"), this);
    for (QPushButton* b : {cmdAjouter, cmdEnlever, cmdAjouterTous, cmdEnleverTous, cmdInitialiser})
        milieu->addWidget(b);
    grille->addLayout(milieu, 1, 1);

    auto* bas = new QHBoxLayout;
    chkSeparer = new QCheckBox(QStringLiteral("Sépater les catégories par une feuille blanche"), this);
    // Blank separator sheets are on by default.
    chkSeparer->setChecked(true);
    cmdImprimer = bouton(QStringLiteral("Imprimer"), this);
    cmdFin = bouton(QStringLiteral("Fin"), this);
    bas->addWidget(chkSeparer);
    bas->addWidget(cmdImprimer);
    bas->addWidget(cmdFin);
    grille->addLayout(bas, 3, 0, 1, 3);

    const auto ajoute = [this] {
        // currentRow() is -1 when no line is selected; ajoute then shows its message and moves
        // nothing. The lists are refilled either way.
        m_liste.ajoute(lstCandidats->currentRow());
        remplit();
    };
    const auto enleve = [this] {
        m_liste.enleve(lstChoisis->currentRow());
        remplit();
    };
    connect(cmdAjouter, &QPushButton::clicked, this, ajoute);
    connect(cmdEnlever, &QPushButton::clicked, this, enleve);
    // A double-clicked line moves once the list has finished with it: the
    // lists are filled again, which deletes their items.
    connect(lstCandidats, &QListWidget::itemDoubleClicked, this, ajoute, Qt::QueuedConnection);
    connect(lstChoisis, &QListWidget::itemDoubleClicked, this, enleve, Qt::QueuedConnection);
    connect(cmdAjouterTous, &QPushButton::clicked, this, [this] {
        m_liste.ajouteTous();
        remplit();
    });
    connect(cmdEnleverTous, &QPushButton::clicked, this, [this] {
        m_liste.enleveTous();
        remplit();
    });
    connect(cmdInitialiser, &QPushButton::clicked, this, [this] { initialise(); });
    connect(cmdImprimer, &QPushButton::clicked, this, [this] {
        // Printing uses Form41's current entry and its ImpressionInvitation, and leaves both lists
        // unchanged.
        m_liste.imprime(m_form41.saisie(), m_form41.impression(), chkSeparer->isChecked());
    });
    connect(cmdFin, &QPushButton::clicked, this, &QDialog::accept);

    // The lists are filled at once, so the dialog opens showing the candidates.
    initialise();
}

void Form42::initialise()
{
    // remplit() runs even if Initialise failed, showing whatever lists ListeInvitations then
    // holds.
    sansErreurMoteur(m_services.dialogs, [this] { m_liste.Initialise(m_form41.saisie()); });
    remplit();
}

void Form42::remplit()
{
    const auto rempli = [this](QListWidget* liste, const QList<int>& index) {
        liste->clear();
        for (int i : index) {
            // The text of each line comes from MembreInvite::ligne(). UserRole keeps the member
            // Number, not the licence, because two members may share a licence number.
            auto* item = new QListWidgetItem(m_liste.membres()[i].ligne(), liste);
            item->setData(Qt::UserRole, m_liste.membres()[i].number);
        }
    };
    rempli(lstCandidats, m_liste.candidats());
    rempli(lstChoisis, m_liste.choisis());
    lblCandidats->setText(compte(lstCandidats->count()));
    lblChoisis->setText(compte(lstChoisis->count()));
}

} // namespace vako::gui
