#pragma once
// Form94: entry of a new region.

#include "competition/db/gui/NouvelleLigne.h"

namespace vako::gui {

class Form94 : public NouvelleLigneNommee {
    Q_OBJECT
public:
    explicit Form94(CompetitionFile& c6, QWidget* parent = nullptr);
};

} // namespace vako::gui
