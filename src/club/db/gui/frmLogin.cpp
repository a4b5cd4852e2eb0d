// frmLogin: the "Connexion" dialog of the club database.
#include "club/db/gui/frmLogin.h"

#include "platform/gui/CaptionWhileFocused.h"

#include <QFormLayout>
#include <QHBoxLayout>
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
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Annuler"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    showCaptionWhileFocused(txtPassword, StatusBar1);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Mot de passe:"), txtPassword);
    layout->addLayout(form);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(cmdOK);
    boutons->addWidget(cmdCancel);
    layout->addLayout(boutons);
    layout->addWidget(StatusBar1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_result = txtPassword->text();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { m_result.clear(); });
}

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
    dlg.setWindowTitle(caption);
    dlg.exec();
    return dlg.motDePasse();
}

} // namespace vako::gui
