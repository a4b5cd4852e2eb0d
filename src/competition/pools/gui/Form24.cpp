/*
 * Runs the "Modification des tableaux" window, with three linked lists: the tables of the chosen
 * sex and age category, the pools of the current table and the members of the current pool. Making
 * a line current reloads the lists to its right through m_gestion. The buttons act on the current
 * lines, and the Recharge value returned by a deletion tells recharge which lists to rebuild.
 * Restreint locks the search on one table until Libere. Lists that are cleared or set from code
 * are wrapped in QSignalBlocker, so currentRowChanged does not start reloads in between. Every
 * engine call goes through sansErreurMoteur.
 */
#include "competition/pools/gui/Form24.h"

#include "common/EngineErrors.h"
#include "competition/pools/CompetitionPools.h"
#include "competition/pools/gui/Form104.h"
#include "competition/pools/gui/TableScreenControls.h"
#include "platform/gui/ControlesNommes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vako::gui {

Form24::Form24(CompetitionPools& c6, Class8& poules, Class9* vue, QWidget* parent)
    : QWidget(parent), m_c6(c6), m_gestion(c6, poules, vue)
{
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(QStringLiteral("Modification des tableaux"));
    // This chooser is handed to Ajoute_Judoka. It opens Form104 and returns the id picked, or -1
    // when none is picked.
    choixJudoka = [this] { return Form104::choisit(m_c6, this); };

    optMasculin = nomme(new QRadioButton(QStringLiteral("Masculin")), QStringLiteral("optMasculin"));
    optFeminin = nomme(new QRadioButton(QStringLiteral("Féminin")), QStringLiteral("optFeminin"));
    optMasculin->setChecked(true);
    cboCata = new BoiteCategoriesAge(c6);
    fraRecherche = nomme(new QGroupBox(QStringLiteral("Recherche")), QStringLiteral("fraRecherche"));
    auto* recherche = new QGridLayout(fraRecherche);
    recherche->addWidget(optMasculin, 0, 0);
    recherche->addWidget(optFeminin, 0, 1);
    recherche->addWidget(new QLabel(QStringLiteral("Catégorie d'âge")), 1, 0);
    recherche->addWidget(cboCata, 1, 1);

    lstTableaux = nomme(new QListWidget, QStringLiteral("lstTableaux"));
    lstPoules = nomme(new QListWidget, QStringLiteral("lstPoules"));
    lstMembres = nomme(new QListWidget, QStringLiteral("lstMembres"));
    lstMembres->setContextMenuPolicy(Qt::CustomContextMenu);
    chkVisuAuto = nomme(new QCheckBox(QStringLiteral("Visualisation automatique des poules")),
                        QStringLiteral("chkVisuAuto"));
    // The box starts from the saved setting, and each toggle saves it again at once.
    chkVisuAuto->setChecked(GestionTableaux::Visualisation_Auto());

    cmdImprimer = nomme(new QPushButton(QStringLiteral("Imprimer")), QStringLiteral("cmdImprimer"));
    cmdPurger = nomme(new QPushButton(QStringLiteral("Purger")), QStringLiteral("cmdPurger"));
    cmdAjouter = nomme(new QPushButton(QStringLiteral("Ajouter Judoka")), QStringLiteral("cmdAjouter"));
    cmdSupprimerJudoka = nomme(new QPushButton(QStringLiteral("Supprimer Judoka")), QStringLiteral("cmdSupprimerJudoka"));
    cmdSupprimerPoule = nomme(new QPushButton(QStringLiteral("Supprimer S-tableau")), QStringLiteral("cmdSupprimerPoule"));
    cmdSupprimerTableau = nomme(new QPushButton(QStringLiteral("Supprimer Tableau")), QStringLiteral("cmdSupprimerTableau"));
    cmdPoints = nomme(new QPushButton(QStringLiteral("Points")), QStringLiteral("cmdPoints"));

    auto cadre = [](const QString& titre, QWidget* contenu) {
        auto* g = new QGroupBox(titre);
        (new QVBoxLayout(g))->addWidget(contenu);
        return g;
    };
    auto* listes = new QHBoxLayout;
    listes->addWidget(cadre(QStringLiteral("Tableaux"), lstTableaux));
    listes->addWidget(cadre(QStringLiteral("Poules"), lstPoules));
    listes->addWidget(cadre(QStringLiteral("Judokas"), lstMembres), 2);
    auto* boutons = new QVBoxLayout;
    for (QPushButton* b : {cmdImprimer, cmdPurger, cmdAjouter, cmdSupprimerJudoka, cmdSupprimerPoule,
                           cmdSupprimerTableau, cmdPoints})
        boutons->addWidget(b);
    boutons->addStretch();
    auto* haut = new QVBoxLayout;
    haut->addWidget(fraRecherche);
    haut->addLayout(listes, 1);
    haut->addWidget(chkVisuAuto);
    auto* tout = new QHBoxLayout(this);
    tout->addLayout(haut, 1);
    tout->addLayout(boutons);

    connect(optFeminin, &QRadioButton::toggled, this, [this] { sexeChange(); });
    connect(cboCata, &QComboBox::activated, this, [this] { Cata_Choisie(); });
    // These use currentRowChanged rather than clicks, so moving with the keyboard reloads the
    // lists too.
    connect(lstTableaux, &QListWidget::currentRowChanged, this, [this] { Tableau_Choisi(); });
    connect(lstPoules, &QListWidget::currentRowChanged, this, [this] { Poule_Choisie(); });
    connect(lstPoules, &QListWidget::itemDoubleClicked, this, [this] { Poule_DoubleClick(); });
    connect(lstMembres, &QListWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const int id = idLigne(lstMembres->itemAt(p));
        if (id != -1)
            sansErreurMoteur(ui(), [&] { m_c6.Infos_Judoka(id); });
    });
    connect(chkVisuAuto, &QCheckBox::toggled, this, [](bool coche) { GestionTableaux::Visualisation_Auto_Sauv(coche); });
    connect(cmdImprimer, &QPushButton::clicked, this, [this] { Imprimer_Click(); });
    connect(cmdPurger, &QPushButton::clicked, this, [this] { Purger_Click(); });
    connect(cmdAjouter, &QPushButton::clicked, this, [this] { Ajouter_Click(); });
    connect(cmdSupprimerJudoka, &QPushButton::clicked, this, [this] { Supprimer_Judoka_Click(); });
    connect(cmdSupprimerPoule, &QPushButton::clicked, this, [this] { Supprimer_Poule_Click(); });
    connect(cmdSupprimerTableau, &QPushButton::clicked, this, [this] { Supprimer_Tableau_Click(); });
    connect(cmdPoints, &QPushButton::clicked, this, [this] { Points_Click(); });

    // This fills the age categories for the default sex and starts with empty lists.
    sexeChange();
}

