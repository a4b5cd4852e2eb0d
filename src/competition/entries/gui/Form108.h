#pragma once
// Form108 ("Tableau(x) du judoka"): the tables and pools a judoka is in. A
// double click shows a line's pool in the pool view; "Modifier" opens the
// table management window reduced to the line's table, pool and judoka.
// Both go through the pool screens the competition window sets; without
// them "Modifier" is disabled.

#include <QWidget>

class QLabel;
class QPushButton;

namespace vako {
class CompetitionEntries;
}

namespace vako::gui {

class ListeJudokas;

class Form108 : public QWidget {
    Q_OBJECT
public:
    explicit Form108(CompetitionEntries& c6, QWidget* parent = nullptr);

    int ID_Judoka = -1;
    QString Nom_Judoka;
    QString Prenom_judokas;

    QLabel* lblNom = nullptr;
    QLabel* lblPrenom = nullptr;
    QLabel* lblNumero = nullptr;
    ListeJudokas* lstTableaux = nullptr;   // each line carries its table and pool
    QPushButton* cmdModifier = nullptr;

    // Shows the judoka set above and his tables.
    void Form_Load();
    // Double click on line `row`.
    void Tableau_DoubleClick(int row);
    void Modifier_Click();

private:
    CompetitionEntries& m_c6;
};

} // namespace vako::gui
