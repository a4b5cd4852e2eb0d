// Class6: tables, pools and pool members, forwarded to PoolStore.
#include "competition/db/Class6.h"

#include "competition/pools/PoolStore.h"

namespace vako {

// Each method here passes its arguments unchanged to PoolStore and returns its result as is,
// adding no check, message or error handling of its own.
qint16 Class6::ID_Nouveau_J_ds_STableau() { return m_poolStore->ID_Nouveau_J_ds_STableau(); }
// The supprime_vides flag is passed through; what it removes is up to PoolStore.
qint16 Class6::ID_Nouveau_Tableau(bool supprime_vides) { return m_poolStore->ID_Nouveau_Tableau(supprime_vides); }
qint16 Class6::ID_Nouveau_STableau(bool supprime_vides) { return m_poolStore->ID_Nouveau_STableau(supprime_vides); }
void Class6::Supprime_Tous_Les_Tableaux() { m_poolStore->Supprime_Tous_Les_Tableaux(); }

// The success flags come straight from PoolStore, so a caller must check them itself.
bool Class6::Enregistre_Tableau(int cata, bool sexe, int catp) { return m_poolStore->Enregistre_Tableau(cata, sexe, catp); }
bool Class6::Enregistre_STableau(int table, int type) { return m_poolStore->Enregistre_STableau(table, type); }
bool Class6::Enregistre_Judoka_ds_STableau(int pool, int indice, int judoka)
{
    return m_poolStore->Enregistre_Judoka_ds_STableau(pool, indice, judoka);
}

bool Class6::Modifie_Tab_Catp(int table, int catp) { return m_poolStore->Modifie_Tab_Catp(table, catp); }
bool Class6::Modifie_STab(int pool, int table, int type) { return m_poolStore->Modifie_STab(pool, table, type); }
bool Class6::Modifie_Judoka_ds_STableau_Classem(int jtab_id, int rang)
{
    return m_poolStore->Modifie_Judoka_ds_STableau_Classem(jtab_id, rang);
}

bool Class6::Supprime_Tableau(int table) { return m_poolStore->Supprime_Tableau(table); }
bool Class6::Supprime_Judoka_ds_STableau(int judoka, int pool)
{
    return m_poolStore->Supprime_Judoka_ds_STableau(judoka, pool);
}
// Pools and tables are cleaned up by separate calls, so a caller wanting both must call each of
// them.
void Class6::Supprime_STableau_Sans_Judokas() { m_poolStore->Supprime_STableau_Sans_Judokas(); }
void Class6::Supprime_Tableau_Sans_Stab() { m_poolStore->Supprime_Tableau_Sans_Stab(); }

// Rows are returned in whatever field layout and order PoolStore builds them.
TextRow Class6::Cherche_Tab(int table) { return m_poolStore->Cherche_Tab(table); }
TextRows Class6::Cherche_Tab_fct_Cata(int cata, bool sexe) { return m_poolStore->Cherche_Tab_fct_Cata(cata, sexe); }
TextRow Class6::Cherche_STab_proprietes(int pool) { return m_poolStore->Cherche_STab_proprietes(pool); }
TextRows Class6::Cherche_STab(int pool) { return m_poolStore->Cherche_STab(pool); }
TextRows Class6::Cherche_STab_ds_Tab(int table) { return m_poolStore->Cherche_STab_ds_Tab(table); }
TextRows Class6::Cherche_Judokas_ds_STab(int table, int pool) { return m_poolStore->Cherche_Judokas_ds_STab(table, pool); }
TextRow Class6::Cherche_Judokas_ds_STab_ID(int jtab_id) { return m_poolStore->Cherche_Judokas_ds_STab_ID(jtab_id); }
// The detail flag is passed through and only affects what PoolStore puts in the rows.
TextRows Class6::Cherche_Judokas_Deja_ds_Tab(int judoka, bool detail)
{
    return m_poolStore->Cherche_Judokas_Deja_ds_Tab(judoka, detail);
}
bool Class6::Cherche_Judokas_Deja_ds_Tab_Precis(int judoka, int pool)
{
    return m_poolStore->Cherche_Judokas_Deja_ds_Tab_Precis(judoka, pool);
}
bool Class6::Cherche_Si_STab_ds_Tab(int table) { return m_poolStore->Cherche_Si_STab_ds_Tab(table); }
bool Class6::Cherche_Si_Judok_Ds_STab(int pool) { return m_poolStore->Cherche_Si_Judok_Ds_STab(pool); }

// The five filters reach PoolStore in the same order. Class8 reads fields 1, 5 and 8 of these rows
// when it deals the candidates.
TextRows Class6::Lst_Judoka_Pour_Crea_Poule(int cata, bool sexe, int poids, bool inclure_deja_places, bool tous)
{
    return m_poolStore->Lst_Judoka_Pour_Crea_Poule(cata, sexe, poids, inclure_deja_places, tous);
}

} // namespace vako
