#pragma once
// ConfimSuppression: confirmation of a deletion that cannot be undone; the
// user must type "OUI" before the deletion is accepted.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vako {
class Dialogs;
}

namespace vako::gui {

class ConfimSuppression : public QDialog {
    Q_OBJECT
public:
    static const QString Instruction;
    static const QColor Rouge;  // text box while the text is not "OUI"
    static const QColor Vert;   // text box once the text is "OUI"

    explicit ConfimSuppression(QWidget* parent = nullptr);

    // Caption and message of the confirmation.
    void Init(const QString& title, const QString& message);

    bool Result = false;

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;  // "J'ai compris et je valide la suppression"
    QPushButton* Command2 = nullptr;  // "Annuler"

    // The program dialog: true when the deletion was confirmed.
    static bool run(Dialogs& ui, QWidget* parent, const QString& title, const QString& message);

private slots:
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();
};

} // namespace vako::gui
