#pragma once
// Form100: entry of a new age category with its three names.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vako {
class CompetitionFile;
}

namespace vako::gui {

class Form100 : public QDialog {
    Q_OBJECT
public:
    explicit Form100(CompetitionFile& c6, QWidget* parent = nullptr);

    QLineEdit* Text4 = nullptr;        // "Numéro", read-only
    QLineEdit* Text1 = nullptr;        // "Nom"
    QLineEdit* Text2 = nullptr;        // "Nom mascilins"
    QLineEdit* Text3 = nullptr;        // "Nom féminines"
    QPushButton* Command1 = nullptr;   // "Enregistrer"

private slots:
    void Command1_Click();

private:
    CompetitionFile& m_c6;
};

} // namespace vako::gui
