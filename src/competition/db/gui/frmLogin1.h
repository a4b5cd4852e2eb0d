#pragma once
// frmLogin1: "Changer de mot de passe", the old password and the new one
// typed twice, for the password of the open competition file.

#include <QDialog>
#include <QVariantMap>

class QLineEdit;
class QPushButton;

namespace vako {
class Dialogs;
}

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

    // Program dialog "frmLogin1": answers a map with LoginSucceeded, oldmp
    // and newmp.
    static QVariant run(QWidget* parent, const QVariantMap& in);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void cmdOK_Click();

private:
    Dialogs& m_ui;
};

} // namespace vako::gui
