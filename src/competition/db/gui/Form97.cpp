// Form97: the new-club dialog of the club management window.
#include "competition/db/gui/Form97.h"

#include "competition/db/CompetitionFile.h"
#include "competition/db/gui/ControleSaisie.h"
#include "competition/db/gui/NouvelleLigne.h"
#include "competition/db/gui/SortieChamp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vako::gui {

// A negative district means none was chosen; Command1_Click refuses to save in that case.
Form97::Form97(CompetitionFile& c6, int district, QWidget* parent)
    : QDialog(parent), m_c6(c6), m_district(district)
{
    setObjectName(QStringLiteral("Form97"));
    setWindowTitle(QStringLiteral("Nouveau club"));
    Text5 = champNumero(this, QStringLiteral("Text5"));
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    // The licence starts as "INCONNUE", so a club whose licence is unknown still gets a value.
    Text3 = new QLineEdit(QStringLiteral("INCONNUE"), this);
    Text4 = new QLineEdit(this);
    // The lengths pair by position with Text1 to Text4: name 30, short name 8, licence 8,
    // responsible 25. The loop also gives the fields the object names Text1 to Text4.
    const int longueurs[] = {30, 8, 8, 25};
    int n = 0;
    for (QLineEdit* t : {Text1, Text2, Text3, Text4}) {
        t->setObjectName(QStringLiteral("Text%1").arg(n + 1));
        t->setMaxLength(longueurs[n++]);
    }
    Check1 = new QCheckBox(QStringLiteral("Present"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = boutonEnregistrer(this);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Numéro"), Text5);
    form->addRow(QStringLiteral("Nom"), Text1);
    form->addRow(QStringLiteral("Nom court"), Text2);
    form->addRow(QStringLiteral("N° Licence"), Text3);
    form->addRow(QStringLiteral("Responsable"), Text4);
    form->addRow(Check1);
    form->addRow(Command1);

    // Command1_Click runs licenceClub on the text again, so the saved licence does not depend on
    // this handler having run.
    surSortie(Text3, &licenceClub);
    connect(Command1, &QPushButton::clicked, this, &Form97::Command1_Click);
    afficheNumero(m_c6.services().dialogs, Text5, [this] { return m_c6.ID_Nouveau_Club(); });
}

void Form97::Command1_Click()
{
    Dialogs& ui = m_c6.services().dialogs;
    // The district check comes before any field check, so with no district only this message is
    // shown.
    if (m_district < 0) {
        ui.message(QStringLiteral("Vous devez choisir un district"), MsgIcon::Exclamation);
        return;
    }
    // Only the licence is transformed before checking and saving; the other fields are checked and
    // saved exactly as typed.
    const QString licence = licenceClub(Text3->text());
    if (!champsClubValides(ui, Text1->text(), Text2->text(), licence, Text4->text()))
        return;
    enregistreEtFerme(*this, ui,
                      [&] {
                          // The club is saved with 0 as first argument, the checkbox as presence
                          // and the district given to the constructor.
                          return m_c6.Enregistre_Club(0, Text1->text(), Text2->text(), licence, Text4->text(),
                                                      Check1->isChecked(), m_district);
                      },
                      QStringLiteral("Problème à l'enregistrement du nouveau club."));
}

} // namespace vako::gui
