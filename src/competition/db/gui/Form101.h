#pragma once
// Form101: the weight categories of an age category, boys and girls side by
// side.

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace vako {
class CompetitionFile;
}

namespace vako::gui {

class Form101 : public QDialog {
    Q_OBJECT
public:
    explicit Form101(CompetitionFile& c6, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;       // age categories by name
    QListWidget* List1 = nullptr;      // "Masculins"
    QPushButton* Command1 = nullptr;   // "Ajouter" (boys)
    QPushButton* Command2 = nullptr;   // "Supp." (boys)
    QListWidget* List2 = nullptr;      // "Féminines"
    QPushButton* Command3 = nullptr;   // "Ajouter" (girls)
    QPushButton* Command4 = nullptr;   // "Supp." (girls)

    // The chosen age category, -1 when none.
    int cataChoisie() const;
    // Reloads both weight lists for the chosen age category.
    void Charge_Listes();

private:
    void ajoute(bool sexe);
    void supprime(QListWidget* liste);
    CompetitionFile& m_c6;
};

} // namespace vako::gui
