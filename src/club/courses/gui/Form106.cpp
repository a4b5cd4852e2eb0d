/*
 * Shows the attendance window: a course list, a calendar, the course's weekdays, and a grid whose
 * rows are members, with the name and first name in the first two columns and the seven dates
 * after them. Choosing a course or a calendar day reloads the grid through Presence::charge into
 * m_grille, and dessine redraws it. A click on a state cell goes through clique, which shows the
 * next state at once and then keeps what Presence::clique returns. m_grille holds the states the
 * grid shows, and clique updates it in place.
 */
#include "club/courses/gui/Form106.h"

#include "club/courses/Class12.h"
#include "club/courses/Presences.h"
#include "common/EngineErrors.h"
#include "platform/dialogs/Services.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vako::gui {

namespace {

QLabel* pastille(const QColor& c, const QString& texte)
{
    auto* l = new QLabel(texte);
    // Without auto fill the label does not paint its Window colour.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
    return l;
}

QTableWidgetItem* cellule(const QString& texte, const QColor& fond)
{
    auto* item = new QTableWidgetItem(texte);
    item->setBackground(fond);
    // Enabled only: the cell can be neither edited nor selected, yet a click on it still reaches
    // cellClicked.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

QColor Form106::couleurJour(bool jourDeCours)
{
    return jourDeCours ? QColor(128, 255, 128) : QColor(255, 128, 128);
}

QColor Form106::couleurEtat(const QString& etat)
{
    if (etat == QLatin1String("P"))
        return QColor(192, 255, 192);
    if (etat == QLatin1String("R"))
        return QColor(255, 192, 128);
    if (etat == QLatin1String("A"))
        return QColor(255, 0, 0);
    // "?" and any other text share the colour of no information.
    return QColor(128, 255, 255);
}

Form106::Form106(Services& services, OuvreBaseClub ouvre, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services), m_presence(services, std::move(ouvre))
{
    setWindowTitle(QStringLiteral("Présence des Judokas aux cours"));
    auto* vbox = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    auto* cours = new QGroupBox(QStringLiteral("Cours"));
    auto* lc = new QVBoxLayout(cours);
    lstCours = new QListWidget;
    lc->addWidget(lstCours);
    haut->addWidget(cours);
    calendrier = new QCalendarWidget;
    calendrier->setFirstDayOfWeek(Qt::Monday);
    // The grid first starts at today's date, as given by the services clock.
    calendrier->setSelectedDate(services.clock.today());
    haut->addWidget(calendrier);
    auto* jours = new QVBoxLayout;
    tblJours = new QTableWidget(1, 7);
    tblJours->horizontalHeader()->hide();
    tblJours->verticalHeader()->hide();
    tblJours->setMaximumHeight(40);
    for (int i = 0; i < 7; ++i)
        tblJours->setItem(0, i, cellule(Class12::Jour_En_Lettres(QDate(2024, 1, 1 + i), QStringLiteral("C")), couleurJour(false)));
    jours->addWidget(new QLabel(QStringLiteral("Jours")));
    jours->addWidget(tblJours);
    jours->addWidget(pastille(couleurJour(true), QStringLiteral("le jour est un jour de cours <--")));
    jours->addWidget(pastille(couleurJour(false), QStringLiteral("le jour n'est pas un jour de cours <--")));
    haut->addLayout(jours);
    vbox->addLayout(haut);

    lblTitre = new QLabel;
    QFont f = lblTitre->font();
    f.setPointSize(18);
    f.setBold(true);
    lblTitre->setFont(f);
    vbox->addWidget(lblTitre);

    // Two columns for the name and first name, then one per date column.
    grille = new QTableWidget(0, 2 + GrillePresences::NbColonnes);
    grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vbox->addWidget(grille, 1);

    auto* legende = new QHBoxLayout;
    legende->addWidget(pastille(couleurEtat("P"), QStringLiteral("P")));
    legende->addWidget(new QLabel(QStringLiteral("= Présent")));
    legende->addWidget(pastille(couleurEtat("R"), QStringLiteral("R")));
    legende->addWidget(new QLabel(QStringLiteral("= Retard")));
    legende->addWidget(pastille(couleurEtat("A"), QStringLiteral("A")));
    legende->addWidget(new QLabel(QStringLiteral("= Absent")));
    legende->addWidget(pastille(couleurEtat("?"), QStringLiteral("?")));
    legende->addWidget(new QLabel(QStringLiteral("= Pas d'informations")));
    vbox->addLayout(legende);

    // Connected before the list is filled, so that choosing its first row below already loads a
    // grid.
    connect(lstCours, &QListWidget::currentRowChanged, this, [this] { sansErreurMoteur(m_services.dialogs, [this] { chargeCours(); }); });
    connect(calendrier, &QCalendarWidget::clicked, this, [this] { sansErreurMoteur(m_services.dialogs, [this] { chargeCours(); }); });
    connect(grille, &QTableWidget::cellClicked, this,
            [this](int l, int c) { sansErreurMoteur(m_services.dialogs, [this, l, c] { clique(l, c); }); });

    for (const EntreeListe& e : m_presence.listeCours()) {
        auto* item = new QListWidgetItem(e.texte, lstCours);
        item->setData(Qt::UserRole, e.id);
    }
    // Selecting row 0 fires currentRowChanged and so loads the first course; with no course the
    // grid stays empty.
    if (lstCours->count() > 0)
        lstCours->setCurrentRow(0);
}

void Form106::chargeCours()
{
    QListWidgetItem* item = lstCours->currentItem();
    if (!item)
        return;
    // The course is identified by the number kept in the item's UserRole, not by its text.
    const auto g = m_presence.charge(item->data(Qt::UserRole).toInt(), calendrier->selectedDate());
    // On failure the previous grid and m_grille stay as they were.
    if (!g)
        return;
    m_grille = *g;
    dessine();
}

void Form106::dessine()
{
    lblTitre->setText(m_grille.titre);
    for (int i = 0; i < 7; ++i)
        tblJours->item(0, i)->setBackground(couleurJour(m_grille.jours[size_t(i)]));
    QStringList tetes{QStringLiteral("NOM"), QStringLiteral("Prénom")};
    // Dropping to zero rows first discards every item of the previous course before the new rows
    // are sized.
    grille->setRowCount(0);
    grille->setRowCount(int(m_grille.rangs.size()));
    for (int c = 0; c < m_grille.dates.size(); ++c) {
        const QDate d = m_grille.dates[c];
        auto* tete = new QTableWidgetItem(GrillePresences::enTete(d));
        tete->setToolTip(d.toString(QStringLiteral("dd/MM/yyyy")));
        tete->setBackground(couleurJour(GrillePresences::estJourDeCours(d, m_grille.jours)));
        grille->setHorizontalHeaderItem(2 + c, tete);
    }
    grille->setHorizontalHeaderItem(0, new QTableWidgetItem(tetes[0]));
    grille->setHorizontalHeaderItem(1, new QTableWidgetItem(tetes[1]));
    for (int r = 0; r < m_grille.rangs.size(); ++r) {
        const RangPresence& rang = m_grille.rangs[r];
        grille->setItem(r, 0, new QTableWidgetItem(rang.nom));
        grille->setItem(r, 1, new QTableWidgetItem(rang.prenom));
        grille->item(r, 0)->setFlags(Qt::ItemIsEnabled);
        grille->item(r, 1)->setFlags(Qt::ItemIsEnabled);
        // A row holds one state per date, so column 2 + c matches m_grille.dates[c].
        for (int c = 0; c < rang.etats.size(); ++c) {
            auto* cell = cellule(rang.etats[c], couleurEtat(rang.etats[c]));
            cell->setToolTip(GrillePresences::infoBulle(rang.nom, rang.prenom, m_grille.dates[c]));
            grille->setItem(r, 2 + c, cell);
        }
    }
    if (grille->rowCount() > 0)
        grille->scrollToItem(grille->item(0, 0));
}

void Form106::clique(int ligne, int colonne)
{
    // Clicks on the name columns or outside the loaded rows and dates do nothing.
    if (ligne < 0 || ligne >= m_grille.rangs.size() || colonne < 2 || colonne >= 2 + m_grille.dates.size())
        return;
    RangPresence& rang = m_grille.rangs[ligne];
    const int c = colonne - 2;
    QTableWidgetItem* cell = grille->item(ligne, colonne);
    // Shown at once, then stored; a failed store brings the stored state back.
    const QString voulu = Presences::suivant(rang.etats[c]);
    cell->setText(voulu);
    cell->setBackground(couleurEtat(voulu));
    // Given the state before the click: Presence::clique works out the same next state itself and
    // returns what is stored.
    const QString etat = m_presence.clique(rang.number, m_grille.dates[c], rang.etats[c]);
    // Kept in m_grille so that the next click moves on from the stored state.
    rang.etats[c] = etat;
    cell->setText(etat);
    cell->setBackground(couleurEtat(etat));
}

} // namespace vako::gui
