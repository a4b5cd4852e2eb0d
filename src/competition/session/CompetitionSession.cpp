#include "competition/session/CompetitionSession.h"

namespace vako {

CompetitionSession::CompetitionSession(Services& services, CompetitionWindow* window)
    : Classe6(services, window), Poules(Classe6)
{
}

void CompetitionSession::setImpressions(ImpressionTableaux* impressions)
{
    m_impressions = impressions;
    Poules.setImpressions(impressions);
}

} // namespace vako