Dialogs& Form24::ui() { return m_c6.services().dialogs; }

// The line made current, by a click or the keyboard (its selection follows
// only after the signal of the change).
int Form24::tableauChoisi() const { return idLigne(lstTableaux->currentItem()); }
int Form24::pouleChoisie() const { return idLigne(lstPoules->currentItem()); }
int Form24::membreChoisi() const { return idLigne(lstMembres->currentItem()); }

void Form24::sexeChange()
{
    cboCata->setSexe(optFeminin->isChecked());
    videListes();
}

void Form24::videListes()
{
    for (QListWidget* l : {lstTableaux, lstPoules, lstMembres}) {
        // Signals are blocked during the clear, so emptying the tables does not fire
        // currentRowChanged and reload pools of a table that is gone.
        const QSignalBlocker bloque(l);
        l->clear();
    }
}

void Form24::Restreint(int table, int pool, int judoka)
{
    sansErreurMoteur(ui(), [&] {
        const TextRow t = m_c6.Cherche_Tab(table);
        // An empty column 1 means the table was not found. Nothing changes, and the search stays
        // enabled.
        if (col(t, 1).isEmpty())
            return;
        // Column 3 equal to "-1" means female, and column 2 holds the age category.
        const bool sexe = col(t, 3) == QLatin1String("-1");
        const int cata = col(t, 2).toInt();
        {
            // The blocker keeps sexeChange from running and emptying the lists; the age box is set
            // directly below.
            const QSignalBlocker bloque(optFeminin);
            (sexe ? optFeminin : optMasculin)->setChecked(true);
        }
        cboCata->setSexe(sexe);
        cboCata->setCurrentIndex(cboCata->findData(cata));
        // A disabled search frame is what estRestreint reads, and the criteria stay locked until
        // Libere.
        fraRecherche->setEnabled(false);
        videListes();
        remplitLignes(lstTableaux, Lignes_Tableaux(m_c6, cata, sexe, table));
        lstTableaux->setCurrentRow(0);   // lists the pools
        // The judoka is looked for only when the pool was found among the lines.
        if (choisitId(lstPoules, pool))
            choisitId(lstMembres, judoka);
    });
}

