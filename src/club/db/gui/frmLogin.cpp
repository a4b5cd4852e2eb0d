// frmLogin: the "Connexion" dialog of the club database.
#include "club/db/gui/frmLogin.h"

#include "platform/gui/CaptionWhileFocused.h"
#include "platform/gui/ControlesMotDePasse.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace vako::gui {

frmLogin::frmLogin(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Connexion"));
    setModal(true);
    txtPassword = boiteMotDePasse(QStringLiteral("txtPassword"), this);
    const BoutonsOkAnnuler boutons = boutonsOkAnnuler(this);
    cmdOK = boutons.ok;
    cmdCancel = boutons.annuler;
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    showCaptionWhileFocused(txtPassword, StatusBar1);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Mot de passe:"), txtPassword);
    layout->addLayout(form);
    layout->addLayout(boutons.rangee);
    layout->addWidget(StatusBar1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // m_result is set only on OK; every rejection, whether by Annuler, Escape or closing the
    // window, empties it below.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_result = txtPassword->text();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { m_result.clear(); });
}

// Each showing starts blank, so a password typed at an earlier showing is never offered again.
void frmLogin::showEvent(QShowEvent* event)
{
    txtPassword->clear();
    m_result.clear();
    txtPassword->setFocus();
    QDialog::showEvent(event);
}

QString frmLogin::run(Dialogs&, QWidget* parent, const QString& caption)
{
    frmLogin dlg(parent);
    // The caption replaces the title "Connexion" set in the constructor.
    dlg.setWindowTitle(caption);
    dlg.exec();
    // Read after exec returns, while dlg still exists.
    return dlg.motDePasse();
}

} // namespace vako::gui
