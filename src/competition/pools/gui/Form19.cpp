/*
 * Runs the "Nouvelle poule" window, where the sex, the age category and then a weight category
 * load candidate judokas into m_construction. Tables, pools and placements are then made through
 * it by the buttons and by double-clicks. Any change of criteria goes through videListes, which
 * makes the construction forget its candidates, so the lists always match the criteria shown. The
 * buttons follow an order: automatic creation once candidates are loaded, Nouveau Tableau after a
 * click on a candidate, and Nouvelle Poule after a table exists. Every engine call is wrapped in
 * sansErreurMoteur with the program's Dialogs, and an automatic creation ends with a report that
 * can be printed.
 */
#include "competition/pools/gui/Form19.h"

#include "common/EngineErrors.h"
#include "competition/db/CategoriesDePoids.h"
#include "app/pagekit/Class7.h"
#include "competition/pools/CompetitionPools.h"
#include "competition/pools/RapportCreation.h"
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

Form19::Form19(CompetitionPools& c6, Class8& poules, Class9* vue, QWidget* parent)
    : QWidget(parent), m_c6(c6), m_construction(c6, poules, vue)
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Nouvelle poule"));

    optMasculin = nomme(new QRadioButton(QStringLiteral("Masculin")), QStringLiteral("optMasculin"));
    optFeminin = nomme(new QRadioButton(QStringLiteral("Féminin")), QStringLiteral("optFeminin"));
    // Masculin starts checked; the sexeChange call at the end of the constructor fills the age
    // categories for it.
    optMasculin->setChecked(true);
    auto* sexe = new QGroupBox(QStringLiteral("Sexe"));
    auto* lSexe = new QHBoxLayout(sexe);
    lSexe->addWidget(optMasculin);
    lSexe->addWidget(optFeminin);

    cboCata = new BoiteCategoriesAge(c6);
    auto* cata = new QGroupBox(QStringLiteral("Catégorie d'âge"));
    (new QVBoxLayout(cata))->addWidget(cboCata);

    lstCatp = nomme(new QListWidget, QStringLiteral("lstCatp"));
    auto* catp = new QGroupBox(QStringLiteral("Catégorie de poids"));
    (new QVBoxLayout(catp))->addWidget(lstCatp);

    chkDejaPlaces = nomme(new QCheckBox(QStringLiteral("Afficher les judokas déjà dans un tableau")),
                          QStringLiteral("chkDejaPlaces"));

    lstJudokas = nomme(new QListWidget, QStringLiteral("lstJudokas"));
    lstJudokas->setSelectionMode(QAbstractItemView::MultiSelection);
    // A right-click on a candidate shows that judoka's information instead of a menu.
    lstJudokas->setContextMenuPolicy(Qt::CustomContextMenu);
    fraJudokas = nomme(new QGroupBox(QStringLiteral("Judokas trouvés")), QStringLiteral("fraJudokas"));
    (new QVBoxLayout(fraJudokas))->addWidget(lstJudokas);

    cmdNouveauTableau = nomme(new QPushButton(QStringLiteral("Nouveau Tableau")), QStringLiteral("cmdNouveauTableau"));
    cmdNouvellePoule = nomme(new QPushButton(QStringLiteral("Nouvelle Poule")), QStringLiteral("cmdNouvellePoule"));
    Command1 = nomme(new QPushButton(QStringLiteral("Création Auto.")), QStringLiteral("Command1"));

    lblTableau = nomme(new QLabel, QStringLiteral("lblTableau"));
    lblPoule = nomme(new QLabel, QStringLiteral("lblPoule"));
    lblJudoka = nomme(new QLabel, QStringLiteral("lblJudoka"));
    auto* etat = new QGridLayout;
    etat->addWidget(new QLabel(QStringLiteral("Tableau n°")), 0, 0);
    etat->addWidget(lblTableau, 0, 1);
    etat->addWidget(new QLabel(QStringLiteral("Poule n°")), 1, 0);
    etat->addWidget(lblPoule, 1, 1);
    etat->addWidget(new QLabel(QStringLiteral("Judoka n°")), 2, 0);
    etat->addWidget(lblJudoka, 2, 1);

    lstPoules = nomme(new QListWidget, QStringLiteral("lstPoules"));
    auto* poulesCadre = new QGroupBox(QStringLiteral("Liste des poules du Tableau"));
    (new QVBoxLayout(poulesCadre))->addWidget(lstPoules);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(sexe);
    gauche->addWidget(cata);
    gauche->addWidget(catp, 1);
    gauche->addWidget(chkDejaPlaces);
    auto* droite = new QVBoxLayout;
    droite->addWidget(cmdNouveauTableau);
    droite->addWidget(cmdNouvellePoule);
    droite->addWidget(Command1);
    droite->addLayout(etat);
    droite->addWidget(poulesCadre, 1);
    auto* tout = new QHBoxLayout(this);
    tout->addLayout(gauche);
    tout->addWidget(fraJudokas, 2);
    tout->addLayout(droite);

    // The two radio buttons are exclusive within one group, so checking either one toggles
    // optFeminin. This one connection covers both.
    connect(optFeminin, &QRadioButton::toggled, this, [this] { sexeChange(); });
    connect(cboCata, &QComboBox::activated, this, [this] { cataChoisie(); });
    connect(lstCatp, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { Catp_Choisie(i); });
    // The candidates were loaded with the old state of this box, so they are discarded.
    connect(chkDejaPlaces, &QCheckBox::toggled, this, [this] { videListes(); });
    connect(lstJudokas, &QListWidget::itemClicked, this, [this] {
        // Loading candidates leaves Nouveau Tableau off. Only a click on a candidate, once some
        // are loaded, turns it on.
        if (m_construction.candidatsCharges())
            cmdNouveauTableau->setEnabled(true);
    });
    connect(lstJudokas, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { Judoka_DoubleClick(i); });
    connect(lstJudokas, &QListWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const int id = idLigne(lstJudokas->itemAt(p));
        // An id of -1 means there is no judoka line under the cursor, and nothing is shown.
        if (id != -1)
            sansErreurMoteur(ui(), [&] { m_c6.Infos_Judoka(id); });
    });
    connect(cmdNouveauTableau, &QPushButton::clicked, this, [this] { Nouveau_Tableau_Click(); });
    connect(cmdNouvellePoule, &QPushButton::clicked, this, [this] { Nouvelle_Poule_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Creation_Auto_Click(); });
    connect(lstPoules, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { Poule_Click(i); });

    // This fills the age categories for the default sex and puts all three action buttons in their
    // disabled state.
    sexeChange();
}

