/*
 * Asks how the judoka to add is picked: from the judoka list window or by his number. The result
 * travels through c6.ID_Judoka, set to -1 when the window is built and again before each number
 * entry, so cancelling or closing yields -1. Either way succeeds only when ID_Judoka ends up other
 * than -1, which accepts the window.
 */
#include "competition/pools/gui/Form104.h"

#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/gui/Form33.h"
#include "competition/pools/JudokaParNumero.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vako::gui {

Form104::Form104(CompetitionEntries& c6, QWidget* parent) : QDialog(parent), m_c6(c6)
{
    setObjectName(QStringLiteral("Form104"));
    setWindowTitle(QStringLiteral("Ajouter à partir de ..."));
    setModal(true);
    cmdListe = new QPushButton(QStringLiteral("La liste"));
    cmdListe->setObjectName(QStringLiteral("cmdListe"));
    cmdNumero = new QPushButton(QStringLiteral("Du numéro"));
    cmdNumero->setObjectName(QStringLiteral("cmdNumero"));
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"));
    cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
    auto* boutons = new QHBoxLayout(this);
    boutons->addWidget(cmdListe);
    boutons->addWidget(cmdNumero);
    boutons->addWidget(cmdAnnuler);
    connect(cmdListe, &QPushButton::clicked, this, [this] { Liste_Click(); });
    connect(cmdNumero, &QPushButton::clicked, this, [this] { Numero_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    m_c6.ID_Judoka = -1;
}

void Form104::Numero_Click()
{
    m_c6.ID_Judoka = -1;
    // An engine error is shown by sansErreurMoteur and leaves ID_Judoka at -1, so the window stays
    // open.
    sansErreurMoteur(m_c6.services().dialogs, [&] { m_c6.ID_Judoka = Judoka_Du_Numero(m_c6); });
    if (m_c6.ID_Judoka != -1)
        accept();
}

void Form104::Liste_Click()
{
    // The judoka list sets ID_Judoka on a double click, -1 when closed.
    Form33 liste(m_c6, this);
    liste.exec();
    if (m_c6.ID_Judoka != -1)
        accept();
}

// Returns -1 when cancelled, which Ajoute_Judoka's chooser treats as none.
int Form104::choisit(CompetitionEntries& c6, QWidget* parent)
{
    Form104 fenetre(c6, parent);
    fenetre.exec();
    return c6.ID_Judoka;
}

} // namespace vako::gui
