#pragma once
// Form96: entry of a new district in the département chosen in Form2.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vako {
class Class6;
}

namespace vako::gui {

class Form96 : public QDialog {
    Q_OBJECT
public:
    Form96(Class6& c6, int departement, QWidget* parent = nullptr);

    QLineEdit* Text2 = nullptr;        // number the district will get, read-only
    QLineEdit* Text1 = nullptr;        // "Nom"
    QPushButton* Command1 = nullptr;   // "Enregistrer"

private slots:
    void Command1_Click();

private:
    Class6& m_c6;
    int m_departement;
};

} // namespace vako::gui
