#pragma once
// Form15 ("Nouveau judoka"): types a new judoka of the competition, one
// after the other, the club staying chosen between two judokas.

#include <QWidget>

class QLabel;
class QPushButton;

namespace vako {
class CompetitionEntries;
}

namespace vako::gui {

class JudokaFiche;

class Form15 : public QWidget {
    Q_OBJECT
public:
    explicit Form15(CompetitionEntries& c6, QWidget* parent = nullptr);

    JudokaFiche* fiche = nullptr;
    QLabel* lblNumero = nullptr;      // "Judoka N°": the number the judoka will get
    QPushButton* cmdEnregistrer = nullptr;
    QPushButton* cmdFin = nullptr;

    void Enregistrer_Click();

private:
    void nouveauJudoka(bool garderClub);
    CompetitionEntries& m_c6;
};

} // namespace vako::gui
