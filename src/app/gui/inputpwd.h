#pragma once
// inputpwd: masked password entry with "OK" and "Annuler"; refuses an empty
// password and the characters ? , . ; ! # / \.

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vako {
class Dialogs;
}

namespace vako::gui {

class inputpwd : public QDialog {
    Q_OBJECT
public:
    static const QString Annule;  // "-0": what "Annuler" hands back

    // The refusals are shown through `ui`.
    explicit inputpwd(Dialogs& ui, QWidget* parent = nullptr);

    void setLabel(const QString& text);
    // The entry after "OK", or "-0" after "Annuler".
    QString pwd;

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Annuler"

    // True when the password holds one of the refused characters.
    static bool hasForbiddenCharacter(const QString& password);

    // The program dialog: the typed text, or nothing after "Annuler".
    static std::optional<QString> run(Dialogs& ui, QWidget* parent, const QString& title, const QString& label);

private slots:
    void Command1_Click();
    void Command2_Click();

protected:
    void reject() override;

private:
    Dialogs& m_ui;
};

} // namespace vako::gui