Dialogs& Form19::ui() { return m_c6.services().dialogs; }

void Form19::sexeChange()
{
    cboCata->setSexe(optFeminin->isChecked());
    // The weight categories depend on both sex and age category, so the old ones go.
    lstCatp->clear();
    videListes();
}

void Form19::cataChoisie()
{
    videListes();
    lstCatp->clear();
    const int cata = cboCata->cataChoisie();
    if (cata == -1)
        return;
    const bool sexe = optFeminin->isChecked();
    sansErreurMoteur(ui(), [&] {
        for (const TextRow& r : m_c6.Charge_catP(cata, sexe)) {
            // Column 3 equal to "-1" gives a minus sign, anything else a plus. Column 2 is the
            // weight and column 1 the id kept in UserRole. For example, weight "60" with "-1"
            // shows "-60 Kg".
            const QString signe = col(r, 3) == QLatin1String("-1") ? QStringLiteral("-") : QStringLiteral("+");
            auto* item = new QListWidgetItem(signe + col(r, 2) + QStringLiteral(" Kg"));
            item->setData(Qt::UserRole, col(r, 1).toInt());
            lstCatp->addItem(item);
        }
    });
    // This line is added last, with -2 in place of a weight id, even when loading the weights
    // failed.
    auto* toutes = new QListWidgetItem(QStringLiteral("Toutes Cat."));
    toutes->setData(Qt::UserRole, -2);
    lstCatp->addItem(toutes);
}

void Form19::videListes()
{
    // The construction forgets its candidates before the lines go, and the state labels are
    // refreshed last to show the result.
    m_construction.Oublie_Candidats();
    lstJudokas->clear();
    lstPoules->clear();
    fraJudokas->setTitle(QStringLiteral("Judokas trouvés"));
    cmdNouveauTableau->setEnabled(false);
    cmdNouvellePoule->setEnabled(false);
    Command1->setEnabled(false);
    montreEtat();
}

void Form19::montreEtat()
{
    lblTableau->setText(m_construction.texteTableau());
    lblPoule->setText(m_construction.textePoule());
    lblJudoka->setText(m_construction.texteJudokas());
}

