#pragma once
// The year lines shown by the years window and the age-category window:
// "{year} : {category}" or, for the year that stands for every earlier one,
// "{year} Et Avant : {category}".

#include "competition/db/gui/ListeLignes.h"

namespace vako {
class CompetitionFile;
}

namespace vako::gui {

// Every year, most recent first. With `cata` >= 0 each line has a check box,
// ticked when the year belongs to that category.
QList<Ligne> lignesAnnees(CompetitionFile& c6, int cata = -1);

} // namespace vako::gui
