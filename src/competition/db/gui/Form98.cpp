// Form98: the years window of the "&Catégories" menu.
#include "competition/db/gui/Form98.h"

#include "common/EngineErrors.h"
#include "competition/db/CompetitionFile.h"
#include "common/TypedText.h"
#include "competition/db/gui/LignesAnnees.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

Form98::Form98(CompetitionFile& c6, QWidget* parent)
    : QDialog(parent), m_c6(c6)
{
    setObjectName(QStringLiteral("Form98"));
    setWindowTitle(QStringLiteral("Années"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Command1 = new QPushButton(QStringLiteral("Redéfinir"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // With autoDefault off, Return pressed in the dialog does not trigger "Redéfinir" and its
    // confirmation.
    Command1->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addWidget(Command1);
    resize(280, 420);

    connect(Command1, &QPushButton::clicked, this, &Form98::Command1_Click);
    // Loading runs inside sansErreurMoteur, like every call into m_c6 in this dialog.
    sansErreurMoteur(m_c6.services().dialogs, [this] { Charge_Annees(); });
}

void Form98::Charge_Annees()
{
    // No category is passed to lignesAnnees here, so every year of the competition is listed.
    remplitListe(List1, lignesAnnees(m_c6));
}

// Loops until anneeSaisie accepts the answer (non-negative result); an invalid answer shows a
// message and asks again, an empty one returns -1.
int Form98::demandeAnnee(const QString& question)
{
    Dialogs& ui = m_c6.services().dialogs;
    for (;;) {
        const QString reponse = ui.input(question, QStringLiteral("Définition des années"));
        if (reponse.isEmpty())
            return -1;
        const int annee = anneeSaisie(reponse);
        if (annee >= 0)
            return annee;
        ui.message(QStringLiteral("L'année n'est pas valide."), MsgIcon::Exclamation);
    }
}

void Form98::Command1_Click()
{
    Dialogs& ui = m_c6.services().dialogs;
    // The confirmation comes first because the age categories will have to be defined again after
    // the years change.
    if (ui.message(QStringLiteral("Attention, les catégories d'age seront à redéfinir.\nContinuer ?"),
                   MsgIcon::Exclamation, MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    const int debut = demandeAnnee(
        QStringLiteral("Première année de la catégorie la plus petite (première année de poussinnet"));
    // Leaving either question empty stops before anything is saved.
    if (debut < 0)
        return;
    const int fin = demandeAnnee(QStringLiteral("Seiniors à partir de ?"));
    if (fin < 0)
        return;
    sansErreurMoteur(ui, [&] {
        // If saving fails and the engine already reported its own error, the generic message is
        // not shown a second time.
        const EngineErrorWatch engine;
        if (m_c6.Enregistre_annee_serie(debut, fin))
            Charge_Annees();
        else if (!engine.reported())
            ui.message(QStringLiteral("Problème à l'enregistrement."), MsgIcon::Exclamation);
    });
}

} // namespace vako::gui
