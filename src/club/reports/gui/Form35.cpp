/*
 * Dialog over a ChoixJudokas, which holds the state; the list widgets hold none of their own. The
 * free Charge_Liste_Club reads the members into it with the typed year, and each button or
 * double-click changes it. affiche then rebuilds both list widgets from it, so a double-clicked
 * row is a row of m_choix's lists. Printing hands the chosen set, the club identity and the opener
 * to ImpressionFiches.
 */
#include "club/reports/gui/Form35.h"

#include "club/reports/ImpressionFiches.h"
#include "platform/dialogs/Services.h"
#include "platform/gui/ControlesNommes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

const QString Form35::Caption = QStringLiteral("Impression de la liste des judokas du club");

namespace {

// A list widget owned by parent, named so it can be found by object name.
QListWidget* liste(QWidget* parent, const char* nom)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(nom));
    return l;
}

} // namespace

// services is held by reference and must outlive the dialog; the opener is moved in and the club
// identity kept by value.
Form35::Form35(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_ouvre(std::move(ouvre))
    , m_club(club)
{
    setObjectName(QStringLiteral("Form35"));
    setWindowTitle(Caption);

    Frame1 = new QGroupBox(QStringLiteral("Liste des judokas"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    List1 = liste(Frame1, "List1");
    txtAnnee = new QLineEdit(Frame1);
    txtAnnee->setObjectName(QStringLiteral("txtAnnee"));
    // A year of birth takes four characters.
    txtAnnee->setMaxLength(4);
    cmdRechercher = bouton(QStringLiteral("Rechercher"), QStringLiteral("cmdRechercher"), Frame1);
    cmdAjouterTous = bouton(QStringLiteral("Ajouter tous"), QStringLiteral("cmdAjouterTous"), Frame1);
    auto* annee = new QHBoxLayout;
    annee->addWidget(new QLabel(QStringLiteral("Année de naissance"), Frame1));
    annee->addWidget(txtAnnee);
    annee->addWidget(cmdRechercher);
    auto* gauche = new QVBoxLayout(Frame1);
    gauche->addWidget(List1);
    gauche->addLayout(annee);
    gauche->addWidget(cmdAjouterTous);

    Frame2 = new QGroupBox(QStringLiteral("Liste des judokas à imprimer"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    List2 = liste(Frame2, "List2");
    cmdImprimer = bouton(QStringLiteral("Imprimer la liste"), QStringLiteral("cmdImprimer"), Frame2);
    cmdFin = bouton(QStringLiteral("Fin"), QStringLiteral("cmdFin"), Frame2);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(cmdImprimer);
    boutons->addWidget(cmdFin);
    auto* droite = new QVBoxLayout(Frame2);
    droite->addWidget(List2);
    droite->addLayout(boutons);

    auto* tout = new QHBoxLayout(this);
    tout->addWidget(Frame1);
    tout->addWidget(Frame2);

    connect(cmdRechercher, &QPushButton::clicked, this, &Form35::Rechercher_Click);
    connect(cmdAjouterTous, &QPushButton::clicked, this, &Form35::AjouterTous_Click);
    connect(cmdImprimer, &QPushButton::clicked, this, &Form35::Imprimer_Click);
    // Fin closes the dialog as accepted.
    connect(cmdFin, &QPushButton::clicked, this, &QDialog::accept);
    // The item is turned back into its row. That row matches m_choix's list because affiche fills
    // List1 in that order.
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List1_DblClick(List1->row(item)); });
    connect(List2, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List2_DblClick(List2->row(item)); });

    resize(700, 450);
    // Loaded once at construction, while txtAnnee is still empty.
    Charge_Liste_Club();
}

Form35::~Form35() = default;

void Form35::Charge_Liste_Club()
{
    QStringList lignes;
    // Qualified so it calls the free function of namespace vako; this member would otherwise call
    // itself.
    vako::Charge_Liste_Club(m_services.dialogs, m_ouvre, txtAnnee->text(), lignes);
    // After an error the list shows what was read.
    m_choix.setMembres(std::move(lignes));
    affiche();
}

void Form35::Rechercher_Click()
{
    Charge_Liste_Club();
    // The title shows the count only after a search, for example "Liste des Judokas (42)". Until
    // then it keeps its construction text.
    Frame1->setTitle(QStringLiteral("Liste des Judokas (%1)").arg(List1->count()));
}

void Form35::AjouterTous_Click()
{
    // The busy cursor lasts as long as sablier, until the method returns. Both lists are hidden
    // while they are refilled and shown again after.
    BusyCursor sablier(m_services.dialogs);
    List1->hide();
    List2->hide();
    m_choix.ajouteTous();
    affiche();
    List1->show();
    List2->show();
}

void Form35::Imprimer_Click()
{
    // Prints whatever is chosen at the time of the click.
    ImpressionFiches::Imprime_Fiches(m_services, m_club, m_ouvre, m_choix.ensembleChoisis());
}

void Form35::List1_DblClick(int row)
{
    // Moves the member at row to the chosen side, then redraws both lists.
    m_choix.choisit(row);
    affiche();
}

void Form35::List2_DblClick(int row)
{
    // Gives the chosen member at row back to the member side, then redraws.
    m_choix.rend(row);
    affiche();
}

void Form35::affiche()
{
    // Each widget is cleared and refilled from m_choix every time, so row i of a widget is element
    // i of its list.
    List1->clear();
    List1->addItems(m_choix.membres());
    List2->clear();
    List2->addItems(m_choix.choisis());
}

} // namespace vako::gui
