#pragma once
// ReferenceData: the reference data of the competition — birth years, age
// and weight categories, belts and fight times. Rows are lists of texts
// (TextRows.h); booleans of the rows are the texts "-1" (true) and "0"
// (false). Refusals are told through the dialogs, engine errors through the
// one error route, and the operation then answers false.

#include "competition/db/CatpTrouvee.h"
#include "competition/db/CompetitionDatabase.h"
#include "competition/db/TextRows.h"
#include "platform/dialogs/Services.h"

#include <QString>

namespace vako {

class ReferenceData {
public:
    ReferenceData(const CompetitionDatabase& base, Services& services) : m_base(base), m_services(services) { }

    // Counts of the last list.
    int Nb_Cata = 0;
    int Nb_Catp = 0;
    int Nb_ceintures = 0;
    int Nb_Annees = 0;

    // Booleans of the rows are the texts "-1" (true) and "0" (false).

    // Years: rows A_ID, A_Annee, A_Cata, A_EtMoins by A_Annee descending.
    TextRows Liste_Annees();
    // Replaces every year by the years annee_fin..annee_debut, annee_fin
    // standing for itself and every earlier year; none has a category.
    bool Enregistre_annee_serie(int annee_debut, int annee_fin);
    bool Supprime_Annee_Tout();
    // The year joins the category `cata`, or leaves it when it was in it.
    bool Modifie_Annee_Cata(int id, int cata);
    // Age category of a birth year: CA_ID, CA_Nom, CA_Nom_M, CA_Nom_F.
    TextRow Cherche_Cata_fct_Annee(int annee);

    // Age categories: rows CA_ID, CA_Nom, CA_Nom_M, CA_Nom_F, CA_Tps_M,
    // CA_Tps_F by CA_Nom descending (Liste_Cata); the first four columns by
    // CA_Nom ascending (Charge_Cata).
    TextRows Liste_Cata();
    TextRows Charge_Cata();
    // CA_ID, CA_Nom, CA_Nom_M, CA_Nom_F and the name for the sex.
    TextRow Cherche_Cata(int id, bool sexe);
    bool Cherche_Cata_Existe(const QString& nom, int id);
    bool Enregistre_Cata(const QString& nom, const QString& nom_m, const QString& nom_f, int tps_m, int tps_f);
    bool Modifie_Cata(int id, const QString& nom, const QString& nom_m, const QString& nom_f, int tps_m, int tps_f);
    bool Supprime_Cata(int id);

    // Weight categories.
    // Weight category of a weight; CP_ID -1 when none fits.
    CatpTrouvee Trouve_Catp(int cata, bool sexe, double poids);
    // CP_ID, CP_Poids, CP_Cata, CP_Sexe, CP_Moins, label ("-60Kg"); empty
    // when not found; -2 gives "Toutes catégories".
    TextRow Cherche_Catp(int id);
    bool Cherche_Catp_Existe(int id, int poids, bool moins, bool sexe, int cata);
    // Rows CP_ID, CP_Poids, CP_Moins of an age category and sex, lightest
    // first, an up-to category before the over one of the same weight.
    TextRows Liste_Catp_fct_Cata(int id_cata, bool sexe);
    TextRows Charge_catP(int cata, bool sexe);
    qint16 Count_CatpP(int id_cata, bool sexe);
    bool Enregistre_Catp(int poids, bool moins, bool sexe, int cata);
    bool Supprime_Catp(int id);

    // Belts: rows CE_ID, CE_Grade, CE_Rang, CE_PtsCompet, CE_Grade_court by rank.
    TextRows Charge_Ceintures();
    QString Cherche_Ceinture_Texte(int id);
    QString Cherche_Ceinture_Texte_Court(int id);
    // Fight times: T_ID, T_Combat, T_Ippon, T_Waza, T_Yuko, T_Koka.
    TextRow Cherche_Temps(int id);

private:
    dao::Database& db() const { return m_base.db(); }

    const CompetitionDatabase& m_base;
    Services& m_services;
};

} // namespace vako
