// Form95: the new-département dialog of the club management window.
#include "competition/db/gui/Form95.h"

#include "competition/db/CompetitionFile.h"
#include "competition/db/gui/ControleSaisie.h"
#include "competition/db/gui/NouvelleLigne.h"
#include "competition/db/gui/SortieChamp.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vako::gui {

// The region is kept only to be passed to Enregistre_Departement, so the new département is saved
// under it.
Form95::Form95(CompetitionFile& c6, int region, QWidget* parent)
    : QDialog(parent), m_c6(c6), m_region(region)
{
    setObjectName(QStringLiteral("Form95"));
    setWindowTitle(QStringLiteral("Nouveau Département"));
    // Text3 stays empty until afficheNumero, the last step of the constructor, puts
    // ID_Nouveau_Departement in it.
    Text3 = champNumero(this, QStringLiteral("Text3"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(30);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(3);
    Command1 = boutonEnregistrer(this);

    auto* numero = new QHBoxLayout;
    numero->addWidget(Text2);
    numero->addWidget(new QLabel(QStringLiteral("ex : 56 pour le Morbihan"), this));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Numéro d'enregistrement"), Text3);
    form->addRow(QStringLiteral("Nom"), Text1);
    form->addRow(QStringLiteral("Numéro"), numero);
    form->addRow(Command1);

    // Command1_Click applies MAJ_prenom to the text again, so the saved name does not depend on
    // this handler having run.
    surSortie(Text1, [this](const QString& t) { return m_c6.MAJ_prenom(t); });
    // Return in the name moves to the number, and Return in the number saves, so the dialog can be
    // filled from the keyboard alone.
    connect(Text1, &QLineEdit::returnPressed, Text2, [this] { Text2->setFocus(); });
    connect(Text2, &QLineEdit::returnPressed, this, &Form95::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form95::Command1_Click);
    afficheNumero(m_c6.services().dialogs, Text3, [this] { return m_c6.ID_Nouveau_Departement(); });
}

void Form95::Command1_Click()
{
    Dialogs& ui = m_c6.services().dialogs;
    const QString nom = m_c6.MAJ_prenom(Text1->text());
    if (!nomsValides(ui, {{nom, QStringLiteral("Le nom du département n'est pas valide.")}}))
        return;
    // A refused number empties only Text2 and keeps the dialog open with the name as typed.
    if (!numeroDepartementAccepte(ui, Text2->text())) {
        Text2->clear();
        return;
    }
    // The lambda reads Text2 when it runs, after the number check has passed.
    enregistreEtFerme(*this, ui, [&] { return m_c6.Enregistre_Departement(nom, Text2->text(), m_region); },
                      QStringLiteral("Problème à l'enregistrement du département !"));
}

} // namespace vako::gui
