#pragma once
// The recap sheets: for each year of birth ticked, a landscape table of the
// members born that year (the last row: that year and before), a family
// band above each member row when asked, the optional columns, blank rows
// to fill by hand, a page head and a numbered footer on every page; on the
// printer of the run, without a dialog.

#include "app/ClubIdentity.h"
#include "club/members/OuvreBaseClub.h"
#include "club/reports/OptionsRecap.h"

namespace vako {

struct Services;

// Imprime_Recap: the sheets of the rows ticked, in row order, each year on
// pages of its own; a ticked row without year ends the run. The club
// database is read once. Nothing printed: "Judoka non trouvé" and the
// document abandoned. An engine error or a failed page break abandons the
// document with "Une erreur s'est produite, essayez de nouveau.". True when
// the document was sent.
bool Imprime_Recap(Services& services, const ClubIdentity& club, const OuvreBaseClub& ouvre,
                   const OptionsRecap& options);

} // namespace vako
