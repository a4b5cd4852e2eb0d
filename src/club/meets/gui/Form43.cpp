/*
 * Window that builds the entry list of a meet. A meet is chosen first; members are then entered
 * with their weight and belt, removed, and the list is printed or exported as a copy. All state
 * lives in m_liste, and the window shows the lists it returns, each line carrying its id in
 * Qt::UserRole. The two group boxes take turns: Ouvrir lists the meets, and a double-click on one
 * hides that box and shows the entry frame. Clicking a member copies its details into the
 * read-only boxes, keeps its number in m_number for Ajouter, and flashes the red frame around
 * weight and belt.
 */
#include "club/meets/gui/Form43.h"

#include "app/ClubIdentity.h"
#include "club/meets/ExportEngagement.h"
#include "club/meets/ImpressionEngagement.h"
#include "common/EngineErrors.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vako::gui {

const QString Form43::Caption = QStringLiteral("Liste d'engagement");

namespace {

// Each line's id goes into UserRole, so a selection maps back to its row without parsing the text.
void remplit(QListWidget* liste, const QList<EntreeListe>& lignes)
{
    liste->clear();
    for (const EntreeListe& e : lignes) {
        auto* item = new QListWidgetItem(e.texte, liste);
        item->setData(Qt::UserRole, e.id);
    }
}

QLineEdit* lecture(QWidget* parent)
{
    auto* t = new QLineEdit(parent);
    t->setReadOnly(true);
    return t;
}

} // namespace

// Index 0 is "Inconnue". A belt missing from this list gives indexOf -1 in choisitJudoka, which
// leaves the combo with no selection.
const QStringList& Form43::ceintures()
{
    static const QStringList liste{
        QStringLiteral("Inconnue"),    QStringLiteral("Blanche"),     QStringLiteral("Blanche-Jaune"),
        QStringLiteral("Jaune"),       QStringLiteral("Jaune-Orange"), QStringLiteral("Orange"),
        QStringLiteral("Orange-Verte"), QStringLiteral("Verte"),      QStringLiteral("Verte-Bleue"),
        QStringLiteral("Bleue"),       QStringLiteral("Marron"),      QStringLiteral("Noire 1 Dan"),
        QStringLiteral("Noire 2 Dan"), QStringLiteral("Noire 3 Dan"), QStringLiteral("Noire 4 Dan"),
        QStringLiteral("Noire 5 Dan"), QStringLiteral("Noire 6 Dan"), QStringLiteral("Noire 7 Dan")};
    return liste;
}

