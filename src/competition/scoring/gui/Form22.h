#pragma once
// Form22 ("Points en fct du classement"), modal: the points of the ranks 1
// to 6 and for taking part, kept in the settings file; "OK" saves them when
// every box holds a whole number.

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace vako {
class Dialogs;
}

namespace vako::gui {

class Form22 : public QDialog {
    Q_OBJECT
public:
    explicit Form22(Dialogs& ui, QWidget* parent = nullptr);

    std::array<QLineEdit*, 6> txtRang{};   // "1er" ... "6ème"
    QLineEdit* txtPresence = nullptr;      // "Points Présence"
    QPushButton* cmdOK = nullptr;

    void OK_Click();

private:
    Dialogs& m_ui;
};

} // namespace vako::gui
