#pragma once
// Opening of the club score windows from the competition window's "&Clubs"
// menu.

namespace vako::gui {

class MDIForm1;

void ouvreScores(MDIForm1& mdi);   // Form23, opened once

} // namespace vako::gui
