#pragma once
// frmLogin1: "Changer de mot de passe", the old password and the new one
// typed twice, for the password of the open competition file.

#include "platform/dialogs/Dialogs.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vako::gui {

class frmLogin1 : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin1(Dialogs& ui, QWidget* parent = nullptr);

    QLineEdit* txtOld = nullptr;       // "Ancien mot de passe"
    QLineEdit* txtNew = nullptr;       // "Nouveau mot de passe:"
    QLineEdit* txtConfirm = nullptr;   // "Confirmation du mot de passe"
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Read by the caller once the dialog is hidden.
    bool LoginSucceeded = false;
    QString oldmp;
    QString newmp;

    // The program dialog: whether "OK" was pressed, with both passwords;
    // its messages are shown through `ui`.
    static PasswordChange run(Dialogs& ui, QWidget* parent);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void cmdOK_Click();

private:
    Dialogs& m_ui;
};

} // namespace vako::gui
