#pragma once
// Form94: entry of a new region.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vako {
class Class6;
}

namespace vako::gui {

class Form94 : public QDialog {
    Q_OBJECT
public:
    explicit Form94(Class6& c6, QWidget* parent = nullptr);

    QLineEdit* Text2 = nullptr;        // number the region will get, read-only
    QLineEdit* Text1 = nullptr;        // "Nom"
    QPushButton* Command1 = nullptr;   // "Enregistrer"

private slots:
    void Command1_Click();

private:
    Class6& m_c6;
};

} // namespace vako::gui
