// Class6: the subject classes it forwards to, created with it.
#include "competition/db/Class6.h"

#include "competition/db/Geography.h"
#include "competition/db/ReferenceData.h"
#include "competition/entries/JudokaRegister.h"
#include "competition/pools/PoolStore.h"

namespace vako {

// The subjects are built in dependency order. Geography and ReferenceData come first,
// JudokaRegister receives both, and PoolStore receives all three. The counters below are then
// taken from the subject that owns each one.
Class6::Class6(Services& services, CompetitionWindow* window)
    : m_referenceData(std::make_unique<ReferenceData>(*this, services))
    , m_geography(std::make_unique<Geography>(*this, services))
    , m_judokaRegister(std::make_unique<JudokaRegister>(*this, services, *m_geography, *m_referenceData))
    , m_poolStore(std::make_unique<PoolStore>(*this, services, *m_geography, *m_referenceData, *m_judokaRegister))
    , Nb_Clubs(m_geography->Nb_Clubs)
    , Nb_Cata(m_referenceData->Nb_Cata)
    , Nb_Catp(m_referenceData->Nb_Catp)
    , Nb_ceintures(m_referenceData->Nb_ceintures)
    , Nb_Departements(m_geography->Nb_Departements)
    , Nb_Regions(m_geography->Nb_Regions)
    , Nb_Judokas(m_judokaRegister->Nb_Judokas)
    , Nb_Districts(m_geography->Nb_Districts)
    , Nb_Annees(m_referenceData->Nb_Annees)
    , Nb_Tab(m_poolStore->Nb_Tab)
    , Nb_Stab(m_poolStore->Nb_Stab)
    , ID_New_Judoka(m_judokaRegister->ID_New_Judoka)
    , Id_Tableau(m_poolStore->Id_Tableau)
    , Nb_Clubs_Tous(m_geography->Nb_Clubs_Tous)
    , Clubs_Tous_Charges(m_geography->Clubs_Tous_Charges)
    , m_services(services)
    , m_window(window)
{
}

// Compet_Base is reset explicitly when destruction starts, before any member is destroyed.
Class6::~Class6()
{
    Compet_Base.reset();
}

} // namespace vako
