#pragma once
// Form99: the age categories — their names, their years and their fight
// times.

#include "competition/db/TextRows.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vako {
class CompetitionFile;
}

namespace vako::gui {

class Form99 : public QDialog {
    Q_OBJECT
public:
    explicit Form99(CompetitionFile& c6, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;      // "Catégories"
    QPushButton* Command1 = nullptr;   // "Nouvelle"
    QPushButton* Command2 = nullptr;   // "Supprimer"
    QLineEdit* Text1 = nullptr;        // "Nom général"
    QLineEdit* Text2 = nullptr;        // "Nom masculin"
    QLineEdit* Text3 = nullptr;        // "Nom féminin"
    QPushButton* Command3 = nullptr;   // "Enregistrer"
    QListWidget* List2 = nullptr;      // "Années", ticked for the chosen category
    // "Combat", "Ippon", "Waza-Ari", "Yuko", "Koka" of each sex.
    QLineEdit* TempsM[5] = {};
    QLineEdit* TempsF[5] = {};

    // Rebuilds the category list and chooses line `rang` again.
    void Charge_Cata(int rang = -1);
    // Rebuilds the year list for the chosen category.
    void Charge_Annees();

private slots:
    void List1_Click();
    void List2_Click(QListWidgetItem* item);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    int cataChoisie() const;
    CompetitionFile& m_c6;
    TextRows m_cata;   // the rows of the category list
};

} // namespace vako::gui
