/*
 * Password dialog whose result sits in pwd: it starts at Annule, takes the typed text only when OK
 * passes both checks, and goes back to Annule on any rejection. run wraps one dialog, turning
 * acceptance into the text and anything else into nullopt.
 */
#include "app/gui/inputpwd.h"

#include "platform/dialogs/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

const QString inputpwd::Annule = QStringLiteral("-0");

inputpwd::inputpwd(Dialogs& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(ui)
{
    setObjectName(QStringLiteral("inputpwd"));
    setWindowTitle(QStringLiteral("Mot de passe"));
    pwd = Annule;
    Label1 = new QLabel(QStringLiteral("Mot de passe"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);   // Enter presses "OK"
    Command2 = new QPushButton(QStringLiteral("Annuler"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    Label1->setBuddy(Text1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Text1);
    layout->addLayout(buttons);
    // The dialog follows its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(280);

    connect(Command1, &QPushButton::clicked, this, &inputpwd::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &inputpwd::Command2_Click);
}

void inputpwd::setLabel(const QString& text)
{
    Label1->setText(text);
}

bool inputpwd::hasForbiddenCharacter(const QString& password)
{
    static const QString forbidden = QStringLiteral("?,.;!#/\\");
    // Each character is looked up in the refused set: "abc.1" returns true on the '.'.
    for (const QChar c : password)
        if (forbidden.contains(c))
            return true;
    return false;
}

void inputpwd::Command1_Click()
{
    const QString text = Text1->text();
    // The dialog stays open and pwd keeps its value; the user types again.
    if (text.isEmpty()) {
        m_ui.inform(QStringLiteral("Mot de passe vide non autorisé"), MsgIcon::Information);
        Text1->setFocus();
        return;
    }
    if (hasForbiddenCharacter(text)) {
        // The whole entry is cleared, not only the refused character.
        Text1->clear();
        m_ui.inform(QStringLiteral("Le mot de passe contient des carractères interdits"), MsgIcon::Exclamation);
        Text1->setFocus();
        return;
    }
    pwd = text;
    accept();
}

void inputpwd::Command2_Click()
{
    reject();
}

// "Annuler", Escape and the close box all hand back "-0".
void inputpwd::reject()
{
    pwd = Annule;
    QDialog::reject();
}

std::optional<QString> inputpwd::run(Dialogs& ui, QWidget* parent, const QString& title, const QString& label)
{
    inputpwd dlg(ui, parent);
    // An empty title keeps "Mot de passe".
    if (!title.isEmpty())
        dlg.setWindowTitle(title);
    dlg.setLabel(label);
    // Only Command1_Click reaches accept, so Accepted means the text passed both checks.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.pwd;
}

} // namespace vako::gui
