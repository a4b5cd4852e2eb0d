// Form105: confirmation window of an automatic pool creation, with its
// simulation of the friendly distribution.
#include "competition/pools/gui/Form105.h"

#include "competition/pools/Class10.h"
#include "competition/pools/PoolLayout.h"
#include "competition/pools/gui/NumberList.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vako::gui {

namespace {

// Green marks the Tests box when the simulation passes and red when it does not. Red also marks
// grid cells in column 1 that are above zero.
const QColor kVert(0, 192, 0);
const QColor kRouge(255, 0, 0);

// A read-only box wide enough for its longest text.
QLineEdit* boiteResultat(const QString& nom, const QString& plusLong)
{
    auto* boite = new QLineEdit;
    boite->setObjectName(nom);
    boite->setReadOnly(true);
    boite->setAlignment(Qt::AlignCenter);
    // With the style option, CT_LineEdit turns the measured text size into the size of the whole
    // box, frame included.
    QStyleOptionFrame option;
    option.initFrom(boite);
    const QMargins marges = boite->textMargins();
    // The box's own inner margin is 2 pixels a side, its frame on top.
    const QSize texte(boite->fontMetrics().horizontalAdvance(plusLong) + 4 + marges.left() + marges.right(),
                      boite->fontMetrics().height());
    // Only the minimum width is set, so the box never gets narrower than its longest text. The
    // height is left to the layout.
    boite->setMinimumWidth(boite->style()->sizeFromContents(QStyle::CT_LineEdit, &option, texte, boite).width());
    return boite;
}

void colorer(QLineEdit* boite, const QColor& fond)
{
    // The Base role is changed on this box's own palette copy, so only this box's editing area
    // changes colour.
    QPalette palette = boite->palette();
    palette.setColor(QPalette::Base, fond);
    boite->setPalette(palette);
}

} // namespace

