#pragma once
// CompetitionSession: the shared working classes of the competition window,
// living as long as it — the database access (Classe6), the page kit
// (Impressions), the pool creation and sheet printing (Poules) with its
// parameters (Regedit), and the place of the pool view (Poules_Form). The
// competition window owns one and hands it to its child windows.

#include "app/pagekit/Class7.h"
#include "competition/session/Class6.h"
#include "competition/pools/Class10.h"
#include "competition/pools/Class8.h"

namespace vako {

class Class9;

class CompetitionSession {
public:
    CompetitionSession(Services& services, CompetitionWindow* window);
    CompetitionSession(const CompetitionSession&) = delete;
    CompetitionSession& operator=(const CompetitionSession&) = delete;

    Services& services() const { return Classe6.services(); }

    Class6 Classe6;
    Class8 Poules;
    Class10& Regedit() { return Poules.Regedit(); }

    // The page kit every competition printout draws through; the pool
    // sheets of Poules are printed on it, and the tables an automatic
    // creation made are offered for printing.
    Class7 Impressions;

    // The pool view on screen, once built. Not owned.
    Class9* Poules_Form = nullptr;
};

} // namespace vako