Form43::Form43(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_club(club), m_liste(services, std::move(ouvre))
{
    setWindowTitle(Caption);
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Liste d'engagement"));
    mnuOuvrir = menu->addAction(QStringLiteral("Ouvrir"), this, [this] { ouvreListe(); });

    auto* centre = new QWidget(this);
    auto* vbox = new QVBoxLayout(centre);
    fraOuvrir = new QGroupBox(QStringLiteral("Ouvrir une liste"), centre);
    auto* vo = new QVBoxLayout(fraOuvrir);
    lstCompetitions = new QListWidget(fraOuvrir);
    vo->addWidget(lstCompetitions);
    vbox->addWidget(fraOuvrir);

    fraListe = new QGroupBox(centre);
    auto* g = new QGridLayout(fraListe);
    lstJudokas = new QListWidget(fraListe);
    g->addWidget(lstJudokas, 0, 0, 6, 1);
    txtNom = lecture(fraListe);
    txtPrenom = lecture(fraListe);
    txtCategorie = lecture(fraListe);
    txtAnnee = lecture(fraListe);
    const QStringList etiquettes{QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("Catégorie"),
                                 QStringLiteral("Année")};
    const QList<QLineEdit*> champs{txtNom, txtPrenom, txtCategorie, txtAnnee};
    for (int i = 0; i < champs.size(); ++i) {
        g->addWidget(new QLabel(etiquettes[i], fraListe), i, 1);
        g->addWidget(champs[i], i, 2);
    }
    fraRouge = new QFrame(fraListe);
    fraRouge->setFrameShape(QFrame::Box);
    fraRouge->setStyleSheet(QStringLiteral("QFrame { border: 2px solid red; }"));
    auto* hr = new QHBoxLayout(fraRouge);
    txtPoids = new QLineEdit(fraRouge);
    cboCeinture = new QComboBox(fraRouge);
    cboCeinture->addItems(ceintures());
    hr->addWidget(txtPoids);
    hr->addWidget(new QLabel(QStringLiteral("Kg"), fraRouge));
    hr->addWidget(cboCeinture);
    g->addWidget(fraRouge, 4, 1, 1, 2);
    fraRouge->setAutoFillBackground(false);
    cmdAjouter = new QPushButton(QStringLiteral("Ajouter"), fraListe);
    g->addWidget(cmdAjouter, 5, 1, 1, 2);
    lstEngages = new QListWidget(fraListe);
    g->addWidget(lstEngages, 0, 3, 5, 1);
    auto* boutons = new QHBoxLayout;
    cmdSupprimer = new QPushButton(QStringLiteral("Supprimer"), fraListe);
    cmdImprimer = new QPushButton(QStringLiteral("Imprimer"), fraListe);
    cmdCopie = new QPushButton(QStringLiteral("Copie compétition"), fraListe);
    for (QPushButton* b : {cmdSupprimer, cmdImprimer, cmdCopie})
        boutons->addWidget(b);
    g->addLayout(boutons, 5, 3);
    vbox->addWidget(fraListe);
    setCentralWidget(centre);

    tmrClignote = new QTimer(this);
    // 70 ms per toggle, so the four toggles of one flash take about 280 ms.
    tmrClignote->setInterval(70);
    connect(tmrClignote, &QTimer::timeout, this, [this] {
        // Four toggles, ending hidden.
        fraRouge->setStyleSheet(m_clignotements % 2 == 0 ? QStringLiteral("QFrame { border: 2px solid red; }")
                                                         : QStringLiteral("QFrame { border: 2px solid transparent; }"));
        // m_clignotements starts at 0 in choisitJudoka. Ticks 0 and 2 draw the border red and
        // ticks 1 and 3 make it transparent; after the fourth tick the timer stops and the border
        // is forced transparent.
        if (++m_clignotements >= 4) {
            tmrClignote->stop();
            fraRouge->setStyleSheet(QStringLiteral("QFrame { border: 2px solid transparent; }"));
        }
    });

    connect(lstCompetitions, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { choisitCompetition(item); });
    connect(lstJudokas, &QListWidget::itemClicked, this, [this] { choisitJudoka(); });
    connect(cmdAjouter, &QPushButton::clicked, this, [this] { ajoute(); });
    connect(cmdSupprimer, &QPushButton::clicked, this, [this] { supprime(); });
    // Queued so that the list finishes with the double-click before supprime refills it and
    // deletes the clicked item.
    connect(lstEngages, &QListWidget::itemDoubleClicked, this, [this] { supprime(); }, Qt::QueuedConnection);
    connect(cmdImprimer, &QPushButton::clicked, this, [this] {
        sansErreurMoteur(m_services.dialogs, [this] { ImpressionEngagement::Imprime_Liste(m_services, m_liste, m_club); });
    });
    connect(cmdCopie, &QPushButton::clicked, this, [this] {
        sansErreurMoteur(m_services.dialogs, [this] { ExportEngagement::Exporte_Liste(m_services, m_liste, m_club); });
    });

    fraOuvrir->hide();
    fraListe->hide();
    // Both frames start hidden, and only Ouvrir in the menu brings up the list of meets.
    fraRouge->setStyleSheet(QStringLiteral("QFrame { border: 2px solid transparent; }"));
}

Form43::~Form43() = default;

void Form43::ouvreListe()
{
    // The entry frame is hidden first. If Ouvre_Liste returns nothing, both frames stay hidden.
    fraListe->hide();
    if (auto lignes = m_liste.Ouvre_Liste()) {
        remplit(lstCompetitions, *lignes);
        fraOuvrir->show();
    }
}

void Form43::choisitCompetition(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString texte = item->text();
    const int ninv = item->data(Qt::UserRole).toInt();
    fraOuvrir->hide();
    fraListe->show();
    // The meet's name is the item text cut before its last ", Ref : ", so "A, Ref : 7" gives "A".
    // A text without that marker gives lastIndexOf -1, and left(-1) keeps the whole text.
    m_liste.Choisit_Competition(ninv, texte.left(texte.lastIndexOf(QStringLiteral(", Ref : "))));
    chargeListes();
}

void Form43::chargeListes()
{
    if (auto listes = m_liste.Charge_Listes()) {
        remplit(lstJudokas, listes->judokas);
        remplit(lstEngages, listes->engages);
    }
}

void Form43::choisitJudoka()
{
    QListWidgetItem* item = lstJudokas->currentItem();
    if (!item)
        return;
    // When nothing comes back, the boxes keep the previous member and m_number is unchanged.
    const auto d = m_liste.Choisit_Judoka(item->data(Qt::UserRole).toInt());
    if (!d)
        return;
    m_number = d->number;
    txtNom->setText(d->nom);
    txtPrenom->setText(d->prenom);
    txtCategorie->setText(d->categorie);
    // A year of 0 or below is shown as an empty box.
    txtAnnee->setText(d->annee > 0 ? QString::number(d->annee) : QString());
    txtPoids->setText(d->poids);
    cboCeinture->setCurrentIndex(ceintures().indexOf(d->ceinture));
    // Resetting the count lets a new click restart a flash that is already running.
    m_clignotements = 0;
    tmrClignote->start();
}

void Form43::ajoute()
{
    // A selected member line is required, but the member added is m_number, the one last loaded by
    // choisitJudoka, with the weight and belt as now edited.
    if (!lstJudokas->currentItem())
        return;
    m_liste.Ajoute_Engage(m_number, txtPoids->text(), cboCeinture->currentText());
    // Only the entered list is reloaded; the member list stays as it is.
    if (auto engages = m_liste.Charge_Engages())
        remplit(lstEngages, *engages);
}

void Form43::supprime()
{
    QListWidgetItem* item = lstEngages->currentItem();
    if (!item)
        return;
    // The entered list is reloaded only when the deletion reports success.
    if (m_liste.Supprime_Engage(item->data(Qt::UserRole).toInt()))
        if (auto engages = m_liste.Charge_Engages())
            remplit(lstEngages, *engages);
}

} // namespace vako::gui
