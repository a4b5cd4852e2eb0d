#pragma once
// FicheAvecNumero: the part shared by the windows "Modifier judoka" and
// "Supprimer judoka": the judoka frames and the frame "Judoka N°" whose
// number box, "OK" and "Liste..." bring a stored judoka into the frames.

#include "competition/db/TextRows.h"

#include <QWidget>

class QBoxLayout;
class QLineEdit;
class QPushButton;

namespace vako {
class CompetitionEntries;
class Dialogs;
}

namespace vako::gui {

class JudokaFiche;

class FicheAvecNumero : public QWidget {
    Q_OBJECT
public:
    JudokaFiche* fiche = nullptr;
    QLineEdit* txtNumero = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdListe = nullptr;   // "Liste...": the judoka list window

    // "OK": shows the judoka of the number box, or "Judoka non trouvé !".
    void OK_Click();
    // "Liste...": the judoka picker (Form33), modal; the judoka chosen is
    // put in the number box and shown.
    void Liste_Click();
    // Empties the frames and the number box.
    void videTout();

protected:
    FicheAvecNumero(CompetitionEntries& c6, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Called once a judoka is shown.
    virtual void judokaCharge(const TextRow& judoka) { Q_UNUSED(judoka); }
    // The number box's text when it is a valid number; else shows "Le numéro
    // du judoka n'est pas valide.", empties the weight box and returns -1.
    int numeroSaisi();
    Dialogs& ui() const;

    CompetitionEntries& m_c6;
    QBoxLayout* m_layoutNumero = nullptr;   // the number frame, for more buttons
    QBoxLayout* m_layout = nullptr;         // the whole window
};

} // namespace vako::gui
