#pragma once
// Form96: entry of a new district in the département chosen in Form2.

#include "competition/db/gui/NouvelleLigne.h"

namespace vako::gui {

class Form96 : public NouvelleLigneNommee {
    Q_OBJECT
public:
    Form96(CompetitionFile& c6, int departement, QWidget* parent = nullptr);
};

} // namespace vako::gui
