#pragma once
// Form98: the birth years of the competition, and their redefinition as a
// series from the youngest category's first year to the seniors' year.

#include <QDialog>

class QListWidget;
class QPushButton;

namespace vako {
class CompetitionFile;
}

namespace vako::gui {

class Form98 : public QDialog {
    Q_OBJECT
public:
    explicit Form98(CompetitionFile& c6, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;      // the years
    QPushButton* Command1 = nullptr;   // "Redéfinir"

    void Charge_Annees();

private slots:
    void Command1_Click();

private:
    // Asks a year until the answer is one; -1 when the box is left empty.
    int demandeAnnee(const QString& question);
    CompetitionFile& m_c6;
};

} // namespace vako::gui
