#pragma once
// Form104: window "Ajouter à partir de ...", where the judoka to add to a
// pool is picked from the judoka list or by his number. The id chosen is
// left in ID_Judoka, -1 when none.

#include <QDialog>

class QPushButton;

namespace vako {
class CompetitionEntries;
}

namespace vako::gui {

class Form104 : public QDialog {
    Q_OBJECT
public:
    explicit Form104(CompetitionEntries& c6, QWidget* parent = nullptr);

    // Runs the window modally; the judoka chosen, -1 for none.
    static int choisit(CompetitionEntries& c6, QWidget* parent);

    QPushButton* cmdListe = nullptr;     // "La liste"
    QPushButton* cmdNumero = nullptr;    // "Du numéro"
    QPushButton* cmdAnnuler = nullptr;   // "Annuler"

    void Liste_Click();
    void Numero_Click();

private:
    CompetitionEntries& m_c6;
};

} // namespace vako::gui
