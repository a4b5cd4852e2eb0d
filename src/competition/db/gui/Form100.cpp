// Form100: the new-age-category dialog opened from Form99.
#include "competition/db/gui/Form100.h"

#include "competition/db/CompetitionFile.h"
#include "competition/db/gui/ControleSaisie.h"
#include "competition/db/gui/NouvelleLigne.h"
#include "competition/db/gui/SortieChamp.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vako::gui {

Form100::Form100(CompetitionFile& c6, QWidget* parent)
    : QDialog(parent), m_c6(c6)
{
    setObjectName(QStringLiteral("Form100"));
    setWindowTitle(QStringLiteral("Nouvelle catégorie d'age"));
    // champNumero builds the number box. afficheNumero fills it at the end of the constructor.
    Text4 = champNumero(this, QStringLiteral("Text4"));
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    Text3 = new QLineEdit(this);
    int n = 1;
    // The three name boxes are named Text1 to Text3 in order, n running from 1 to 3. Each box
    // takes at most 20 characters.
    for (QLineEdit* t : {Text1, Text2, Text3}) {
        t->setObjectName(QStringLiteral("Text%1").arg(n++));
        t->setMaxLength(20);
    }
    // A girls' name left empty is "INCONNUE".
    surSortie(Text3, [](const QString& t) { return t.isEmpty() ? QStringLiteral("INCONNUE") : t; });
    Command1 = boutonEnregistrer(this);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Numéro"), Text4);
    form->addRow(QStringLiteral("Nom"), Text1);
    form->addRow(QStringLiteral("Nom mascilins"), Text2);
    form->addRow(QStringLiteral("Nom féminines"), Text3);
    form->addRow(Command1);

    connect(Command1, &QPushButton::clicked, this, &Form100::Command1_Click);
    // The number from ID_Nouvelle_Cata is only displayed. The save passes 0 as the id, so the box
    // never feeds the record.
    afficheNumero(m_c6.services().dialogs, Text4, [this] { return m_c6.ID_Nouvelle_Cata(); });
}

void Form100::Command1_Click()
{
    Dialogs& ui = m_c6.services().dialogs;
    const QString nom = Text1->text(), nomM = Text2->text(), nomF = Text3->text();
    // Only the first bad name of the three is reported. Nothing is saved and the dialog stays open
    // for a correction.
    if (!nomsValides(ui, {{nom, QStringLiteral("Le nom de la catégorie d'age n'est pas valide.")},
                          {nomM, QStringLiteral("Le nom de la catégorie d'age des masculins n'est pas valide.")},
                          {nomF, QStringLiteral("Le nom de la catégorie d'age des féminines n'est pas valide.")}}))
        return;
    // The new category gets id 0 and both fight times -1. enregistreEtFerme runs the save and
    // receives the message to show when it answers false.
    enregistreEtFerme(*this, ui, [&] { return m_c6.Enregistre_Cata(0, nom, nomM, nomF, -1, -1); },
                      QStringLiteral("Problème à l'enregistrement de la nouvelle catégorie d'age."));
}

} // namespace vako::gui
