// Form15 ("Nouveau judoka"): entry of new judokas.
#include "competition/entries/gui/Form15.h"

#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/JudokaEntryRules.h"
#include "competition/entries/gui/JudokaFiche.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

Form15::Form15(CompetitionEntries& c6, QWidget* parent) : QWidget(parent), m_c6(c6)
{
    setWindowTitle(QStringLiteral("Nouveau judoka"));
    fiche = new JudokaFiche(c6);

    auto* numero = new QGroupBox(QStringLiteral("Judoka N°"));
    lblNumero = new QLabel;
    (new QHBoxLayout(numero))->addWidget(lblNumero);

    cmdEnregistrer = new QPushButton(QStringLiteral("Enregistrer"));
    // autoDefault lets Enter on the focused "Enregistrer" save.
    cmdEnregistrer->setAutoDefault(true);   // Enter on the button saves
    cmdFin = new QPushButton(QStringLiteral("Fin"));
    // "Fin" takes no focus, so tabbing through the frames skips it.
    cmdFin->setFocusPolicy(Qt::NoFocus);
    fiche->setSuivantPresent(cmdEnregistrer);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(numero);
    boutons->addStretch();
    boutons->addWidget(cmdEnregistrer);
    boutons->addWidget(cmdFin);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fiche);
    layout->addLayout(boutons);

    connect(cmdEnregistrer, &QPushButton::clicked, this, [this] { Enregistrer_Click(); });
    connect(cmdFin, &QPushButton::clicked, this, [this] { close(); });

    // The window opens empty with the next free judoka number shown.
    sansErreurMoteur(m_c6.services().dialogs, [this] { nouveauJudoka(false); });
}

// garderClub true keeps the club chosen for the next judoka; the number label is read again from
// ID_Nouveau_Judoka each time.
void Form15::nouveauJudoka(bool garderClub)
{
    fiche->vide(garderClub);
    lblNumero->setText(QString::number(m_c6.ID_Nouveau_Judoka()));
}

void Form15::Enregistrer_Click()
{
    Dialogs& ui = m_c6.services().dialogs;
    sansErreurMoteur(ui, [&] {
        SaisieJudoka s = fiche->saisie();
        // verifieSaisie gets s as a non-const value, and its licence is written back before the
        // refusal test, so the user sees the licence as checked even when the entry is refused.
        const QString refus = verifieSaisie(s, false);
        fiche->txtLicence->setText(s.licence);
        if (!refus.isEmpty()) {
            ui.inform(refus, MsgIcon::Exclamation);
            return;
        }
        // The licence is stored in upper case.
        const bool ok = m_c6.Enregistre_Judoka(s.nom, s.prenom, s.ceinture, fiche->poids(), s.licence.toUpper(),
                                               s.club, fiche->sexe(), s.cata, s.catp, fiche->chkPresent->isChecked());
        // After a save the frames are reset with the club kept. After a failure the user chooses
        // between clearing (club kept) and keeping the data to correct it.
        if (ok)
            nouveauJudoka(true);
        else if (ui.askYesNo(QStringLiteral("Le judoka n'a pas été enregistré !\nEffacer les données ?"),
                             MsgIcon::Exclamation))
            nouveauJudoka(true);
        // Focus goes back to the name for the next entry in either case.
        fiche->txtNom->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace vako::gui
