#pragma once
// The printed entry list of a meet: the club's logo and name, then the
// entered members under the header of their age category, every second
// line shaded, on pages of 2100 x 2970 tenths of a millimetre with a
// numbered footer.

#include "club/meets/ListeEngagement.h"

namespace vako {

class ClubIdentity;

namespace ImpressionEngagement {

// Imprime_Liste, on the current printer. False when no printer was given
// or the printing failed (said).
bool Imprime_Liste(Services& services, ListeEngagement& liste, const ClubIdentity& club);

} // namespace ImpressionEngagement

} // namespace vako
