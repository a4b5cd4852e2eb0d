#pragma once
// CompetitionFile: the open competition file — opening, creating, closing,
// its password and the file dialog — and the operations of the subjects of
// this layer under their names. It is the lowest part of the facade Class6
// (competition/session/Class6.h); the windows of this layer receive it.
// Each operation opens its own query and closes it before returning; texts
// typed by the user are bound as parameters, never pasted into SQL.

#include "competition/db/CatpTrouvee.h"
#include "competition/db/CompetitionDatabase.h"
#include "competition/db/CompetitionWindow.h"
#include "competition/db/TextRows.h"
#include "platform/db/Database.h"
#include "platform/db/Workspace.h"
#include "platform/dialogs/Services.h"

#include <QString>
#include <memory>

namespace vako {

class Geography;
class ReferenceData;

// The operations of a subject forward to the class of that subject
// (ReferenceData for years, categories, belts and fight times, Geography
// for regions, départements, districts and clubs), which new code may use
// directly.
class CompetitionFile : public CompetitionDatabase {
    // Created first: the counts of their lists are reached through the
    // references below.
    std::unique_ptr<ReferenceData> m_referenceData;
    std::unique_ptr<Geography> m_geography;

public:
    explicit CompetitionFile(Services& services, CompetitionWindow* window = nullptr);
    ~CompetitionFile() override;
    CompetitionFile(const CompetitionFile&) = delete;
    CompetitionFile& operator=(const CompetitionFile&) = delete;

    ReferenceData& referenceData() { return *m_referenceData; }
    Geography& geography() { return *m_geography; }

    void setWindow(CompetitionWindow* window) { m_window = window; }
    Services& services() const { return m_services; }

    // ---- State ---------------------------------------------------------
    dao::Workspace* Compet_Wps = nullptr;
    std::unique_ptr<dao::Database> Compet_Base;
    QString Opened_comp;   // path of the open competition, empty when closed
    QString fichier;       // path produced by the last file dialog
    bool Failed = false;   // the last file dialog produced no file name

    // Counts of the last list or search.
    int& Nb_Clubs;
    int& Nb_Cata;
    int& Nb_Catp;
    int& Nb_ceintures;
    int& Nb_Departements;
    int& Nb_Regions;
    int& Nb_Districts;
    int& Nb_Annees;

    bool isOpen() const { return !Opened_comp.isEmpty() && Compet_Base; }
    // The open database; throws when no competition is open.
    dao::Database& db() const override;

    // ---- File, opening, closing ------------------------------------------
    QString Ouvre_fichier(const QString& extention, const QString& type_fichiers);
    void opendb_compet(const QString& nombd);
    QString pwd(bool une_question);
    void Verif_Ceintures(dao::Database& base);

    // Menu "&Ouvrir/Créer": refuses while a competition is open, else asks
    // the file and opens or creates it.
    void Ouvrir_Creer();
    // Menu "&Fermer": true when the competition is closed afterwards (or
    // nothing was open).
    bool Fermer();
    // Closes without asking (program end, failed password change).
    void Ferme_Base();

    // ---- Record numbers --------------------------------------------------
    qint16 ID_Nouveau_Club();
    qint16 ID_Nouvelle_Region();
    qint16 ID_Nouveau_Departement();
    qint16 ID_Nouveau_District();
    qint16 ID_Nouvelle_Cata();
    qint16 ID_Nouvelle_Catp();
    qint16 ID_Nouvelle_Annee();

    // ---- Reference data: years, age and weight categories, belts, times ----
    // Forwarded to ReferenceData (ReferenceData.h documents each one).

    // Name case: lower case, with the first letter and every letter after a
    // blank, "-", "." or "'" in capitals (jean-pierre -> Jean-Pierre).
    QString MAJ_prenom(const QString& texte);

    TextRows Liste_Annees();
    bool Enregistre_annee_serie(int annee_debut, int annee_fin);
    bool Supprime_Annee_Tout();
    bool Modifie_Annee_Cata(int id, int cata);
    TextRow Cherche_Cata_fct_Annee(int annee);

