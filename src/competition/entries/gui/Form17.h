#pragma once
// Form17 ("Modifier judoka"): changes a stored judoka, found by his number;
// also used by the presence validation, which ticks "Présent" and asks when
// it was forgotten.

#include "competition/entries/gui/FicheAvecNumero.h"

#include <functional>

namespace vako::gui {

class Form17 : public FicheAvecNumero {
    Q_OBJECT
public:
    explicit Form17(CompetitionEntries& c6, QWidget* parent = nullptr);

    QPushButton* cmdTableau = nullptr;      // "Tableau...": the pools of the judoka
    QPushButton* cmdEnregistrer = nullptr;

    // Presence mode: the judoka shown gets "Présent" ticked; after a
    // successful save `apresPresence` runs (the presence list is reloaded)
    // and the window closes.
    void setModePresence(std::function<void()> apresPresence);
    bool modePresence() const { return static_cast<bool>(m_apresPresence); }

    void Enregistrer_Click();
    // "Tableau...": with a number entered, the judoka's tables (Form108).
    void Tableau_Click();

protected:
    void judokaCharge(const TextRow& judoka) override;

private:
    // Stores the judoka of the window under the number `id`.
    bool enregistre(int id);
    std::function<void()> m_apresPresence;
};

} // namespace vako::gui
