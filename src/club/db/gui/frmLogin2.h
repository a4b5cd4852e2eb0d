#pragma once
// frmLogin2: "Enregistrement du mot de passe", the password of a new club
// database typed twice.

#include "platform/dialogs/Dialogs.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace vako::gui {

class frmLogin2 : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin2(Dialogs& ui, QWidget* parent = nullptr);

    QLabel* lblAvertissement = nullptr;
    QLineEdit* txtPassword = nullptr;   // "&Mot de passe:", masked
    QLineEdit* txtConfirm = nullptr;    // "Confirmation", masked
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QStatusBar* StatusBar1 = nullptr;   // the caption while the first box has the focus

    // The password accepted by "OK"; nothing after "Annuler".
    std::optional<QString> motDePasse() const { return m_result; }

    // The program dialog: runs the window modally with `caption`.
    static std::optional<QString> run(Dialogs& ui, QWidget* parent, const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void cmdOK_Click();

private:
    Dialogs& m_ui;
    std::optional<QString> m_result;
};

} // namespace vako::gui
