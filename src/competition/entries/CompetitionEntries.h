#pragma once
// CompetitionEntries: the competition file with the judokas of the
// competition, the part of the facade Class6 (competition/session/Class6.h)
// that the judoka windows and the import receive. Its operations forward to
// JudokaRegister, which new code may use directly.

#include "competition/db/CompetitionFile.h"

#include <memory>

namespace vako {

class JudokaLists;
class JudokaRegister;
class PoolQueries;
class PoolScreens;

class CompetitionEntries : public CompetitionFile {
    std::unique_ptr<JudokaRegister> m_judokaRegister;
    std::unique_ptr<JudokaLists> m_judokaLists;
    PoolQueries* m_poolQueries = nullptr;
    PoolScreens* m_poolScreens = nullptr;

public:
    explicit CompetitionEntries(Services& services, CompetitionWindow* window = nullptr);
    ~CompetitionEntries() override;

    JudokaRegister& judokaRegister() { return *m_judokaRegister; }
    JudokaLists& judokaLists() { return *m_judokaLists; }
    // What the lists read of the tables and pools, set by the facade above;
    // nullptr while none is set. Not owned.
    PoolQueries* poolQueries() const { return m_poolQueries; }
    void setPoolQueries(PoolQueries* queries) { m_poolQueries = queries; }
    // The pool screens the judoka windows open, set by the competition
    // window; nullptr while none is set. Not owned.
    PoolScreens* poolScreens() const { return m_poolScreens; }
    void setPoolScreens(PoolScreens* screens) { m_poolScreens = screens; }

    // Counts and numbers kept by the register.
    int& Nb_Judokas;
    qint16& ID_New_Judoka;
    qint16 ID_Nouveau_Judoka();

    // ---- Judoka register -----------------------------------------------
    // Forwarded to JudokaRegister (JudokaRegister.h documents each one).

    int ID_Judoka = -1;   // the judoka chosen in a judoka list window

    bool Enregistre_Judoka(const QString& nom, const QString& prenom, int ceinture, float poids,
                           const QString& licence, int club, bool sexe, int cata, int catp,
                           bool present);
    TextRow Cherche_Judoka_Existe(const QString& nom, const QString& prenom, const QString& licence,
                                  bool sexe);
    TextRow Cherche_Judoka(int id);
    bool Modifie_Judoka(int id, const QString& nom, const QString& prenom, int ceinture, float poids,
                        const QString& licence, int club, bool sexe, int cata, int catp,
                        bool present);
    bool Supprime_Judoka(int id);
    void Infos_Judoka(int id);
    static QString Cherche_sexe(bool sexe);
    static TextRow Decompose_num_Licence(const QString& licen);
    static QString Normalise_Nom(const QString& text);
    static float Ressemblance(const QString& typed, const QString& stored);
    TextRows Charge_Judokas_fct_nom(const QString& nom, const QString& prenom);
    TextRows Charge_Judokas_liste(int club, int departement, int region, bool tous);
    int Cherche_Judokas_Deja_ds_Tab(int judoka);

    // ---- Competition lists ----------------------------------------------
    // Forwarded to JudokaLists (JudokaLists.h).
    TextRows Lst_Judoka_1Cata_Par_Club(int cata, bool sexe);

protected:
    int& judokasCount() override { return Nb_Judokas; }
};

} // namespace vako
