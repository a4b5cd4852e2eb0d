// CompetitionFile: reference data (years, categories, belts, fight times), forwarded
// to ReferenceData.
#include "competition/db/CompetitionFile.h"

#include "common/NameCase.h"
#include "competition/db/ReferenceData.h"

namespace vako {

// This is the only method here that does not call m_referenceData. It applies nameCase, the same
// rule Geography uses for département, district and club names.
QString CompetitionFile::MAJ_prenom(const QString& texte) { return nameCase(texte); }

// Every other method hands its arguments unchanged to m_referenceData and returns that result as
// it is.
TextRows CompetitionFile::Liste_Annees() { return m_referenceData->Liste_Annees(); }
bool CompetitionFile::Enregistre_annee_serie(int annee_debut, int annee_fin)
{
    return m_referenceData->Enregistre_annee_serie(annee_debut, annee_fin);
}
bool CompetitionFile::Supprime_Annee_Tout() { return m_referenceData->Supprime_Annee_Tout(); }
bool CompetitionFile::Modifie_Annee_Cata(int id, int cata) { return m_referenceData->Modifie_Annee_Cata(id, cata); }
TextRow CompetitionFile::Cherche_Cata_fct_Annee(int annee) { return m_referenceData->Cherche_Cata_fct_Annee(annee); }

TextRows CompetitionFile::Liste_Cata() { return m_referenceData->Liste_Cata(); }
TextRows CompetitionFile::Charge_Cata() { return m_referenceData->Charge_Cata(); }
TextRow CompetitionFile::Cherche_Cata(int id, bool sexe) { return m_referenceData->Cherche_Cata(id, sexe); }
bool CompetitionFile::Cherche_Cata_Existe(const QString& nom, int id) { return m_referenceData->Cherche_Cata_Existe(nom, id); }
// The id argument is ignored. ReferenceData receives no number, so the number of a new age
// category is not chosen here.
bool CompetitionFile::Enregistre_Cata(int, const QString& nom, const QString& nom_m, const QString& nom_f, int tps_m,
                             int tps_f)
{
    return m_referenceData->Enregistre_Cata(nom, nom_m, nom_f, tps_m, tps_f);
}
// A modification keeps the id, unlike creation above.
bool CompetitionFile::Modifie_Cata(int id, const QString& nom, const QString& nom_m, const QString& nom_f, int tps_m,
                          int tps_f)
{
    return m_referenceData->Modifie_Cata(id, nom, nom_m, nom_f, tps_m, tps_f);
}
bool CompetitionFile::Supprime_Cata(int id) { return m_referenceData->Supprime_Cata(id); }

// The weight is passed on unrounded as a double, while weight categories are created and checked
// with whole weights (int poids).
CatpTrouvee CompetitionFile::Trouve_Catp(int cata, bool sexe, double poids)
{
    return m_referenceData->Trouve_Catp(cata, sexe, poids);
}
TextRow CompetitionFile::Cherche_Catp(int id) { return m_referenceData->Cherche_Catp(id); }
// Unlike creation, the existence check does receive the id.
bool CompetitionFile::Cherche_Catp_Existe(int id, int poids, bool moins, bool sexe, int cata)
{
    return m_referenceData->Cherche_Catp_Existe(id, poids, moins, sexe, cata);
}
TextRows CompetitionFile::Liste_Catp_fct_Cata(int id_cata, bool sexe)
{
    return m_referenceData->Liste_Catp_fct_Cata(id_cata, sexe);
}
TextRows CompetitionFile::Charge_catP(int cata, bool sexe) { return m_referenceData->Charge_catP(cata, sexe); }
qint16 CompetitionFile::Count_CatpP(int id_cata, bool sexe) { return m_referenceData->Count_CatpP(id_cata, sexe); }
// As for age categories, the id argument is dropped before the call.
bool CompetitionFile::Enregistre_Catp(int, int poids, bool moins, bool sexe, int cata)
{
    return m_referenceData->Enregistre_Catp(poids, moins, sexe, cata);
}
bool CompetitionFile::Supprime_Catp(int id) { return m_referenceData->Supprime_Catp(id); }

// Belts and fight times are only read through this facade, and no method here writes them.
TextRows CompetitionFile::Charge_Ceintures() { return m_referenceData->Charge_Ceintures(); }
QString CompetitionFile::Cherche_Ceinture_Texte(int id) { return m_referenceData->Cherche_Ceinture_Texte(id); }
QString CompetitionFile::Cherche_Ceinture_Texte_Court(int id) { return m_referenceData->Cherche_Ceinture_Texte_Court(id); }
TextRow CompetitionFile::Cherche_Temps(int id) { return m_referenceData->Cherche_Temps(id); }

} // namespace vako
