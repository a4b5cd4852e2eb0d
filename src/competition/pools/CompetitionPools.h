#pragma once
// CompetitionPools: the competition file and its judokas with the tables
// and pools, the part of the facade Class6 (competition/session/Class6.h)
// that the pool creation receives. Its operations forward to PoolStore,
// which new code may use directly.

#include "competition/entries/CompetitionEntries.h"

#include <memory>

namespace vako {

class PoolStore;

class CompetitionPools : public CompetitionEntries {
    std::unique_ptr<PoolStore> m_poolStore;

public:
    explicit CompetitionPools(Services& services, CompetitionWindow* window = nullptr);
    ~CompetitionPools() override;

    PoolStore& poolStore() { return *m_poolStore; }

    // Counts and the last table, kept by the pool store.
    int& Nb_Tab;
    int& Nb_Stab;
    qint16& Id_Tableau;
    qint16 ID_Nouveau_J_ds_STableau();
    qint16 ID_Nouveau_Tableau(bool supprime_vides);
    qint16 ID_Nouveau_STableau(bool supprime_vides);
    void Supprime_Tous_Les_Tableaux();

    // ---- Tables and pools ----------------------------------------------
    // Forwarded to PoolStore (PoolStore.h documents each one); the
    // automatic creation writes its batch through PoolStore directly.
    bool Enregistre_Tableau(int cata, bool sexe, int catp);
    bool Enregistre_STableau(int table, int type);
    bool Enregistre_Judoka_ds_STableau(int pool, int indice, int judoka);

    bool Modifie_Tab_Catp(int table, int catp);
    bool Modifie_STab(int pool, int table, int type);
    bool Modifie_Judoka_ds_STableau_Classem(int jtab_id, int rang);

    bool Supprime_Tableau(int table);
    bool Supprime_Judoka_ds_STableau(int judoka, int pool);
    void Supprime_STableau_Sans_Judokas();
    void Supprime_Tableau_Sans_Stab();

    TextRow Cherche_Tab(int table);
    TextRows Cherche_Tab_fct_Cata(int cata, bool sexe);
    TextRow Cherche_STab_proprietes(int pool);
    TextRows Cherche_STab(int pool);
    TextRows Cherche_STab_ds_Tab(int table);
    TextRows Cherche_Judokas_ds_STab(int table, int pool);
    TextRow Cherche_Judokas_ds_STab_ID(int jtab_id);
    using CompetitionEntries::Cherche_Judokas_Deja_ds_Tab;   // (int judoka): his first pool
    TextRows Cherche_Judokas_Deja_ds_Tab(int judoka, bool detail);
    bool Cherche_Judokas_Deja_ds_Tab_Precis(int judoka, int pool);
    bool Cherche_Si_STab_ds_Tab(int table);
    bool Cherche_Si_Judok_Ds_STab(int pool);

    TextRows Lst_Judoka_Pour_Crea_Poule(int cata, bool sexe, int poids, bool inclure_deja_places,
                                        bool tous);
};

} // namespace vako
