/*
 * Builds the masked password boxes and the named OK/Annuler row that the password dialogs use.
 */
#include "platform/gui/ControlesMotDePasse.h"

#include "platform/gui/ControlesNommes.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace vako::gui {

QLineEdit* boiteMotDePasse(const QString& nom, QWidget* parent)
{
    auto* t = nomme(new QLineEdit(parent), nom);
    t->setEchoMode(QLineEdit::Password);
    return t;
}

BoutonsOkAnnuler boutonsOkAnnuler(QWidget* parent)
{
    // OK is made with nomme rather than bouton, so setDefault lets Enter press it from any box,
    // while Annuler answers Enter only when it has the focus.
    BoutonsOkAnnuler b{nomme(new QPushButton(QStringLiteral("OK"), parent), QStringLiteral("cmdOK")),
                       bouton(QStringLiteral("Annuler"), QStringLiteral("cmdCancel"), parent), new QHBoxLayout};
    b.ok->setDefault(true);
    b.rangee->addStretch();
    b.rangee->addWidget(b.ok);
    b.rangee->addWidget(b.annuler);
    return b;
}

} // namespace vako::gui