Form105::Form105(const QString& caption, int nbJudokas, QWidget* parent)
    : QDialog(parent), m_nbJudokas(nbJudokas)
{
    setWindowTitle(caption);
    setModal(true);

    // Counts up to the largest the records hold.
    const QString grandNombre = QStringLiteral("000000");
    m_judokas = boiteResultat(QStringLiteral("Judokas"), grandNombre);
    // The judoka count is shown as given to the constructor and is never recomputed in this
    // window.
    m_judokas->setText(QString::number(nbJudokas));
    m_parPoule = new QListWidget;
    m_parPoule->setObjectName(QStringLiteral("ListeJudokasParPoule"));
    // The choices offered are pool sizes 6 down to 2 and tables of 4 down to 1 pools.
    remplirNombres(m_parPoule, {6, 5, 4, 3, 2});
    m_parTableau = new QListWidget;
    m_parTableau->setObjectName(QStringLiteral("ListePoulesParTableau"));
    remplirNombres(m_parTableau, {4, 3, 2, 1});
    for (QListWidget* liste : {m_parPoule, m_parTableau})
        liste->setMaximumHeight(6 * liste->fontMetrics().height() + 8);
    m_nbTableaux = boiteResultat(QStringLiteral("NbTableaux"), grandNombre);
    m_nbPoules = boiteResultat(QStringLiteral("NbPoules"), grandNombre);
    m_nbCombats = boiteResultat(QStringLiteral("NbCombats"), grandNombre);
    // This box is sized for the longer of its two messages, so switching between OK and the
    // warning does not change its width.
    m_tests = boiteResultat(QStringLiteral("Tests"), QStringLiteral("Vérifiez les tableaux"));
    m_grille = new QTableWidget;
    m_grille->setObjectName(QStringLiteral("Grille"));
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grille->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* cadre = new QGroupBox(QStringLiteral("Paramètres de calcul"));
    auto* grid = new QGridLayout(cadre);
    grid->addWidget(new QLabel(QStringLiteral("Nombre de judokas à placer dans les tableaux")), 0, 0, 1, 2);
    grid->addWidget(m_judokas, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Nombre max de Judoka\npar poule")), 1, 0);
    grid->addWidget(m_parPoule, 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Nombre de poule par\ntableau")), 1, 1);
    grid->addWidget(m_parTableau, 2, 1);
    auto* resultats = new QGridLayout;
    resultats->addWidget(new QLabel(QStringLiteral("Nombre de tableaux")), 0, 0);
    resultats->addWidget(m_nbTableaux, 0, 1);
    resultats->addWidget(new QLabel(QStringLiteral("Nombre de Poules")), 1, 0);
    resultats->addWidget(m_nbPoules, 1, 1);
    resultats->addWidget(new QLabel(QStringLiteral("Nombre de combats")), 2, 0);
    resultats->addWidget(m_nbCombats, 2, 1);
    resultats->addWidget(new QLabel(QStringLiteral("Tests")), 3, 0);
    resultats->addWidget(m_tests, 3, 1);
    grid->addLayout(resultats, 1, 2, 2, 1);

    auto* titreColonnes = new QLabel(QStringLiteral("Nb de Judokas dans la poule"));
    titreColonnes->setAlignment(Qt::AlignCenter);
    auto* titreLignes = new QLabel(QStringLiteral("N° de Tableaux (fictif)"));
    titreLignes->setWordWrap(true);
    titreLignes->setMaximumWidth(80);
    auto* tableau = new QGridLayout;
    tableau->addWidget(titreColonnes, 0, 1);
    tableau->addWidget(titreLignes, 1, 0, Qt::AlignTop);
    tableau->addWidget(m_grille, 1, 1);

    auto* fermer = new QPushButton(QStringLiteral("Fermer"));
    fermer->setObjectName(QStringLiteral("Fermer"));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(fermer);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cadre);
    layout->addLayout(tableau, 1);
    layout->addLayout(boutons);
    resize(520, 520);

    // The saved numbers are selected before the signals are connected, so these selections start
    // no simulation. The single simuler call at the end fills the grid once.
    selectionnerNombre(m_parPoule, Class10::Nb_Max_Judokas_ds_Poule());
    selectionnerNombre(m_parTableau, Class10::Nb_Max_Poules_ds_Tab());
    connect(m_parPoule, &QListWidget::itemSelectionChanged, this, &Form105::simuler);
    connect(m_parTableau, &QListWidget::itemSelectionChanged, this, &Form105::simuler);
    // Saving happens only through this button. Closing the window any other way keeps the saved
    // numbers as they were.
    connect(fermer, &QPushButton::clicked, this, &Form105::fermer);
    simuler();
}

void Form105::run(Dialogs&, QWidget* parent, const QString& caption, int nbJudokas)
{
    // The numbers chosen reach the rest of the program only through the values saved by fermer;
    // exec's result is not used.
    Form105 fenetre(caption, nbJudokas, parent);
    fenetre.exec();
}

void Form105::simuler()
{
    // A value of zero or less is treated as a list with no selection.
    const int m = nombreChoisi(m_parPoule);
    const int p = nombreChoisi(m_parTableau);
    // clear() removes items and headers but keeps the row and column counts, which is why both
    // branches below set them again.
    m_grille->clear();
    if (m <= 0 || p <= 0) {
        // Nothing to simulate while a list has no selection.
        m_grille->setRowCount(0);
        m_grille->setColumnCount(0);
        for (QLineEdit* boite : {m_nbTableaux, m_nbPoules, m_nbCombats, m_tests})
            boite->clear();
        colorer(m_tests, palette().color(QPalette::Base));
        return;
    }

    const SimulationAmicale sim = simulerAmicale(m_nbJudokas, m, p);
    // There is one row per table plus a Total row, and one column per pool size plus a C column
    // for fights. For example, m = 4 with 3 tables gives 4 rows and 5 columns headed 1, 2, 3, 4
    // and C.
    m_grille->setRowCount(sim.tableaux + 1);
    m_grille->setColumnCount(m + 1);
    QStringList colonnes, lignes;
    for (int s = 1; s <= m; ++s)
        colonnes << QString::number(s);
    colonnes << QStringLiteral("C");
    for (int t = 1; t <= sim.tableaux; ++t)
        lignes << QString::number(t);
    lignes << QStringLiteral("Total");
    m_grille->setHorizontalHeaderLabels(colonnes);
    m_grille->setVerticalHeaderLabels(lignes);

    // Each cell gets a new item that the table takes over. The clear() at the top deletes the
    // items of the previous simulation.
    auto place = [this](int ligne, int colonne, int valeur, bool enRouge) {
        auto* item = new QTableWidgetItem(QString::number(valeur));
        item->setTextAlignment(Qt::AlignCenter);
        if (enRouge)
            item->setBackground(kRouge);
        m_grille->setItem(ligne, colonne, item);
    };
    for (int t = 0; t < sim.tableaux; ++t) {
        for (int s = 1; s <= m; ++s)
            place(t, s - 1, sim.poules[t][s - 1], s == 1 && sim.poules[t][0] > 0);
        place(t, m, sim.combats[t], false);
    }
    for (int s = 1; s <= m; ++s)
        place(sim.tableaux, s - 1, sim.totalPoules[s - 1], s == 1 && sim.totalPoules[0] > 0);
    place(sim.tableaux, m, sim.nombreCombats, false);

    m_nbTableaux->setText(QString::number(sim.tableaux));
    m_nbPoules->setText(QString::number(sim.nombrePoules));
    m_nbCombats->setText(QString::number(sim.nombreCombats));
    m_tests->setText(sim.ok ? QStringLiteral("OK") : QStringLiteral("Vérifiez les tableaux"));
    colorer(m_tests, sim.ok ? kVert : kRouge);
}

void Form105::fermer()
{
    const int m = nombreChoisi(m_parPoule);
    const int p = nombreChoisi(m_parTableau);
    // Like simuler, this treats an empty list as no choice. Nothing is saved and the window stays
    // open.
    if (m <= 0 || p <= 0)
        return;
    // Both numbers are saved as float before the window closes, so the next automatic creation
    // uses them.
    Class10::Nb_Max_Judokas_ds_Poule_sauv(float(m));
    Class10::Nb_Max_Poules_ds_Tab_sauv(float(p));
    accept();
}

} // namespace vako::gui
