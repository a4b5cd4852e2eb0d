/*
 * Builds the judoka part of the competition file on top of CompetitionFile and forwards the judoka
 * operations to the JudokaRegister and JudokaLists it owns. The register is made from this object,
 * the services and the base's geography and reference data. The lists are made from the register.
 * Nb_Judokas and ID_New_Judoka are references into the register's own fields, so reads and writes
 * through either name see the same values.
 */
#include "competition/entries/CompetitionEntries.h"

#include "competition/entries/JudokaLists.h"
#include "competition/entries/JudokaRegister.h"

namespace vako {

// Members are initialised in declaration order: m_judokaRegister first, then m_judokaLists, which
// dereferences it, then the two references bound to register fields. Reordering the member
// declarations would make them use the register before it exists.
CompetitionEntries::CompetitionEntries(Services& services, CompetitionWindow* window)
    : CompetitionFile(services, window)
    , m_judokaRegister(std::make_unique<JudokaRegister>(*this, services, geography(), referenceData()))
    , m_judokaLists(std::make_unique<JudokaLists>(*this, *m_judokaRegister))
    , Nb_Judokas(m_judokaRegister->Nb_Judokas)
    , ID_New_Judoka(m_judokaRegister->ID_New_Judoka)
{
}

// Defined here, where JudokaRegister and JudokaLists are complete types, so the unique_ptrs can
// delete them; the lists are destroyed before the register they were built on.
CompetitionEntries::~CompetitionEntries() = default;

// Like every judoka operation below, this passes its arguments unchanged to the register; the
// rules live there.
qint16 CompetitionEntries::ID_Nouveau_Judoka() { return m_judokaRegister->ID_Nouveau_Judoka(); }

bool CompetitionEntries::Enregistre_Judoka(const QString& nom, const QString& prenom, int ceinture, float poids,
                               const QString& licence, int club, bool sexe, int cata, int catp, bool present)
{
    return m_judokaRegister->Enregistre_Judoka(nom, prenom, ceinture, poids, licence, club, sexe, cata, catp, present);
}
TextRow CompetitionEntries::Cherche_Judoka_Existe(const QString& nom, const QString& prenom, const QString& licence, bool sexe)
{
    return m_judokaRegister->Cherche_Judoka_Existe(nom, prenom, licence, sexe);
}
TextRow CompetitionEntries::Cherche_Judoka(int id) { return m_judokaRegister->Cherche_Judoka(id); }
bool CompetitionEntries::Modifie_Judoka(int id, const QString& nom, const QString& prenom, int ceinture, float poids,
                            const QString& licence, int club, bool sexe, int cata, int catp, bool present)
{
    return m_judokaRegister->Modifie_Judoka(id, nom, prenom, ceinture, poids, licence, club, sexe, cata, catp,
                                            present);
}
bool CompetitionEntries::Supprime_Judoka(int id) { return m_judokaRegister->Supprime_Judoka(id); }
void CompetitionEntries::Infos_Judoka(int id) { m_judokaRegister->Infos_Judoka(id); }
// Static helpers of JudokaRegister, called without the register object.
QString CompetitionEntries::Cherche_sexe(bool sexe) { return JudokaRegister::Cherche_sexe(sexe); }
TextRow CompetitionEntries::Decompose_num_Licence(const QString& licen) { return JudokaRegister::Decompose_num_Licence(licen); }
QString CompetitionEntries::Normalise_Nom(const QString& text) { return JudokaRegister::Normalise_Nom(text); }
float CompetitionEntries::Ressemblance(const QString& typed, const QString& stored)
{
    return JudokaRegister::Ressemblance(typed, stored);
}
TextRows CompetitionEntries::Charge_Judokas_fct_nom(const QString& nom, const QString& prenom)
{
    return m_judokaRegister->Charge_Judokas_fct_nom(nom, prenom);
}
TextRows CompetitionEntries::Charge_Judokas_liste(int club, int departement, int region, bool tous)
{
    return m_judokaRegister->Charge_Judokas_liste(club, departement, region, tous);
}
int CompetitionEntries::Cherche_Judokas_Deja_ds_Tab(int judoka) { return m_judokaRegister->Cherche_Judokas_Deja_ds_Tab(judoka); }

// The one list operation here; it goes to JudokaLists, not to the register.
TextRows CompetitionEntries::Lst_Judoka_1Cata_Par_Club(int cata, bool sexe)
{
    return m_judokaLists->Lst_Judoka_1Cata_Par_Club(cata, sexe);
}

} // namespace vako
