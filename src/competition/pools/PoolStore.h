#pragma once
// PoolStore: the tables (Tableaux), pools (SousTableaux) and pool members
// (Judoka_ds_Stab) of the competition — creation with the weight rule,
// changes, deletions and purges, the queries the pool screens and printouts
// read, and the candidates of a pool creation. Text results hold the stored
// values as text, "" for an empty value, booleans as "-1" / "0".

#include "competition/db/CompetitionDatabase.h"
#include "competition/db/TextRows.h"
#include "platform/dialogs/Services.h"

#include <QList>
#include <QString>

namespace vako {

class Geography;
class JudokaRegister;
class ReferenceData;

class PoolStore {
public:
    PoolStore(const CompetitionDatabase& base, Services& services, Geography& geography,
              ReferenceData& referenceData, JudokaRegister& judokas)
        : m_base(base), m_services(services), m_geography(geography), m_referenceData(referenceData),
          m_judokas(judokas) { }

    // Counts of the last list (the count of members is the register's
    // Nb_Judokas) and the last table added.
    int Nb_Tab = 0;
    int Nb_Stab = 0;
    qint16 Id_Tableau = 0;

    // Record numbers; with supprime_vides the empty pools (or tables) are
    // purged first.
    qint16 ID_Nouveau_J_ds_STableau();
    qint16 ID_Nouveau_Tableau(bool supprime_vides);
    qint16 ID_Nouveau_STableau(bool supprime_vides);
    // Deletes every table, pool, member and score, in one transaction.
    void Supprime_Tous_Les_Tableaux();

    bool Enregistre_Tableau(int cata, bool sexe, int catp);        // id in Id_Tableau
    bool Enregistre_STableau(int table, int type);
    // Applies the weight rule (a judoka of another weight category makes
    // the table "Toutes catégories", -2), then adds the member.
    bool Enregistre_Judoka_ds_STableau(int pool, int indice, int judoka);
    // The tables, pools and members of an automatic creation, written at
    // once and numbered from the next free ids, as Enregistre_Tableau,
    // Enregistre_STableau and Enregistre_Judoka_ds_STableau would number
    // them one after the other. The caller has applied the weight rule to
    // each table's catp and holds the transaction. Throws dao::DaoError.
    struct LotTableaux {
        int cata = 0;
        bool sexe = false;
        QList<int> catp;                    // per table
        struct Poule { int tableau; int type; };       // index into the tables
        QList<Poule> poules;
        struct Membre { int poule; int indice; int judoka; };  // index into the pools
        QList<Membre> membres;
    };
    struct IdsLot {
        QList<int> tableaux;
        QList<int> poules;
    };
    IdsLot Enregistre_Lot_Tableaux(const LotTableaux& lot);

    bool Modifie_Tab_Catp(int table, int catp);
    bool Modifie_STab(int pool, int table, int type);
    bool Modifie_Judoka_ds_STableau_Classem(int jtab_id, int rang);

    // Refused with a warning while the table has pools.
    bool Supprime_Tableau(int table);
    bool Supprime_Judoka_ds_STableau(int judoka, int pool);
    // Purges: every pool without members, every table without pools.
    void Supprime_STableau_Sans_Judokas();
    void Supprime_Tableau_Sans_Stab();

    // TAB_ID, TAB_Cata, TAB_Sexe, TAB_Catp; four empty texts when not found.
    TextRow Cherche_Tab(int table);
    TextRows Cherche_Tab_fct_Cata(int cata, bool sexe);               // sets Nb_Tab
    // STAB_ID, STAB_Tableau, STAB_Type; three empty texts when not found.
    TextRow Cherche_STab_proprietes(int pool);
    // Two rows: (pool, n, judoka 1..n) and ("", "", JTAB_ID 1..n), members
    // by position. Sets Nb_Judokas.
    TextRows Cherche_STab(int pool);
    TextRows Cherche_STab_ds_Tab(int table);                         // (STAB_ID, members); sets Nb_Stab
    // One row per member by position: id (or "{id} ; {weight}" on a table
    // of all weights), surname, first name, club, club short name, belt
    // short text, id, JTAB_ID. Sets Nb_Judokas.
    TextRows Cherche_Judokas_ds_STab(int table, int pool);
    // JTAB_ID, JTAB_Stableau, JTAB_Indice, JTAB_Judoka, JTAB_Classement.
    TextRow Cherche_Judokas_ds_STab_ID(int jtab_id);
    // detail true: row 1 holds the number m of his member rows, then m rows
    // (pool, table of the pool, JTAB_Classement). detail false: one cell,
    // the pool of Cherche_Judokas_Deja_ds_Tab(judoka).
    TextRows Cherche_Judokas_Deja_ds_Tab(int judoka, bool detail);
    bool Cherche_Judokas_Deja_ds_Tab_Precis(int judoka, int pool);
    bool Cherche_Si_STab_ds_Tab(int table);
    bool Cherche_Si_Judok_Ds_STab(int pool);
    // The highest position held in the pool, 0 when it has no member.
    // Throws dao::DaoError.
    int Derniere_Position(int pool);

    // Candidates of a pool creation: eleven texts per judoka (as
    // Cherche_Judoka), grouped by weight category, club name, surname.
    // poids -2: every weight category of the age category. Sets Nb_Judokas.
    TextRows Lst_Judoka_Pour_Crea_Poule(int cata, bool sexe, int poids, bool inclure_deja_places,
                                        bool tous);


private:
    dao::Database& db() const { return m_base.db(); }

    const CompetitionDatabase& m_base;
    Services& m_services;
    Geography& m_geography;
    ReferenceData& m_referenceData;
    JudokaRegister& m_judokas;
};

} // namespace vako