bool Form24::estRestreint() const { return !fraRecherche->isEnabled(); }

void Form24::Libere()
{
    // The age category shown stays as it was; only the lists are emptied.
    fraRecherche->setEnabled(true);
    videListes();
}

void Form24::Cata_Choisie()
{
    videListes();
    const int cata = cboCata->cataChoisie();
    // With no age category chosen, the lists stay empty.
    if (cata == -1)
        return;
    QList<LigneListe> lignes;
    sansErreurMoteur(ui(), [&] { lignes = m_gestion.Tableaux(cata, optFeminin->isChecked()); });
    remplitLignes(lstTableaux, lignes);
}

void Form24::Tableau_Choisi()
{
    rechargePoules(-1);
}

// Lists the pools of the chosen table and selects the pool `garder`, else
// the first, which lists its members.
void Form24::rechargePoules(int garder)
{
    {
        const QSignalBlocker bloque(lstMembres);
        lstMembres->clear();
    }
    QList<LigneListe> lignes;
    const int table = tableauChoisi();
    if (table != -1)
        sansErreurMoteur(ui(), [&] { lignes = m_gestion.Poules(table); });
    remplitLignes(lstPoules, lignes);
    bool choisie = false;
    {
        // Blocked here so that finding `garder` runs Poule_Choisie once, explicitly, after the
        // blocker ends.
        const QSignalBlocker bloque(lstPoules);
        choisie = choisitId(lstPoules, garder);
    }
    if (choisie)
        Poule_Choisie();
}

void Form24::Poule_Choisie()
{
    const int table = tableauChoisi();
    const int pool = pouleChoisie();
    QList<LigneListe> lignes;
    if (pool != -1)
        sansErreurMoteur(ui(), [&] { lignes = m_gestion.Membres(table, pool); });
    remplitLignes(lstMembres, lignes);
    // Automatic viewing happens only when a pool is current and the box is checked.
    if (pool != -1 && chkVisuAuto->isChecked())
        sansErreurMoteur(ui(), [&] { m_gestion.Visualise(pool, false); });
}

void Form24::Poule_DoubleClick()
{
    const int pool = pouleChoisie();
    if (pool != -1)
        sansErreurMoteur(ui(), [&] { m_gestion.Visualise(pool, false); });
}

void Form24::Imprimer_Click()
{
    const int table = tableauChoisi();
    if (table == -1) {
        ui().inform(QStringLiteral("Choisissez d'abord le tableau à imprimer."), MsgIcon::Exclamation);
        return;
    }
    sansErreurMoteur(ui(), [&] { m_gestion.Imprime(table); });
}

