// Form96: the new-district dialog of the club management window.
#include "competition/db/gui/Form96.h"

#include "competition/db/Class6.h"
#include "competition/db/gui/GardeMoteur.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vako::gui {

Form96::Form96(Class6& c6, int departement, QWidget* parent)
    : QDialog(parent), m_c6(c6), m_departement(departement)
{
    setObjectName(QStringLiteral("Form96"));
    setWindowTitle(QStringLiteral("Nouveau district"));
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

    connect(Text1, &QLineEdit::returnPressed, this, &Form96::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form96::Command1_Click);
    sansErreurMoteur(m_c6.services().dialogs,
                     [this] { Text2->setText(QString::number(m_c6.ID_Nouveau_District())); });
}

void Form96::Command1_Click()
{
    if (Text1->text().isEmpty())
        return;
    Dialogs& ui = m_c6.services().dialogs;
    sansErreurMoteur(ui, [&] {
        if (m_c6.Enregistre_District(Text1->text(), m_departement))
            accept();
        else
            ui.message(QStringLiteral("Problème à l'enregistrement du nouveau district. Vérifiez le nom."),
                       MsgIcon::Exclamation);
    });
}

} // namespace vako::gui
