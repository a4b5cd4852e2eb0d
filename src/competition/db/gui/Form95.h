#pragma once
// Form95: entry of a new département in the region chosen in Form2.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vako {
class CompetitionFile;
}

namespace vako::gui {

class Form95 : public QDialog {
    Q_OBJECT
public:
    Form95(CompetitionFile& c6, int region, QWidget* parent = nullptr);

    QLineEdit* Text3 = nullptr;        // "Numéro d'enregistrement", read-only
    QLineEdit* Text1 = nullptr;        // "Nom"
    QLineEdit* Text2 = nullptr;        // "Numéro"
    QPushButton* Command1 = nullptr;   // "Enregistrer"

private slots:
    void Command1_Click();

private:
    CompetitionFile& m_c6;
    int m_region;
};

} // namespace vako::gui
