// Form102: the new-weight-category dialog opened from Form101.
#include "competition/db/gui/Form102.h"

#include "common/EngineErrors.h"
#include "competition/db/CompetitionFile.h"
#include "common/LeadingNumber.h"
#include "common/TypedText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vako::gui {

Form102::Form102(CompetitionFile& c6, bool sexe, int cata, std::function<void()> recharge, QWidget* parent)
    : QDialog(parent), m_c6(c6), m_sexe(sexe), m_cata(cata), m_recharge(std::move(recharge))
{
    setObjectName(QStringLiteral("Form102"));
    setWindowTitle(QStringLiteral("Nouvelle catégorie de poids"));
    Label1 = new QLabel(sexe ? QStringLiteral("Féminines") : QStringLiteral("Masculins"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);   // Enter in the box presses "OK"

    auto* poids = new QHBoxLayout;
    poids->addWidget(new QLabel(QStringLiteral("Poids"), this));
    poids->addWidget(Text1);
    poids->addWidget(new QLabel(QStringLiteral("Kg"), this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(poids);
    layout->addWidget(Command1);

    connect(Command1, &QPushButton::clicked, this, &Form102::Command1_Click);
}

void Form102::Command1_Click()
{
    Dialogs& ui = m_c6.services().dialogs;
    const QString texte = Text1->text();
    // An invalid weight is reported and the box emptied for retyping. Nothing reaches the
    // database.
    if (!poidsCategorieValide(texte)) {
        ui.message(QStringLiteral("Le poids n'est pas valide ex : -64 ; +36."), MsgIcon::Exclamation);
        Text1->clear();
        return;
    }
    // The sign is read apart from the number: "-64" gives valeur 64 and moins true, and "+36"
    // gives 36 and moins false. The int conversion drops any fraction, so 64.5 becomes 64. Values
    // above 32767 are capped at 32767.
    const double valeur = std::fabs(valOf(texte));
    const int poids = valeur > 32767 ? 32767 : int(valeur);
    const bool moins = texte.startsWith(u'-');
    sansErreurMoteur(ui, [&] {
        // The watch tells whether the save already reported an engine error. The user then sees
        // either the engine's message or "Problème à l'enregistrement.", never both.
        const EngineErrorWatch engine;
        if (m_c6.Enregistre_Catp(0, poids, moins, m_sexe, m_cata)) {
            // On success the calling window's lists are reloaded and the box emptied. The dialog
            // stays open for the next weight.
            if (m_recharge)
                m_recharge();
            Text1->clear();
        } else if (!engine.reported()) {
            ui.message(QStringLiteral("Problème à l'enregistrement."), MsgIcon::Exclamation);
        }
        // Focus returns to the weight box whatever the outcome.
        Text1->setFocus();
    });
}

} // namespace vako::gui
