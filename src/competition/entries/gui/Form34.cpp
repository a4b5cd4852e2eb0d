// Form34: the list of an age category by weight.
#include "competition/entries/gui/Form34.h"

#include "app/pagekit/Class7.h"
#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/ListLines.h"
#include "competition/entries/ListPrintouts.h"
#include "competition/entries/ListTexts.h"
#include "competition/entries/PoolQueries.h"
#include "competition/entries/gui/CadreCategorie.h"
#include "competition/entries/gui/ListeJudokas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

Form34::Form34(CompetitionEntries& c6, QWidget* parent) : QWidget(parent), m_c6(c6)
{
    setWindowTitle(QStringLiteral("Liste des judokas par catégorie d'age et par poids"));
    cadre = new CadreCategorie(c6);
    chkTous = new QCheckBox(QStringLiteral("Afficher les judokas non présents"));
    cmdChercher = new QPushButton(QStringLiteral("Chercher"));
    // The button stays hidden; searches start from the category choice and from the checkbox.
    cmdChercher->hide();
    lstJudokas = new ListeJudokas(c6);
    // Present judokas are shown selected: the selection is the list's, not
    // the user's.
    lstJudokas->setSelectionMode(QAbstractItemView::MultiSelection);
    QHBoxLayout* bas = ligneNombreEtImprimer(lblNombre, cmdImprimer);
    auto* l = new QVBoxLayout(this);
    l->addWidget(cadre);
    l->addWidget(chkTous);
    l->addWidget(cmdChercher);
    l->addWidget(lstJudokas);
    l->addLayout(bas);
    resize(600, 560);
    // Printing needs pool queries, because without them Chercher_Click loads nothing to print.
    cmdImprimer->setEnabled(c6.poolQueries() != nullptr);

    connect(cadre, &CadreCategorie::sexeChange, this, [this] {
        lstJudokas->clear();
        lblNombre->setText(QStringLiteral("0"));
        m_rows.clear();
        // The kept rows and category are forgotten, so "Imprimer" does nothing until the next
        // search.
        m_cata = -1;
    });
    connect(cadre, &CadreCategorie::cataChoisie, this, [this] { Chercher_Click(); });
    connect(cmdChercher, &QPushButton::clicked, this, [this] { Chercher_Click(); });
    // The box changes what is listed: the list follows it.
    connect(chkTous, &QCheckBox::toggled, this, [this] {
        // Without a chosen category the toggle only changes the next search.
        if (cadre->cata() != -1)
            Chercher_Click();
    });
    connect(cmdImprimer, &QPushButton::clicked, this, [this] { Imprimer_Click(); });
}

void Form34::Chercher_Click()
{
    const int cata = cadre->cata();
    PoolQueries* pools = m_c6.poolQueries();
    if (cata == -1 || !pools)
        return;
    Dialogs& ui = m_c6.services().dialogs;
    sansErreurMoteur(ui, [&] {
        // The list and count are reset before the query, so a failed query leaves them empty.
        lstJudokas->clear();
        lblNombre->setText(QStringLiteral("0"));
        // The checkbox decides whether non-present judokas are fetched. The same choice is passed
        // to lignesParPoids when the lines are built.
        m_rows = pools->Lst_Judoka_Pour_Crea_Poule(cata, cadre->sexe(), -2, true, chkTous->isChecked());
        m_cata = cata;
        const LignesListe lignes = lignesParPoids(m_rows, chkTous->isChecked(), ListTexts::lire(m_c6.db()));
        lstJudokas->remplit(lignes);
        // The count is the number of judokas among the built lines.
        lblNombre->setText(QString::number(lignes.nbJudokas));
    });
}

void Form34::Imprimer_Click()
{
    // Nothing is printed until a search has set m_cata.
    if (m_cata == -1)
        return;
    sansErreurMoteur(m_c6.services().dialogs, [&] {
        Class7 kit(m_c6.services());
        // The rows printed are those of the last search, titled with the category combo box text.
        ListPrintouts(kit, m_c6).IMPR_Liste_Cata_Catp(cadre->cboCata->currentText(), m_rows, int(m_rows.size()));
    });
}

} // namespace vako::gui
