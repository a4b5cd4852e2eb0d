/*
 * Builds Classe6 before Poules, which takes it, then points Poules at the page kit and at itself.
 */
#include "competition/session/CompetitionSession.h"

namespace vako {

CompetitionSession::CompetitionSession(Services& services, CompetitionWindow* window)
    : Classe6(services, window), Poules(Classe6), Impressions(services)
{
    Poules.setPageKit(&Impressions);
    Poules.setImpressions(&Poules);
}

} // namespace vako
