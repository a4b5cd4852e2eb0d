#pragma once
// JudokaRegister: the judokas of the competition — adding one after the
// duplicate checks, finding, changing and deleting one, his information box
// and the lists of the judoka windows. Judoka rows are lists of texts
// (TextRows.h): surname in capitals, first name in name case, licence in
// capitals ("#INCONNUE#" for none), booleans as the texts "-1" / "0".

#include "competition/db/CompetitionDatabase.h"
#include "competition/db/TextRows.h"
#include "platform/dialogs/Services.h"

#include <QString>

namespace vako {

class Geography;
class ReferenceData;

class JudokaRegister {
public:
    JudokaRegister(const CompetitionDatabase& base, Services& services, Geography& geography,
                   ReferenceData& referenceData)
        : m_base(base), m_services(services), m_geography(geography), m_referenceData(referenceData) { }

    // Count of the last list or search of judokas (the pool store leaves
    // the count of its member lists here too).
    int Nb_Judokas = 0;
    // The last record number given to a new judoka.
    qint16 ID_New_Judoka = 0;

    qint16 ID_Nouveau_Judoka();

    // Adds a judoka after the duplicate checks: refused (with its message)
    // when his licence is already stored, asked when a judoka of the same
    // names exists. True when the row was added.
    bool Enregistre_Judoka(const QString& nom, const QString& prenom, int ceinture, float poids,
                           const QString& licence, int club, bool sexe, int cata, int catp, bool present);
    // The judoka a new one would duplicate: J_ID, surname, first name,
    // licence, club name, sex word; all empty when none. `sexe` is not used.
    TextRow Cherche_Judoka_Existe(const QString& nom, const QString& prenom, const QString& licence, bool sexe);
    // J_ID, surname, first name, licence, J_club, J_sexe, J_poids, weight
    // category found again from the weight, J_cata, J_ceinture, J_present;
    // all empty when not found.
    TextRow Cherche_Judoka(int id);
    bool Modifie_Judoka(int id, const QString& nom, const QString& prenom, int ceinture, float poids,
                        const QString& licence, int club, bool sexe, int cata, int catp, bool present);
    // Refused with a message while the judoka is in a pool.
    bool Supprime_Judoka(int id);
    // Shows the information box of a judoka; nothing for -1.
    void Infos_Judoka(int id);
    static QString Cherche_sexe(bool sexe);   // "Fille" / "Garçon"
    // Sex code ("0" male, "-1" female, "-2" invalid), "{d}/{m}/{yyyy}", year.
    static TextRow Decompose_num_Licence(const QString& licen);
    static QString Normalise_Nom(const QString& text);
    static float Ressemblance(const QString& typed, const QString& stored);
    // Judokas whose names look like the typed ones: J_ID, surname, first
    // name, licence, sex word, club name, surname score, first-name score.
    TextRows Charge_Judokas_fct_nom(const QString& nom, const QString& prenom);
    // Judokas of a club, a département, a region or all: J_ID, surname,
    // first name, licence, sex word, club, département, region, J_cata, J_catp.
    TextRows Charge_Judokas_liste(int club, int departement, int region, bool tous);
    // The pool of the judoka's first membership row, 0 when he is in none.
    int Cherche_Judokas_Deja_ds_Tab(int judoka);

private:
    dao::Database& db() const { return m_base.db(); }

    const CompetitionDatabase& m_base;
    Services& m_services;
    Geography& m_geography;
    ReferenceData& m_referenceData;
};

} // namespace vako
