/*
 * Opens the club score window Form23 as a child of the competition window.
 */
#include "app/gui/FenetresClubs.h"

#include "app/gui/MDIForm1.h"
#include "competition/scoring/gui/Form23.h"

namespace vako::gui {

void ouvreScores(MDIForm1& mdi)
{
    mdi.showChildOnce<Form23>();
}

} // namespace vako::gui
