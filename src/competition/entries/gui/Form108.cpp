// Form108: the tables of a judoka.
#include "competition/entries/gui/Form108.h"

#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/ListLines.h"
#include "competition/entries/ListTexts.h"
#include "competition/entries/PoolQueries.h"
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
    // The table management window is not built yet.
    cmdModifier->setEnabled(false);
    auto* l = new QVBoxLayout(this);
    l->addWidget(judoka);
    l->addWidget(lstTableaux);
    l->addWidget(cmdModifier, 0, Qt::AlignRight);
    setFixedSize(520, 320);
    // A double click on a line will show its pool once the pool view
    // exists; until then it does nothing.
}

void Form108::Form_Load()
{
    lblNom->setText(Nom_Judoka);
    lblPrenom->setText(Prenom_judokas);
    lblNumero->setText(QString::number(ID_Judoka));
    lstTableaux->clear();
    PoolQueries* pools = m_c6.poolQueries();
    if (!pools)
        return;
    sansErreurMoteur(m_c6.services().dialogs, [&] {
        lstTableaux->remplit(lignesTableauxDuJudoka(*pools, ListTexts::lire(m_c6.db()), ID_Judoka));
    });
}

} // namespace vako::gui
