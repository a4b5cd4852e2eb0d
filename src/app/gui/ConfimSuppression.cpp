/*
 * Builds the deletion confirmation: the box turns green only while its text is exactly "OUI", the
 * confirm button accepts only then, and run() shows the dialog modally and answers Result.
 */
#include "app/gui/ConfimSuppression.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

const QString ConfimSuppression::Instruction = QStringLiteral(
    "Confirmez la suppression en écrivant 'OUI' (en majuscules) dans la zone de texte "
    "ci-dessous et en validant");
// Pale red and pale green, set as the text box's Base colour by paintBox.
const QColor ConfimSuppression::Rouge(255, 192, 192);
const QColor ConfimSuppression::Vert(192, 255, 192);

namespace {
void paintBox(QLineEdit* box, const QColor& colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}
} // namespace

ConfimSuppression::ConfimSuppression(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ConfimSuppression"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(380);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    paintBox(Text1, Rouge);
    Command1 = new QPushButton(QStringLiteral("J'ai compris et je valide la suppression"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Neither button is auto-default, so Enter in the text box presses neither.
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("Annuler"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Text1);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Text1, &QLineEdit::textChanged, this, &ConfimSuppression::Text1_Change);
    connect(Command1, &QPushButton::clicked, this, &ConfimSuppression::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ConfimSuppression::Command2_Click);
}

void ConfimSuppression::Init(const QString& title, const QString& message)
{
    setWindowTitle(title);
    Label1->setText(message + QLatin1Char('\n') + Instruction);
}

void ConfimSuppression::Text1_Change()
{
    // The test is exact and case-sensitive: "oui" or "OUI " stays red.
    paintBox(Text1, Text1->text() == QLatin1String("OUI") ? Vert : Rouge);
}

void ConfimSuppression::Command1_Click()
{
    // Any other text leaves the dialog open and Result unchanged.
    if (Text1->text() != QLatin1String("OUI"))
        return;
    Result = true;
    accept();
}

void ConfimSuppression::Command2_Click()
{
    Result = false;
    reject();
}

bool ConfimSuppression::run(Dialogs&, QWidget* parent, const QString& title, const QString& message)
{
    ConfimSuppression dlg(parent);
    dlg.Init(title, message);
    dlg.exec();
    // Result is false unless Command1_Click accepted, including when Escape or the close button
    // ended the dialog.
    return dlg.Result;
}

} // namespace vako::gui