    TextRows Liste_Cata();
    TextRows Charge_Cata();
    TextRow Cherche_Cata(int id, bool sexe);
    bool Cherche_Cata_Existe(const QString& nom, int id);
    bool Enregistre_Cata(int id, const QString& nom, const QString& nom_m, const QString& nom_f,
                         int tps_m, int tps_f);
    bool Modifie_Cata(int id, const QString& nom, const QString& nom_m, const QString& nom_f,
                      int tps_m, int tps_f);
    bool Supprime_Cata(int id);

    using CatpTrouvee = vako::CatpTrouvee;
    // Weight category of a weight; CP_ID -1 when none fits.
    CatpTrouvee Trouve_Catp(int cata, bool sexe, double poids);
    TextRow Cherche_Catp(int id);
    bool Cherche_Catp_Existe(int id, int poids, bool moins, bool sexe, int cata);
    TextRows Liste_Catp_fct_Cata(int id_cata, bool sexe);
    TextRows Charge_catP(int cata, bool sexe);
    qint16 Count_CatpP(int id_cata, bool sexe);
    bool Enregistre_Catp(int id, int poids, bool moins, bool sexe, int cata);
    bool Supprime_Catp(int id);

    TextRows Charge_Ceintures();
    QString Cherche_Ceinture_Texte(int id);
    QString Cherche_Ceinture_Texte_Court(int id);
    TextRow Cherche_Temps(int id);

    // ---- Geography and clubs -------------------------------------------
    // Forwarded to Geography (Geography.h documents each one).
    TextRows Liste_Regions();
    TextRows Liste_Departements();
    TextRows Liste_Departements_fct_region(int id_region);
    TextRows Liste_Districts_fct_Departement(int id_depart);
    TextRows Liste_Clubs_fct_District(int id);
    TextRows Liste_Clubs();
    TextRows Cherche_Club_Tous();
    int& Nb_Clubs_Tous;
    bool& Clubs_Tous_Charges;

    TextRow Cherche_Region(int id);
    TextRow Cherche_Departement(int id);
    TextRow Cherche_District(int id);
    TextRow Cherche_Club(int id);
    qint16 Count_Clubs();

    bool Cherche_Region_Existe(const QString& nom);
    TextRow Cherche_Departement_Existe(const QString& nom, const QString& numero);
    bool Cherche_District_Existe(const QString& nom, int id_depart);
    QString Cherche_Club_Existe(const QString& nom, const QString& num_lice, int id_district,
                                int id_club);

    bool Enregistre_Region(const QString& nom);
    bool Modifie_Region(int id, const QString& nom);
    bool Enregistre_Departement(const QString& nom, const QString& numero, int id_region);
    bool Modifie_Departement(int id, const QString& nom, const QString& numero);
    bool Enregistre_District(const QString& nom, int id_depart);
    bool Modifie_District(int id, const QString& nom, int id_depart);
    bool Enregistre_Club(int id, const QString& nom, const QString& nom_court,
                         const QString& num_lice, const QString& resp, bool present,
                         int id_district);
    bool Modifie_Club(int id, const QString& nom, const QString& nom_court,
                      const QString& num_lice, const QString& resp, bool present,
                      int id_district);
    bool Modifie_Club_Presence(int id, bool present);
    bool Supprime_Region(int id);
    bool Supprime_Departement(int id);
    bool Supprime_District(int id);
    bool Supprime_Club(int id);  // the number of its judokas in judokasCount()

    // Password of the competition file: menu "Changer le mot de passe"
    // (dialog frmLogin1, then the change) and the change itself.
    void Menu_Changer_Mot_De_Passe();
    void Compet_Base_chg_PWD(const QString& old_pwd, const QString& new_pwd);

    // Highest identifier of `table`.`field` plus 1, 1 for an empty table.
    qint16 nextId(const QString& table, const QString& field);

protected:
    // The count of the judokas, kept by the judoka register of the layer
    // above; a club deletion leaves the number of the club's judokas there.
    virtual int& judokasCount() = 0;

private:
    void setCaption(const QString& caption);
    Services& m_services;
    CompetitionWindow* m_window = nullptr;
};

} // namespace vako
