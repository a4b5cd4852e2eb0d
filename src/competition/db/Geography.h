#pragma once
// Geography: the regions, départements, districts and clubs of the
// competition, with their duplicate rules and the rule that keeps a row
// referred to from being deleted. Rows are lists of texts (TextRows.h);
// refusals are told through the dialogs, engine errors through the one
// error route, and the operation then answers false.

#include "competition/db/CompetitionDatabase.h"
#include "competition/db/TextRows.h"
#include "platform/dialogs/Services.h"

#include <QString>

namespace vako {

class Geography {
public:
    Geography(const CompetitionDatabase& base, Services& services) : m_base(base), m_services(services) { }

    // Counts of the last list.
    int Nb_Clubs = 0;
    int Nb_Departements = 0;
    int Nb_Regions = 0;
    int Nb_Districts = 0;
    int Nb_Clubs_Tous = 0;
    bool Clubs_Tous_Charges = false;

    TextRows Liste_Regions();                                // R_ID, R_Nom
    TextRows Liste_Departements();                           // D_ID, D_Nom, D_Num, R_ID, R_Nom
    TextRows Liste_Departements_fct_region(int id_region);   // D_ID, D_Nom, D_Num
    TextRows Liste_Districts_fct_Departement(int id_depart); // DI_ID, DI_Nom
    // C_ID, C_Nom, C_Nomc, C_Num_licence, C_Nom_resp, C_Present
    TextRows Liste_Clubs_fct_District(int id);
    // Present clubs: C_ID, C_Nom, region, département, district, C_Num_licence
    TextRows Liste_Clubs();
    // Every club by C_ID: C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart,
    // département, C_District, district, R_ID, region, C_Num_licence, C_Present
    TextRows Cherche_Club_Tous();

    TextRow Cherche_Region(int id);      // R_ID, R_Nom
    TextRow Cherche_Departement(int id); // D_ID, D_Nom, D_Num, D_Region
    TextRow Cherche_District(int id);    // DI_ID, DI_Nom, DI_Departement
    // C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, C_Num_licence, C_Present
    TextRow Cherche_Club(int id);
    qint16 Count_Clubs();

    bool Cherche_Region_Existe(const QString& nom);
    // The département of that name or number (D_ID, D_Nom, D_Num, D_Region),
    // empty when none.
    TextRow Cherche_Departement_Existe(const QString& nom, const QString& numero);
    bool Cherche_District_Existe(const QString& nom, int id_depart);
    // Places of a club other than id_club with that name in that district or
    // that federation number; empty when none.
    QString Cherche_Club_Existe(const QString& nom, const QString& num_lice, int id_district, int id_club);

    bool Enregistre_Region(const QString& nom);
    bool Modifie_Region(int id, const QString& nom);
    bool Enregistre_Departement(const QString& nom, const QString& numero, int id_region);
    bool Modifie_Departement(int id, const QString& nom, const QString& numero);
    bool Enregistre_District(const QString& nom, int id_depart);
    bool Modifie_District(int id, const QString& nom, int id_depart);
    bool Enregistre_Club(const QString& nom, const QString& nom_court, const QString& num_lice, const QString& resp,
                         bool present, int id_district);
    bool Modifie_Club(int id, const QString& nom, const QString& nom_court, const QString& num_lice,
                      const QString& resp, bool present, int id_district);
    bool Modifie_Club_Presence(int id, bool present);
    // Refused with a message while something still refers to the row; the
    // number of referring rows is left in the count of their list.
    bool Supprime_Region(int id);
    bool Supprime_Departement(int id);
    bool Supprime_District(int id);
    // The number of the club's judokas is left in nb_judokas.
    bool Supprime_Club(int id, int& nb_judokas);

private:
    dao::Database& db() const { return m_base.db(); }
    bool supprimeSansDependance(int& count, const QString& refTable, const QString& refField, const QString& message,
                                const QString& table, const QString& field, int id);
    bool refuseClubExistant(const QString& places);
    void ecritClub(dao::Recordset& rs, const QString& nom, const QString& nom_court, const QString& num_lice,
                   const QString& resp, bool present, int id_district);

    const CompetitionDatabase& m_base;
    Services& m_services;
};

} // namespace vako
