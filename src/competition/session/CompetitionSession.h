#pragma once
// CompetitionSession: the shared working classes of the competition window,
// living as long as it — the database access (Classe6), the pool creation
// (Poules) with its parameters (Regedit), and the places of the page kit
// (Impressions) and of the pool view (Poules_Form). The competition window
// owns one and hands it to its child windows.

#include "competition/session/Class6.h"
#include "competition/pools/Class10.h"
#include "competition/pools/Class8.h"
#include "competition/pools/ImpressionTableaux.h"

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

    // The page kit: the automatic pool creation offers to print the tables
    // it made only while one is set. Not owned.
    ImpressionTableaux* Impressions() const { return m_impressions; }
    void setImpressions(ImpressionTableaux* impressions);

    // The pool view on screen, once built. Not owned.
    Class9* Poules_Form = nullptr;

private:
    ImpressionTableaux* m_impressions = nullptr;
};

} // namespace vako
