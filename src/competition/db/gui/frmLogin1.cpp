// frmLogin1: the password change dialog of the competition window.
#include "competition/db/gui/frmLogin1.h"

#include "platform/gui/ControlesMotDePasse.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace vako::gui {

frmLogin1::frmLogin1(Dialogs& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_ui(ui)
{
    setObjectName(QStringLiteral("frmLogin1"));
    setWindowTitle(QStringLiteral("Changer de mot de passe"));
    setModal(true);
    txtOld = boiteMotDePasse(QStringLiteral("txtOld"), this);
    txtNew = boiteMotDePasse(QStringLiteral("txtNew"), this);
    txtConfirm = boiteMotDePasse(QStringLiteral("txtConfirm"), this);
    const BoutonsOkAnnuler boutons = boutonsOkAnnuler(this);
    cmdOK = boutons.ok;
    cmdCancel = boutons.annuler;

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Ancien mot de passe"), txtOld);
    form->addRow(QStringLiteral("Nouveau mot de passe:"), txtNew);
    form->addRow(QStringLiteral("Confirmation du mot de passe"), txtConfirm);
    form->addRow(boutons.rangee);
    // With the fixed-size hint, this constraint keeps the window at the size of its content.
    form->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin1::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin1::reject);
}

void frmLogin1::showEvent(QShowEvent* event)
{
    // Each showing starts with blank boxes, so passwords typed in an earlier showing are not shown
    // again.
    for (QLineEdit* t : {txtOld, txtNew, txtConfirm})
        t->clear();
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    txtOld->setFocus();
    // The base handler runs last, after the boxes are cleared and the dialog is placed.
    QDialog::showEvent(event);
}

void frmLogin1::cmdOK_Click()
{
    // Only the two new passwords are compared here; two empty boxes match and go through.
    if (txtNew->text() != txtConfirm->text()) {
        txtNew->clear();
        txtConfirm->clear();
        txtNew->setFocus();
        m_ui.message(QStringLiteral("Les 2 mots de passe sont différents !"));
        return;
    }
    // The results are set before accept, so run can read them once exec returns.
    LoginSucceeded = true;
    newmp = txtNew->text();
    oldmp = txtOld->text();
    hide();
    QDialog::accept();
}

// Overridden so that Cancel, Esc and closing the window all leave LoginSucceeded false.
void frmLogin1::reject()
{
    LoginSucceeded = false;
    QDialog::reject();
}

PasswordChange frmLogin1::run(Dialogs& ui, QWidget* parent)
{
    // The dialog lives on the stack; its fields are copied into the result before it is destroyed
    // at the end of run.
    frmLogin1 dlg(ui, parent);
    dlg.exec();
    return PasswordChange{dlg.LoginSucceeded, dlg.oldmp, dlg.newmp};
}

} // namespace vako::gui
