/*
 * Gives the pool creation the tables and pools of the competition on top of the competition
 * entries, by handing every call to one PoolStore that this object owns. The constructor builds
 * that store from the services and from the geography, reference data and judoka register of the
 * entries part, and binds Nb_Tab, Nb_Stab and Id_Tableau to the store's own fields. Reading or
 * writing those three here therefore reads or writes the store's values directly. Each method
 * passes its arguments unchanged and returns the store's result.
 */
#include "competition/pools/CompetitionPools.h"

#include "competition/pools/PoolStore.h"

namespace vako {

// The base is built first, so geography(), referenceData() and judokaRegister() can be used in the
// store's construction; the three references must come after m_poolStore, which the member
// declaration order ensures.
CompetitionPools::CompetitionPools(Services& services, CompetitionWindow* window)
    : CompetitionEntries(services, window)
    , m_poolStore(std::make_unique<PoolStore>(*this, services, geography(), referenceData(), judokaRegister()))
    , Nb_Tab(m_poolStore->Nb_Tab)
    , Nb_Stab(m_poolStore->Nb_Stab)
    , Id_Tableau(m_poolStore->Id_Tableau)
{
}

// Defined here rather than in the header because unique_ptr needs the full PoolStore type where it
// is destroyed, and the header only declares it.
CompetitionPools::~CompetitionPools() = default;

// The new-id requests pass supprime_vides through unchanged; the store decides what is removed.
qint16 CompetitionPools::ID_Nouveau_J_ds_STableau() { return m_poolStore->ID_Nouveau_J_ds_STableau(); }
qint16 CompetitionPools::ID_Nouveau_Tableau(bool supprime_vides) { return m_poolStore->ID_Nouveau_Tableau(supprime_vides); }
qint16 CompetitionPools::ID_Nouveau_STableau(bool supprime_vides) { return m_poolStore->ID_Nouveau_STableau(supprime_vides); }
void CompetitionPools::Supprime_Tous_Les_Tableaux() { m_poolStore->Supprime_Tous_Les_Tableaux(); }

bool CompetitionPools::Enregistre_Tableau(int cata, bool sexe, int catp) { return m_poolStore->Enregistre_Tableau(cata, sexe, catp); }
bool CompetitionPools::Enregistre_STableau(int table, int type) { return m_poolStore->Enregistre_STableau(table, type); }
bool CompetitionPools::Enregistre_Judoka_ds_STableau(int pool, int indice, int judoka)
{
    return m_poolStore->Enregistre_Judoka_ds_STableau(pool, indice, judoka);
}

bool CompetitionPools::Modifie_Tab_Catp(int table, int catp) { return m_poolStore->Modifie_Tab_Catp(table, catp); }
bool CompetitionPools::Modifie_STab(int pool, int table, int type) { return m_poolStore->Modifie_STab(pool, table, type); }
bool CompetitionPools::Modifie_Judoka_ds_STableau_Classem(int jtab_id, int rang)
{
    return m_poolStore->Modifie_Judoka_ds_STableau_Classem(jtab_id, rang);
}

bool CompetitionPools::Supprime_Tableau(int table) { return m_poolStore->Supprime_Tableau(table); }
bool CompetitionPools::Supprime_Judoka_ds_STableau(int judoka, int pool)
{
    return m_poolStore->Supprime_Judoka_ds_STableau(judoka, pool);
}
void CompetitionPools::Supprime_STableau_Sans_Judokas() { m_poolStore->Supprime_STableau_Sans_Judokas(); }
void CompetitionPools::Supprime_Tableau_Sans_Stab() { m_poolStore->Supprime_Tableau_Sans_Stab(); }

// Rows come back by value from the store, so callers hold their own copies.
TextRow CompetitionPools::Cherche_Tab(int table) { return m_poolStore->Cherche_Tab(table); }
TextRows CompetitionPools::Cherche_Tab_fct_Cata(int cata, bool sexe) { return m_poolStore->Cherche_Tab_fct_Cata(cata, sexe); }
TextRow CompetitionPools::Cherche_STab_proprietes(int pool) { return m_poolStore->Cherche_STab_proprietes(pool); }
TextRows CompetitionPools::Cherche_STab(int pool) { return m_poolStore->Cherche_STab(pool); }
TextRows CompetitionPools::Cherche_STab_ds_Tab(int table) { return m_poolStore->Cherche_STab_ds_Tab(table); }
TextRows CompetitionPools::Cherche_Judokas_ds_STab(int table, int pool) { return m_poolStore->Cherche_Judokas_ds_STab(table, pool); }
TextRow CompetitionPools::Cherche_Judokas_ds_STab_ID(int jtab_id) { return m_poolStore->Cherche_Judokas_ds_STab_ID(jtab_id); }
// The one-argument form comes from CompetitionEntries through the using declaration in the header;
// this overload adds the detail flag.
TextRows CompetitionPools::Cherche_Judokas_Deja_ds_Tab(int judoka, bool detail)
{
    return m_poolStore->Cherche_Judokas_Deja_ds_Tab(judoka, detail);
}
bool CompetitionPools::Cherche_Judokas_Deja_ds_Tab_Precis(int judoka, int pool)
{
    return m_poolStore->Cherche_Judokas_Deja_ds_Tab_Precis(judoka, pool);
}
bool CompetitionPools::Cherche_Si_STab_ds_Tab(int table) { return m_poolStore->Cherche_Si_STab_ds_Tab(table); }
bool CompetitionPools::Cherche_Si_Judok_Ds_STab(int pool) { return m_poolStore->Cherche_Si_Judok_Ds_STab(pool); }

// The third argument goes to the store unchanged; the manual build passes its catp here, and -2
// there stands for all categories.
TextRows CompetitionPools::Lst_Judoka_Pour_Crea_Poule(int cata, bool sexe, int poids, bool inclure_deja_places, bool tous)
{
    return m_poolStore->Lst_Judoka_Pour_Crea_Poule(cata, sexe, poids, inclure_deja_places, tous);
}

} // namespace vako
