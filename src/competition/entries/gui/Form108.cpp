// Form108: the tables of a judoka.
#include "competition/entries/gui/Form108.h"

#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/ListLines.h"
#include "competition/entries/ListTexts.h"
#include "competition/entries/PoolQueries.h"
#include "competition/entries/PoolScreens.h"
#include "competition/entries/gui/ListeJudokas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

Form108::Form108(CompetitionEntries& c6, QWidget* parent) : QWidget(parent), m_c6(c6)
{
    setWindowTitle(QStringLiteral("Tableau(x) du judoka"));
    auto* judoka = new QGroupBox(QStringLiteral("Judoka"));
    lblNom = new QLabel;
    QFont grand = lblNom->font();
    grand.setPointSize(12);
    lblNom->setFont(grand);
    lblPrenom = new QLabel;
    lblNumero = new QLabel;
    auto* lj = new QGridLayout(judoka);
    lj->addWidget(lblNom, 0, 0);
    lj->addWidget(lblPrenom, 0, 1);
    lj->addWidget(lblNumero, 0, 2);
    lstTableaux = new ListeJudokas(c6, false);
    cmdModifier = new QPushButton(QStringLiteral("Modifier"));
    // "Modifier" is enabled only if the pool screens exist when the window is built.
    cmdModifier->setEnabled(m_c6.poolScreens() != nullptr);
    auto* l = new QVBoxLayout(this);
    l->addWidget(judoka);
    l->addWidget(lstTableaux);
    l->addWidget(cmdModifier, 0, Qt::AlignRight);
    setFixedSize(520, 320);
    connect(lstTableaux, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Tableau_DoubleClick(lstTableaux->row(item)); });
    connect(cmdModifier, &QPushButton::clicked, this, [this] { Modifier_Click(); });
}

void Form108::Tableau_DoubleClick(int row)
{
    PoolScreens* ecrans = m_c6.poolScreens();
    const int poule = lstTableaux->poule(row);
    // A line whose pool is -1 has no pool to show and is ignored, as are all lines when there are
    // no pool screens.
    if (ecrans && poule != -1)
        sansErreurMoteur(m_c6.services().dialogs, [&] { ecrans->Visualise_Poule(poule); });
}

void Form108::Modifier_Click()
{
    PoolScreens* ecrans = m_c6.poolScreens();
    const int row = lstTableaux->currentRow();
    const int table = lstTableaux->numero(row);
    const int poule = lstTableaux->poule(row);
    // The table, the pool and the pool screens must all be present; otherwise the click does
    // nothing.
    if (ecrans && table != -1 && poule != -1)
        sansErreurMoteur(m_c6.services().dialogs, [&] { ecrans->Modifie_Tableau(table, poule, ID_Judoka); });
}

// The caller sets ID_Judoka, Nom_Judoka and Prenom_judokas before this call, as Form17 does.
void Form108::Form_Load()
{
    lblNom->setText(Nom_Judoka);
    lblPrenom->setText(Prenom_judokas);
    lblNumero->setText(QString::number(ID_Judoka));
    // The list is cleared first, so it stays empty when there are no pool queries or the lookup
    // fails.
    lstTableaux->clear();
    PoolQueries* pools = m_c6.poolQueries();
    if (!pools)
        return;
    sansErreurMoteur(m_c6.services().dialogs, [&] {
        // The lines for ID_Judoka come from the pool queries, using the list texts read from the
        // database.
        lstTableaux->remplit(lignesTableauxDuJudoka(*pools, ListTexts::lire(m_c6.db()), ID_Judoka));
    });
}

} // namespace vako::gui
