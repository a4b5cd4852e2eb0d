#pragma once
// Form97: entry of a new club in the district chosen in Form2.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vako {
class CompetitionFile;
}

namespace vako::gui {

class Form97 : public QDialog {
    Q_OBJECT
public:
    Form97(CompetitionFile& c6, int district, QWidget* parent = nullptr);

    QLineEdit* Text5 = nullptr;        // number the club will get, read-only
    QLineEdit* Text1 = nullptr;        // "Nom"
    QLineEdit* Text2 = nullptr;        // "Nom court"
    QLineEdit* Text3 = nullptr;        // "N° Licence"
    QLineEdit* Text4 = nullptr;        // "Responsable"
    QCheckBox* Check1 = nullptr;       // "Present"
    QPushButton* Command1 = nullptr;   // "Enregistrer"

private slots:
    void Command1_Click();

private:
    CompetitionFile& m_c6;
    int m_district;
};

} // namespace vako::gui