void Form24::Purger_Click()
{
    // The current table and pool are read before the lists are emptied, so rechargeTableaux can go
    // back to them.
    const int table = tableauChoisi();
    const int pool = pouleChoisie();
    videListes();
    sansErreurMoteur(ui(), [&] { m_gestion.Purger(); });
    rechargeTableaux(table, pool);
}

// The lists show what is in the file, on the table and pool chosen when
// they are still there.
void Form24::rechargeTableaux(int table, int pool)
{
    videListes();
    // When restricted, only the table list for the saved criteria is rebuilt. Otherwise
    // Cata_Choisie reloads every table of the category.
    if (estRestreint())
        sansErreurMoteur(ui(), [&] {
            remplitLignes(lstTableaux,
                          Lignes_Tableaux(m_c6, cboCata->cataChoisie(), optFeminin->isChecked(), table));
        });
    else
        Cata_Choisie();
    if (table == -1)
        return;
    // The remembered table is made current with signals blocked, so Tableau_Choisi does not reload
    // with -1. rechargePoules then keeps the pool. If the table is gone, the lists stop at the
    // tables.
    for (int i = 0; i < lstTableaux->count(); ++i)
        if (idLigne(lstTableaux->item(i)) == table) {
            {
                const QSignalBlocker bloque(lstTableaux);
                lstTableaux->setCurrentRow(i);
            }
            rechargePoules(pool);
            return;
        }
}

void Form24::Ajouter_Click()
{
    const int pool = pouleChoisie();
    if (pool == -1)
        return;
    bool ajoute = false;
    // ajoute stays false if the engine call throws, and then nothing is reloaded.
    sansErreurMoteur(ui(), [&] { ajoute = m_gestion.Ajoute_Judoka(pool, choixJudoka); });
    // A judoka of another weight makes the table one of all weights: its
    // line says so at once.
    if (ajoute)
        rechargeTableaux(tableauChoisi(), pool);
}

void Form24::Supprimer_Judoka_Click()
{
    const int judoka = membreChoisi();
    if (judoka == -1)
        return;
    // Rien is the default, so a failed engine call reloads nothing.
    auto quoi = GestionTableaux::Recharge::Rien;
    // The current table and pool are read when the call runs, after the judoka was taken.
    sansErreurMoteur(ui(), [&] { quoi = m_gestion.Supprime_Judoka(tableauChoisi(), pouleChoisie(), judoka); });
    recharge(quoi);
}

void Form24::Supprimer_Poule_Click()
{
    const int pool = pouleChoisie();
    if (pool == -1)
        return;
    auto quoi = GestionTableaux::Recharge::Rien;
    sansErreurMoteur(ui(), [&] { quoi = m_gestion.Supprime_Poule(pool); });
    recharge(quoi);
}

void Form24::Supprimer_Tableau_Click()
{
    const int table = tableauChoisi();
    if (table == -1)
        return;
    auto quoi = GestionTableaux::Recharge::Rien;
    sansErreurMoteur(ui(), [&] { quoi = m_gestion.Supprime_Tableau(table); });
    recharge(quoi);
}

// Membres keeps the current pool and rebuilds pools and members. Poules rebuilds the pools from
// scratch. Tableaux reloads the category's tables through Cata_Choisie.
void Form24::recharge(GestionTableaux::Recharge quoi)
{
    switch (quoi) {
    case GestionTableaux::Recharge::Rien:
        break;
    case GestionTableaux::Recharge::Membres:
        rechargePoules(pouleChoisie());
        break;
    case GestionTableaux::Recharge::Poules:
        rechargePoules(-1);
        break;
    case GestionTableaux::Recharge::Tableaux:
        Cata_Choisie();
        break;
    }
}

void Form24::Points_Click()
{
    const int pool = pouleChoisie();
    // This works like the double-click on a pool, but passes true as Visualise's second argument.
    if (pool != -1)
        sansErreurMoteur(ui(), [&] { m_gestion.Visualise(pool, true); });
}

} // namespace vako::gui
