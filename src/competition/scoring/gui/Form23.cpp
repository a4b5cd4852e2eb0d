// Form23: the club scores.
#include "competition/scoring/gui/Form23.h"

#include "app/pagekit/Class7.h"
#include "common/EngineErrors.h"
#include "competition/db/CompetitionFile.h"
#include "competition/scoring/ClubScores.h"
#include "competition/scoring/ScorePrintout.h"
#include "competition/scoring/gui/Form22.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vako::gui {

Form23::Form23(CompetitionFile& c6, QWidget* parent) : QWidget(parent), m_c6(c6)
{
    setWindowTitle(QStringLiteral("Points des clubs"));
    lstClubs = new QListWidget;
    cmdDefinir = new QPushButton(QStringLiteral("Définir les Pts"));
    cmdImprimer = new QPushButton(QStringLiteral("Imprimer"));
    auto* bas = new QHBoxLayout;
    bas->addWidget(cmdDefinir);
    bas->addStretch();
    bas->addWidget(cmdImprimer);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lstClubs);
    l->addLayout(bas);
    resize(480, 420);

    connect(cmdDefinir, &QPushButton::clicked, this, [this] { Definir_Click(); });
    connect(cmdImprimer, &QPushButton::clicked, this, [this] { Imprimer_Click(); });
    calcule();
}

void Form23::calcule()
{
    Dialogs& ui = m_c6.services().dialogs;
    sansErreurMoteur(ui, [this, &ui] {
        BusyCursor sablier(ui);
        // The rows are (C_ID, C_Nom, score) in rank order, recomputed from the file on every call.
        m_clubs = ClubScores(m_c6, m_c6.services(), m_c6.Nb_Clubs).Calcule_Pts_Clubs();
        lstClubs->clear();
        for (int i = 0; i < m_clubs.size(); ++i) {
            // Each line shows its rank starting at 1 and keeps the club's C_ID, taken from column
            // 1, as an int under UserRole.
            auto* item = new QListWidgetItem(ligneScore(i + 1, m_clubs.at(i)), lstClubs);
            item->setData(Qt::UserRole, col(m_clubs.at(i), 1).toInt());
        }
        // Whole lines: the list is as wide as its longest one.
        lstClubs->setMinimumWidth(lstClubs->sizeHintForColumn(0) + 2 * lstClubs->frameWidth()
                                  + lstClubs->verticalScrollBar()->sizeHint().width());
    });
}

void Form23::Definir_Click()
{
    Form22 points(m_c6.services().dialogs, this);
    // exec blocks until Form22 closes. The list is not recomputed here, so new points show only
    // after calcule runs again, as it does before printing.
    points.exec();
}

void Form23::Imprimer_Click()
{
    // Recomputed first so that the printout uses the points by rank saved since the form opened.
    calcule();
    sansErreurMoteur(m_c6.services().dialogs, [this] {
        // The page kit lives only for this one printout.
        Class7 kit(m_c6.services());
        // Prints the first Nb_Clubs rows of m_clubs; IMPR_Clubs_Pts clamps that count to the rows
        // held.
        IMPR_Clubs_Pts(kit, QStringLiteral("Scores des clubs"), m_clubs, m_c6.Nb_Clubs);
    });
}

} // namespace vako::gui
