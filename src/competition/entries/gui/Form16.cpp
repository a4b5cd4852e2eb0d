// Form16 ("Supprimer judoka"): deletion of a judoka.
#include "competition/entries/gui/Form16.h"

#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/gui/JudokaFiche.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vako::gui {

Form16::Form16(CompetitionEntries& c6, QWidget* parent) : FicheAvecNumero(c6, parent)
{
    setWindowTitle(QStringLiteral("Supprimer judoka"));
    // The fiche is only shown here; the judoka's data is not edited.
    fiche->setLectureSeule(true);
    fiche->cmdMajClubs->setText(QStringLiteral("Mise à jour"));

    cmdSupprimer = new QPushButton(QStringLiteral("Supprimer"));
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(cmdSupprimer);
    // The "Supprimer" row goes under the fiche in the base layout.
    m_layout->addLayout(bas);

    connect(cmdSupprimer, &QPushButton::clicked, this, [this] { Supprimer_Click(); });
}

void Form16::Supprimer_Click()
{
    sansErreurMoteur(ui(), [this] {
        // The number deleted is the one in the box, checked by numeroSaisi, not a number read from
        // the fiche.
        const int id = numeroSaisi();
        if (id < 0)
            return;
        if (!ui().askYesNo(QStringLiteral("Voulez-vous effacer le judoka désigné ?"), MsgIcon::Exclamation))
            return;
        if (!m_c6.Supprime_Judoka(id)) {
            ui().inform(QStringLiteral("Le judoka n'a pas été supprimé !"), MsgIcon::Exclamation);
            return;
        }
        // After a deletion the frames and the number box are emptied.
        videTout();
    });
}

} // namespace vako::gui