void Form19::rechargePoules()
{
    // If Lignes_Poules fails, the pool list is left as it was, but the state labels are refreshed
    // anyway.
    sansErreurMoteur(ui(), [&] { remplitLignes(lstPoules, m_construction.Lignes_Poules()); });
    montreEtat();
}

void Form19::Catp_Choisie(QListWidgetItem* item)
{
    const int cata = cboCata->cataChoisie();
    // A click does nothing while no age category is chosen.
    if (!item || cata == -1)
        return;
    QList<LigneListe> lignes;
    sansErreurMoteur(ui(), [&] {
        lignes = m_construction.Charge_Candidats(cata, optFeminin->isChecked(), idLigne(item),
                                                 chkDejaPlaces->isChecked());
    });
    // If the engine call failed, lignes stays empty and the list is emptied.
    remplitLignes(lstJudokas, lignes);
    fraJudokas->setTitle(ConstructionManuelle::Titre_Candidats(lignes));
    // A new set of candidates resets the buttons: Nouveau Tableau waits for a click on a
    // candidate, and automatic creation needs loaded candidates.
    lstPoules->clear();
    cmdNouveauTableau->setEnabled(false);
    cmdNouvellePoule->setEnabled(false);
    Command1->setEnabled(m_construction.candidatsCharges());
    montreEtat();
}

void Form19::Judoka_DoubleClick(QListWidgetItem* item)
{
    const int id = idLigne(item);
    if (id == -1)
        return;
    bool place = false;
    sansErreurMoteur(ui(), [&] { place = m_construction.Place_Judoka(id); });
    // If the engine refuses the placement, the judoka stays in the list.
    if (!place)
        return;
    delete lstJudokas->takeItem(lstJudokas->row(item));
    // The count in the frame follows the lines left.
    QList<LigneListe> restantes;
    for (int i = 0; i < lstJudokas->count(); ++i)
        restantes.append({lstJudokas->item(i)->text(), idLigne(lstJudokas->item(i))});
    fraJudokas->setTitle(ConstructionManuelle::Titre_Candidats(restantes));
    // Once a judoka is placed by hand, automatic creation stays off until candidates are loaded
    // again.
    Command1->setEnabled(false);
    rechargePoules();
}

void Form19::Nouveau_Tableau_Click()
{
    bool fait = false;
    sansErreurMoteur(ui(), [&] { fait = m_construction.Nouveau_Tableau(); });
    if (!fait)
        return;
    // Nouvelle Poule becomes available only once a table exists. The new table has no pools yet,
    // so the list is emptied.
    cmdNouvellePoule->setEnabled(true);
    lstPoules->clear();
    montreEtat();
}

void Form19::Nouvelle_Poule_Click()
{
    bool fait = false;
    sansErreurMoteur(ui(), [&] { fait = m_construction.Nouvelle_Poule(); });
    if (fait)
        rechargePoules();
}

void Form19::Creation_Auto_Click()
{
    QList<qint16> tableaux;
    sansErreurMoteur(ui(), [&] { tableaux = m_construction.Creation_Auto(); });
    // The candidates are cleared after an automatic creation whether or not it succeeded; tableaux
    // stays empty if the engine failed.
    lstJudokas->clear();
    fraJudokas->setTitle(ConstructionManuelle::Titre_Candidats({}));
    Command1->setEnabled(false);
    montreRapport(tableaux);
}

void Form19::montreRapport(const QList<qint16>& tableaux)
{
    sansErreurMoteur(ui(), [&] {
        const RapportCreation rapport = rapportCreation(m_c6.db(), tableaux);
        if (rapport.vide())
            return;
        // The yes/no question shows the report and asks whether to print it; a No ends here.
        const QString texte = rapport.lignes().join(QLatin1Char('\n')) + QStringLiteral("\n\nImprimer ce rapport ?");
        if (!ui().askYesNo(texte, MsgIcon::Information, QStringLiteral("Rapport de la création automatique")))
            return;
        // The print kit is built from the competition's services only when printing is asked for.
        Class7 kit(m_c6.services());
        IMPR_Rapport_Creation(kit, rapport);
    });
}

void Form19::Poule_Click(QListWidgetItem* item)
{
    const int id = idLigne(item);
    sansErreurMoteur(ui(), [&] { m_construction.Montre_Poule(id); });
}

} // namespace vako::gui
