// CompetitionFile: regions, départements, districts and clubs, forwarded to Geography.
#include "competition/db/CompetitionFile.h"

#include "competition/db/Geography.h"

namespace vako {

// Each call goes straight to the Geography object held in m_geography, which keeps its own
// counters. Liste_Regions, for instance, stores its row count in that object's Nb_Regions.
TextRows CompetitionFile::Liste_Regions() { return m_geography->Liste_Regions(); }
TextRows CompetitionFile::Liste_Departements() { return m_geography->Liste_Departements(); }
TextRows CompetitionFile::Liste_Departements_fct_region(int id_region)
{
    return m_geography->Liste_Departements_fct_region(id_region);
}
TextRows CompetitionFile::Liste_Districts_fct_Departement(int id_depart)
{
    return m_geography->Liste_Districts_fct_Departement(id_depart);
}
// Lists every club of the district, whether present or not. Liste_Clubs below lists only the
// present clubs.
TextRows CompetitionFile::Liste_Clubs_fct_District(int id) { return m_geography->Liste_Clubs_fct_District(id); }
TextRows CompetitionFile::Liste_Clubs() { return m_geography->Liste_Clubs(); }
// Also sets Nb_Clubs_Tous and Clubs_Tous_Charges on the Geography side.
TextRows CompetitionFile::Cherche_Club_Tous() { return m_geography->Cherche_Club_Tous(); }

TextRow CompetitionFile::Cherche_Region(int id) { return m_geography->Cherche_Region(id); }
TextRow CompetitionFile::Cherche_Departement(int id) { return m_geography->Cherche_Departement(id); }
TextRow CompetitionFile::Cherche_District(int id) { return m_geography->Cherche_District(id); }
TextRow CompetitionFile::Cherche_Club(int id) { return m_geography->Cherche_Club(id); }
// Counts absent clubs too.
qint16 CompetitionFile::Count_Clubs() { return m_geography->Count_Clubs(); }

bool CompetitionFile::Cherche_Region_Existe(const QString& nom) { return m_geography->Cherche_Region_Existe(nom); }
// Returns an empty row when neither the name nor the number is taken. Otherwise it returns the
// first clashing département in D_ID order.
TextRow CompetitionFile::Cherche_Departement_Existe(const QString& nom, const QString& numero)
{
    return m_geography->Cherche_Departement_Existe(nom, numero);
}
bool CompetitionFile::Cherche_District_Existe(const QString& nom, int id_depart)
{
    return m_geography->Cherche_District_Existe(nom, id_depart);
}
// id_club is left out of the search, and -1 leaves no club out. The result names the places of the
// clashing club, and is empty when there is no clash.
QString CompetitionFile::Cherche_Club_Existe(const QString& nom, const QString& num_lice, int id_district, int id_club)
{
    return m_geography->Cherche_Club_Existe(nom, num_lice, id_district, id_club);
}

bool CompetitionFile::Enregistre_Region(const QString& nom) { return m_geography->Enregistre_Region(nom); }
bool CompetitionFile::Modifie_Region(int id, const QString& nom) { return m_geography->Modifie_Region(id, nom); }
bool CompetitionFile::Enregistre_Departement(const QString& nom, const QString& numero, int id_region)
{
    return m_geography->Enregistre_Departement(nom, numero, id_region);
}
bool CompetitionFile::Modifie_Departement(int id, const QString& nom, const QString& numero)
{
    return m_geography->Modifie_Departement(id, nom, numero);
}
bool CompetitionFile::Enregistre_District(const QString& nom, int id_depart)
{
    return m_geography->Enregistre_District(nom, id_depart);
}
bool CompetitionFile::Modifie_District(int id, const QString& nom, int id_depart)
{
    return m_geography->Modifie_District(id, nom, id_depart);
}
// The id argument is dropped, because Geography numbers the new club itself with nextId.
bool CompetitionFile::Enregistre_Club(int, const QString& nom, const QString& nom_court, const QString& num_lice,
                             const QString& resp, bool present, int id_district)
{
    return m_geography->Enregistre_Club(nom, nom_court, num_lice, resp, present, id_district);
}
// The club's département is rewritten from its district.
bool CompetitionFile::Modifie_Club(int id, const QString& nom, const QString& nom_court, const QString& num_lice,
                          const QString& resp, bool present, int id_district)
{
    return m_geography->Modifie_Club(id, nom, nom_court, num_lice, resp, present, id_district);
}
bool CompetitionFile::Modifie_Club_Presence(int id, bool present) { return m_geography->Modifie_Club_Presence(id, present); }
// The deletions below refuse, with a message, while other rows still refer to the record. They
// leave the count of those rows in a counter.
bool CompetitionFile::Supprime_Region(int id) { return m_geography->Supprime_Region(id); }
bool CompetitionFile::Supprime_Departement(int id) { return m_geography->Supprime_Departement(id); }
bool CompetitionFile::Supprime_District(int id) { return m_geography->Supprime_District(id); }
// judokasCount() is passed by reference. The number of the club's judokas found by the check
// therefore lands in the count kept by the layer above, even when the deletion is refused.
bool CompetitionFile::Supprime_Club(int id) { return m_geography->Supprime_Club(id, judokasCount()); }

} // namespace vako
