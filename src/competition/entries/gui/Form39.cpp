// Form39: the judokas of a club, a département or a region.
#include "competition/entries/gui/Form39.h"

#include "app/pagekit/Class7.h"
#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/JudokaLists.h"
#include "competition/entries/ListLines.h"
#include "competition/entries/ListPrintouts.h"
#include "competition/entries/gui/CadreModeRecherche.h"
#include "competition/entries/gui/ListeJudokas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

Form39::Form39(CompetitionEntries& c6, QWidget* parent) : QWidget(parent), m_c6(c6)
{
    setWindowTitle(QStringLiteral("Liste des judokas d'un club"));
    cadre = new CadreModeRecherche(c6);
    lstJudokas = new ListeJudokas(c6);
    QHBoxLayout* bas = ligneNombreEtImprimer(lblNombre, cmdImprimer);
    auto* l = new QVBoxLayout(this);
    l->addWidget(cadre);
    l->addWidget(lstJudokas);
    l->addLayout(bas);
    resize(640, 560);

    // When the frame empties its search, the list and the rows kept for printing are emptied with
    // it.
    connect(cadre, &CadreModeRecherche::vide, this, [this] {
        lstJudokas->clear();
        m_rows.clear();
    });
    connect(cadre, &CadreModeRecherche::charge, this, [this](const TextRows& rows) {
        // The rows are kept so "Imprimer" can print the judokas found.
        m_rows = rows;
        lstJudokas->remplit(lignesJudokasListe(rows));
        // The count shown is the competition's Nb_Judokas.
        lblNombre->setText(QString::number(m_c6.Nb_Judokas));
    });
    connect(cmdImprimer, &QPushButton::clicked, this, [this] { Imprimer_Click(); });
}

void Form39::Imprimer_Click()
{
    // Nothing is printed when no search has found judokas.
    if (m_rows.isEmpty())
        return;
    sansErreurMoteur(m_c6.services().dialogs, [&] {
        QList<int> ids;
        for (const TextRow& r : m_rows)
            ids << col(r, 1).toInt();
        // The full judoka rows are fetched again by number for the printout.
        const TextRows judokas = m_c6.judokaLists().Cherche_Judokas(ids);
        Class7 kit(m_c6.services());
        ListPrintouts(kit, m_c6).IMPR_Liste_J_Club(QStringLiteral("Liste des judokas par club"), judokas,
                                                   int(judokas.size()));
    });
}

} // namespace vako::gui
