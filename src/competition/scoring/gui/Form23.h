#pragma once
// Form23 ("Points des clubs"): the present clubs ranked by their scores,
// computed on opening; the points by rank (Form22) and the printout.

#include "competition/db/TextRows.h"

#include <QWidget>

class QListWidget;
class QPushButton;

namespace vako {
class CompetitionFile;
}

namespace vako::gui {

class Form23 : public QWidget {
    Q_OBJECT
public:
    explicit Form23(CompetitionFile& c6, QWidget* parent = nullptr);

    QListWidget* lstClubs = nullptr;       // each line carries its club's C_ID
    QPushButton* cmdDefinir = nullptr;     // "Définir les Pts"
    QPushButton* cmdImprimer = nullptr;

    // Computes the scores and lists the clubs.
    void calcule();
    void Definir_Click();
    void Imprimer_Click();

private:
    CompetitionFile& m_c6;
    TextRows m_clubs;
};

} // namespace vako::gui
