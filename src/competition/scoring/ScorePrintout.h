#pragma once
// The printed club scores (IMPR_Clubs_Pts) on the page kit: portrait, the
// title centred, one line per club "(id)", "{i}e", name, "avec {score}
// point(s)", the footer with the title. Nothing is printed when the printer
// dialog is cancelled.

#include "competition/db/TextRows.h"

#include <QString>

namespace vako {

class Class7;

// clubs: rows (C_ID, C_Nom, score) in their order; the first `nb` printed.
void IMPR_Clubs_Pts(Class7& kit, const QString& titre, const TextRows& clubs, int nb);

} // namespace vako
