// Form94: the new-region dialog of the club management window.
#include "competition/db/gui/Form94.h"

#include "competition/db/Class6.h"
#include "competition/db/gui/GardeMoteur.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vako::gui {

Form94::Form94(Class6& c6, QWidget* parent)
    : QDialog(parent), m_c6(c6)
{
    setObjectName(QStringLiteral("Form94"));
    setWindowTitle(QStringLiteral("Nouvelle région"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(30);
    Command1 = new QPushButton(QStringLiteral("Enregistrer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Numéro"), Text2);
    form->addRow(QStringLiteral("Nom"), Text1);
    form->addRow(Command1);

    connect(Text1, &QLineEdit::returnPressed, this, &Form94::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form94::Command1_Click);
    sansErreurMoteur(m_c6.services().dialogs,
                     [this] { Text2->setText(QString::number(m_c6.ID_Nouvelle_Region())); });
}

void Form94::Command1_Click()
{
    if (Text1->text().isEmpty())
        return;
    Dialogs& ui = m_c6.services().dialogs;
    sansErreurMoteur(ui, [&] {
        if (m_c6.Enregistre_Region(Text1->text()))
            accept();
        else
            ui.message(QStringLiteral("Problème à l'enregistrement de la nouvelle région. Vérifiez le nom."),
                       MsgIcon::Exclamation);
    });
}

} // namespace vako::gui
