// Form17 ("Modifier judoka"): change of a stored judoka.
#include "competition/entries/gui/Form17.h"

#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/JudokaEntryRules.h"
#include "competition/entries/PoolQueries.h"
#include "competition/entries/gui/FenetreFille.h"
#include "competition/entries/gui/Form108.h"
#include "competition/entries/gui/JudokaFiche.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vako::gui {

Form17::Form17(CompetitionEntries& c6, QWidget* parent) : FicheAvecNumero(c6, parent)
{
    setWindowTitle(QStringLiteral("Modifier judoka"));
    fiche->setMessagePoidsInvalide(QStringLiteral("Le poids n'est pas valide"));

    auto* tableau = new QGroupBox(QStringLiteral("Tableau"));
    cmdTableau = new QPushButton(QStringLiteral("Tableau..."));
    cmdTableau->setFocusPolicy(Qt::NoFocus);
    (new QHBoxLayout(tableau))->addWidget(cmdTableau);
    // "Tableau..." is enabled only if pool queries exist when the window is built.
    cmdTableau->setEnabled(c6.poolQueries() != nullptr);
    connect(cmdTableau, &QPushButton::clicked, this, [this] { Tableau_Click(); });

    cmdEnregistrer = new QPushButton(QStringLiteral("Enregistrer"));
    cmdEnregistrer->setAutoDefault(true);
    fiche->setSuivantPresent(cmdEnregistrer);
    auto* bas = new QHBoxLayout;
    bas->addWidget(tableau);
    bas->addStretch();
    bas->addWidget(cmdEnregistrer);
    m_layout->addLayout(bas);

    connect(cmdEnregistrer, &QPushButton::clicked, this, [this] { Enregistrer_Click(); });
}

void Form17::setModePresence(std::function<void()> apresPresence)
{
    // A non-empty function turns presence mode on, and modePresence tests exactly that.
    m_apresPresence = std::move(apresPresence);
}

void Form17::judokaCharge(const TextRow& judoka)
{
    Q_UNUSED(judoka);
    // This runs after the fiche is filled, so the tick overrides the stored presence.
    if (modePresence())
        fiche->chkPresent->setChecked(true);   // refused with a message at weight 0
}

void Form17::Tableau_Click()
{
    // Without a number there is no judoka whose tables could be shown.
    if (txtNumero->text().isEmpty())
        return;
    auto* f = new Form108(m_c6);
    f->ID_Judoka = txtNumero->text().toInt();
    f->Nom_Judoka = fiche->txtNom->text();
    f->Prenom_judokas = fiche->txtPrenom->text();
    // Form_Load reads the fields set just above, so it must come after them.
    f->Form_Load();
    montreFenetreFille(this, f);
}

bool Form17::enregistre(int id)
{
    // The fiche is read again at each call, so the second save in presence mode stores the newly
    // ticked "Présent".
    const SaisieJudoka s = fiche->saisie();
    return m_c6.Modifie_Judoka(id, s.nom, s.prenom, s.ceinture, fiche->poids(), s.licence.toUpper(), s.club,
                               fiche->sexe(), s.cata, s.catp, fiche->chkPresent->isChecked());
}

void Form17::Enregistrer_Click()
{
    sansErreurMoteur(ui(), [this] {
        const int id = numeroSaisi();
        if (id < 0)
            return;
        SaisieJudoka s = fiche->saisie();
        // The second argument is true here and false in Form15 for a new judoka.
        const QString refus = verifieSaisie(s, true);
        if (!refus.isEmpty()) {
            ui().inform(refus, MsgIcon::Exclamation);
            return;
        }
        if (!enregistre(id)) {
            // When the save fails, answering yes empties the fiche but keeps the number.
            if (ui().askYesNo(QStringLiteral("Le judoka n'a pas été enregistré !\nEffacer les données ?"),
                              MsgIcon::Exclamation))
                fiche->vide(false);
            return;
        }
        // In normal mode a successful save empties the window for the next judoka.
        if (!modePresence()) {
            videTout();
            return;
        }
        // The question is asked only when "Présent" is unticked and the weight is not 0. Answering
        // yes ticks the box and saves again.
        if (!fiche->chkPresent->isChecked() && fiche->poids() != 0
            && ui().askYesNo(QStringLiteral("Attention, vous n'avez pas valider la présence du judoka !\nLe judoka est-il présent ?"),
                             MsgIcon::Question, QStringLiteral("Présence du judoka"))) {
            fiche->chkPresent->setChecked(true);
            enregistre(id);
        }
        // The callback is moved out and the member set to null before it runs, so it runs once and
        // presence mode ends; a moved-from std::function is not guaranteed to be empty.
        const auto apres = std::move(m_apresPresence);
        m_apresPresence = nullptr;
        if (apres)
            apres();
        close();
    });
}

} // namespace vako::gui
