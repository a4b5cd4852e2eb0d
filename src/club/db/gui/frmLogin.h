#pragma once
// frmLogin: "Connexion", the club password asked before the club database
// is opened.

#include "platform/dialogs/Dialogs.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QStatusBar;

namespace vako::gui {

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    QLineEdit* txtPassword = nullptr;  // "&Mot de passe:", masked
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QStatusBar* StatusBar1 = nullptr;  // the caption while the box has the focus

    // The text typed on "OK", the empty text on "Annuler".
    QString motDePasse() const { return m_result; }

    // The program dialog: runs the window modally with `caption`.
    static QString run(Dialogs& ui, QWidget* parent, const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_result;
};

} // namespace vako::gui
