#pragma once
// Form108 ("Tableau(x) du judoka"): the tables and pools a judoka is in.
// Showing a pool (double click) and changing it ("Modifier") wait for the
// pool view and the table management window: "Modifier" is disabled.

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

private:
    CompetitionEntries& m_c6;
};

} // namespace vako::gui
