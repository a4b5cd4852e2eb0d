#pragma once
// Form27 ("Impression et consultation de la liste des judokas"): every
// judoka of an age category, club by club, and its printout.

#include "competition/entries/JudokaLists.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vako {
class CompetitionEntries;
}

namespace vako::gui {

class CadreCategorie;
class ListeJudokas;

class Form27 : public QWidget {
    Q_OBJECT
public:
    explicit Form27(CompetitionEntries& c6, QWidget* parent = nullptr);

    CadreCategorie* cadre = nullptr;
    ListeJudokas* lstJudokas = nullptr;
    QLabel* lblNombre = nullptr;
    QPushButton* cmdImprimer = nullptr;

    void charge();
    void Imprimer_Click();

private:
    CompetitionEntries& m_c6;
    ListeCategorie m_liste;
    int m_cata = -1;
};

} // namespace vako::gui
