#pragma once
// Form34 ("Liste des judokas par catégorie d'age et par poids"): the judokas
// of an age category by weight category and club, present ones selected,
// each weight group with its count; and its printout.

#include "competition/db/TextRows.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vako {
class CompetitionEntries;
}

namespace vako::gui {

class CadreCategorie;
class ListeJudokas;

class Form34 : public QWidget {
    Q_OBJECT
public:
    explicit Form34(CompetitionEntries& c6, QWidget* parent = nullptr);

    CadreCategorie* cadre = nullptr;
    QCheckBox* chkTous = nullptr;        // "Afficher les judokas non présents"
    QPushButton* cmdChercher = nullptr;  // hidden
    ListeJudokas* lstJudokas = nullptr;
    QLabel* lblNombre = nullptr;
    QPushButton* cmdImprimer = nullptr;

    void Chercher_Click();
    void Imprimer_Click();

private:
    CompetitionEntries& m_c6;
    TextRows m_rows;
    int m_cata = -1;
};

} // namespace vako::gui
