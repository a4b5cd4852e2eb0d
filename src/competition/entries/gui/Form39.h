#pragma once
// Form39 ("Liste des judokas d'un club"): the judokas of a club, a
// département, a region or all, and their printout by club.

#include "competition/db/TextRows.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vako {
class CompetitionEntries;
}

namespace vako::gui {

class CadreModeRecherche;
class ListeJudokas;

class Form39 : public QWidget {
    Q_OBJECT
public:
    explicit Form39(CompetitionEntries& c6, QWidget* parent = nullptr);

    CadreModeRecherche* cadre = nullptr;
    ListeJudokas* lstJudokas = nullptr;
    QLabel* lblNombre = nullptr;
    QPushButton* cmdImprimer = nullptr;

    void Imprimer_Click();

private:
    CompetitionEntries& m_c6;
    TextRows m_rows;
};

} // namespace vako::gui
