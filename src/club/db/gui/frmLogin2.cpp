// frmLogin2: the password of a new club database, typed twice.
#include "club/db/gui/frmLogin2.h"

#include "platform/gui/CaptionWhileFocused.h"
#include "platform/gui/ControlesMotDePasse.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace vako::gui {

// The window is modal and fixed in size. m_ui is kept by reference for cmdOK_Click's message, so
// the Dialogs object must outlive the window.
frmLogin2::frmLogin2(Dialogs& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_ui(ui)
{
    setObjectName(QStringLiteral("frmLogin2"));
    setWindowTitle(QStringLiteral("Enregistrement du mot de passe"));
    setModal(true);
    lblAvertissement = new QLabel(QStringLiteral("Cet enregistrement est définitif. La perte de ce mot de passe "
                                                 "entrainera la perte de toutes les données."),
                                  this);
    lblAvertissement->setWordWrap(true);
    txtPassword = boiteMotDePasse(QStringLiteral("txtPassword"), this);
    txtConfirm = boiteMotDePasse(QStringLiteral("txtConfirm"), this);
    const BoutonsOkAnnuler boutons = boutonsOkAnnuler(this);
    cmdOK = boutons.ok;
    cmdCancel = boutons.annuler;
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    // Only the first box shows its caption in the status bar; the confirmation box shows none.
    showCaptionWhileFocused(txtPassword, StatusBar1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAvertissement);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Mot de passe:"), txtPassword);
    form->addRow(QStringLiteral("Confirmation"), txtConfirm);
    layout->addLayout(form);
    layout->addLayout(boutons.rangee);
    layout->addWidget(StatusBar1);
    setMinimumWidth(420);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin2::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Any rejection ("Annuler", Escape or closing the window) empties the result, so motDePasse()
    // then gives nothing.
    connect(this, &QDialog::rejected, this, [this] { m_result.reset(); });
}

// Each showing starts from two empty boxes and no result, so a window shown again never keeps an
// earlier entry.
void frmLogin2::showEvent(QShowEvent* event)
{
    txtPassword->clear();
    txtConfirm->clear();
    m_result.reset();
    txtPassword->setFocus();
    QDialog::showEvent(event);
}

void frmLogin2::cmdOK_Click()
{
    // An empty password is refused even when both boxes match. On refusal both boxes are cleared
    // and the window stays open for another try.
    if (txtPassword->text().isEmpty() || txtPassword->text() != txtConfirm->text()) {
        txtPassword->clear();
        txtConfirm->clear();
        txtPassword->setFocus();
        m_ui.inform(QStringLiteral("Les 2 mots de passe sont différents ou mot de passe vide !"));
        return;
    }
    m_result = txtPassword->text();
    accept();
}

// The result is read once exec() has returned: the password on acceptance, an empty optional after
// any rejection.
std::optional<QString> frmLogin2::run(Dialogs& ui, QWidget* parent, const QString& caption)
{
    frmLogin2 dlg(ui, parent);
    dlg.setWindowTitle(caption);
    dlg.exec();
    return dlg.motDePasse();
}

} // namespace vako::gui
