#pragma once
// Window "Imprimer toutes les feuilles" (menu "&Tableaux"): the pool sheets
// of every table, or of the age categories, sex and weight categories
// chosen, printed in table order into one document after one printer
// choice. No line chosen in a list stands for all of its lines.

#include <QDialog>

class QListWidget;
class QPushButton;
class QRadioButton;

namespace vako {
class Class8;
class CompetitionPools;
struct ChoixFeuilles;
}

namespace vako::gui {

class ImprimerFeuilles : public QDialog {
    Q_OBJECT
public:
    ImprimerFeuilles(CompetitionPools& c6, Class8& poules, QWidget* parent = nullptr);

    QRadioButton* optLesDeux = nullptr;
    QRadioButton* optMasculin = nullptr;
    QRadioButton* optFeminin = nullptr;
    QListWidget* lstCategories = nullptr;   // age categories
    QListWidget* lstPoids = nullptr;        // weight categories of the age categories chosen
    QPushButton* cmdImprimer = nullptr;
    QPushButton* cmdAnnuler = nullptr;

    ChoixFeuilles choix() const;
    void Imprimer_Click();

private:
    // The weight lines follow the sex and the age categories chosen.
    void remplitPoids();

    CompetitionPools& m_c6;
    Class8& m_poules;
};

} // namespace vako::gui
