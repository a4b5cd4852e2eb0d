#pragma once
// Form16 ("Supprimer judoka"): shows a stored judoka, found by his number,
// and deletes him from the competition.

#include "competition/entries/gui/FicheAvecNumero.h"

namespace vako::gui {

class Form16 : public FicheAvecNumero {
    Q_OBJECT
public:
    explicit Form16(CompetitionEntries& c6, QWidget* parent = nullptr);

    QPushButton* cmdSupprimer = nullptr;

    void Supprimer_Click();
};

} // namespace vako::gui
