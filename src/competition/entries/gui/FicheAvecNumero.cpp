/*
 * Provides the shared base of the "Modifier judoka" and "Supprimer judoka" windows: a number box
 * with "OK" and "Liste..." above a JudokaFiche. A judoka is looked up with Cherche_Judoka and
 * shown in the fiche when the user leaves a filled number box, presses Enter, clicks "OK" or picks
 * one in Form33. An event filter on the number box turns real user focus changes into actions:
 * coming in empties everything, and going out with text looks the number up. Subclasses add
 * widgets through m_layout or m_layoutNumero, react to a shown judoka through judokaCharge and
 * read the number through numeroSaisi. Each engine call is wrapped in sansErreurMoteur with ui().
 */
#include "competition/entries/gui/FicheAvecNumero.h"

#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/JudokaEntryRules.h"
#include "competition/entries/gui/Form33.h"
#include "competition/entries/gui/JudokaFiche.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

FicheAvecNumero::FicheAvecNumero(CompetitionEntries& c6, QWidget* parent) : QWidget(parent), m_c6(c6)
{
    fiche = new JudokaFiche(c6);
    auto* numero = new QGroupBox(QStringLiteral("Judoka N°"));
    txtNumero = new QLineEdit;
    // Judoka numbers are typed with at most six characters.
    txtNumero->setMaxLength(6);
    cmdOK = new QPushButton(QStringLiteral("OK"));
    // The buttons take no focus, so a click on them is not the user leaving the number box;
    // eventFilter also skips the short focus trip through the frame.
    cmdOK->setFocusPolicy(Qt::NoFocus);
    cmdListe = new QPushButton(QStringLiteral("Liste..."));
    cmdListe->setFocusPolicy(Qt::NoFocus);
    m_layoutNumero = new QHBoxLayout(numero);
    m_layoutNumero->addWidget(txtNumero);
    m_layoutNumero->addWidget(cmdOK);
    m_layoutNumero->addWidget(cmdListe);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(numero);
    m_layout->addWidget(fiche);

    // This widget's eventFilter sees the number box's focus and key events before the box does.
    txtNumero->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(cmdListe, &QPushButton::clicked, this, [this] { Liste_Click(); });

    // The window opens with empty frames, and the club is not kept.
    sansErreurMoteur(ui(), [this] { fiche->vide(false); });
}

Dialogs& FicheAvecNumero::ui() const
{
    // Every message box of these windows goes through the competition's dialogs.
    return m_c6.services().dialogs;
}

void FicheAvecNumero::videTout()
{
    fiche->vide(false);
    txtNumero->clear();
}

void FicheAvecNumero::Liste_Click()
{
    Form33 liste(m_c6, this);
    liste.exec();
    // Form33 sets ID_Judoka to -1 when it is built and changes it only on a double-click choice,
    // so -1 here means the picker was closed without a choice.
    if (m_c6.ID_Judoka == -1)
        return;
    // The chosen number goes through the box so OK_Click takes the same path as typing; for
    // example, choosing 42 gives "42" and then Cherche_Judoka(42).
    txtNumero->setText(QString::number(m_c6.ID_Judoka));
    OK_Click();
}

void FicheAvecNumero::OK_Click()
{
    sansErreurMoteur(ui(), [this] {
        // Text that is not a number converts to 0.
        const TextRow j = m_c6.Cherche_Judoka(txtNumero->text().toInt());
        // An empty column 1 means no judoka has that number; the box is cleared so the user can
        // type again.
        if (col(j, 1).isEmpty()) {
            ui().inform(QStringLiteral("Judoka non trouvé !"));
            txtNumero->clear();
            return;
        }
        // The fiche is filled before the hook runs, so a subclass can override what was filled
        // (Form17 ticks "Présent").
        fiche->remplit(j);
        judokaCharge(j);
    });
}

int FicheAvecNumero::numeroSaisi()
{
    if (numeroJudokaValide(txtNumero->text()))
        return txtNumero->text().toInt();
    ui().inform(QStringLiteral("Le numéro du judoka n'est pas valide."), MsgIcon::Exclamation);
    fiche->txtPoids->clear();
    // Callers treat any negative result as "do nothing".
    return -1;
}

bool FicheAvecNumero::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtNumero) {
        // A click on "OK" or "Liste..." (buttons that take no focus) gives
        // the focus for a moment to the frame of the child window, which
        // hands it back at once: neither is the user leaving or entering
        // the box (entering would empty it before "OK" reads it).
        const Qt::FocusReason raison = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut
            ? static_cast<QFocusEvent*>(event)->reason()
            : Qt::OtherFocusReason;
        const QWidget* nouveau = QApplication::focusWidget();
        const bool versLeCadre = event->type() == QEvent::FocusOut && nouveau && nouveau->isAncestorOf(txtNumero);
        // A focus event counts as the user's unless it comes from window activation or a popup,
        // goes to an ancestor of the box, or is a focus-in with OtherFocusReason, the reason of a
        // plain setFocus.
        const bool parLUtilisateur = (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            && raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason && !versLeCadre
            && !(event->type() == QEvent::FocusIn && raison == Qt::OtherFocusReason);
        if (event->type() == QEvent::FocusIn && parLUtilisateur) {
            sansErreurMoteur(ui(), [this] { videTout(); });
        } else if (event->type() == QEvent::FocusOut && parLUtilisateur) {
            // An empty box has nothing to look for.
            if (!txtNumero->text().isEmpty()) {
                // The typed number is saved and written back around the emptying, so OK_Click
                // reads what the user typed.
                const QString numero = txtNumero->text();
                sansErreurMoteur(ui(), [this] { fiche->vide(false); });
                txtNumero->setText(numero);
                OK_Click();
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // TabFocusReason makes the resulting focus-out count as the user's, which starts
                // the lookup; returning true stops Enter from reaching a default button.
                fiche->txtNom->setFocus(Qt::TabFocusReason);   // leaving the box looks the judoka up
                return true;
            }
        }
    }
    // Other events, and every event of other watched objects, go on to the normal handling.
    return QWidget::eventFilter(watched, event);
}

} // namespace vako::gui
