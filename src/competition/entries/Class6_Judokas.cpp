// Class6: the judokas of the competition, forwarded to JudokaRegister.
#include "competition/db/Class6.h"

#include "competition/entries/JudokaRegister.h"

namespace vako {

// Every judoka operation of Class6 hands its arguments unchanged to the register it holds, so the
// rules and checks live in JudokaRegister and the facade adds none.
qint16 Class6::ID_Nouveau_Judoka() { return m_judokaRegister->ID_Nouveau_Judoka(); }

// Arguments pass in the register's own order; a swap among the int parameters ceinture, club, cata
// and catp would still compile, so keep both signatures aligned.
bool Class6::Enregistre_Judoka(const QString& nom, const QString& prenom, int ceinture, float poids,
                               const QString& licence, int club, bool sexe, int cata, int catp, bool present)
{
    return m_judokaRegister->Enregistre_Judoka(nom, prenom, ceinture, poids, licence, club, sexe, cata, catp, present);
}
// The row found by name, first name, licence and sex is returned exactly as the register builds
// it.
TextRow Class6::Cherche_Judoka_Existe(const QString& nom, const QString& prenom, const QString& licence, bool sexe)
{
    return m_judokaRegister->Cherche_Judoka_Existe(nom, prenom, licence, sexe);
}
TextRow Class6::Cherche_Judoka(int id) { return m_judokaRegister->Cherche_Judoka(id); }
bool Class6::Modifie_Judoka(int id, const QString& nom, const QString& prenom, int ceinture, float poids,
                            const QString& licence, int club, bool sexe, int cata, int catp, bool present)
{
    // Same argument order as Enregistre_Judoka, with the record number first.
    return m_judokaRegister->Modifie_Judoka(id, nom, prenom, ceinture, poids, licence, club, sexe, cata, catp,
                                            present);
}
bool Class6::Supprime_Judoka(int id) { return m_judokaRegister->Supprime_Judoka(id); }
void Class6::Infos_Judoka(int id) { m_judokaRegister->Infos_Judoka(id); }
// These four call JudokaRegister's static helpers directly, not through m_judokaRegister, so they
// use no register state.
QString Class6::Cherche_sexe(bool sexe) { return JudokaRegister::Cherche_sexe(sexe); }
TextRow Class6::Decompose_num_Licence(const QString& licen) { return JudokaRegister::Decompose_num_Licence(licen); }
QString Class6::Normalise_Nom(const QString& text) { return JudokaRegister::Normalise_Nom(text); }
float Class6::Ressemblance(const QString& typed, const QString& stored)
{
    return JudokaRegister::Ressemblance(typed, stored);
}
// The lists come back as the register's TextRows, with no filtering here.
TextRows Class6::Charge_Judokas_fct_nom(const QString& nom, const QString& prenom)
{
    return m_judokaRegister->Charge_Judokas_fct_nom(nom, prenom);
}
TextRows Class6::Charge_Judokas_liste(int club, int departement, int region, bool tous)
{
    return m_judokaRegister->Charge_Judokas_liste(club, departement, region, tous);
}
// The answer is whatever number the register gives for this judoka.
int Class6::Cherche_Judokas_Deja_ds_Tab(int judoka) { return m_judokaRegister->Cherche_Judokas_Deja_ds_Tab(judoka); }

} // namespace vako
