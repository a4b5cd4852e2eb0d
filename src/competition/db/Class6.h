#pragma once
// Class6: access to the open competition database. One instance lives as
// long as the program (the competition window's Classe6); every competition
// screen reaches the database through it. Each operation opens its own
// query and closes it before returning; texts typed by the user are bound as
// parameters, never pasted into SQL.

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
class JudokaRegister;
class PoolStore;
class ReferenceData;

// Class6 keeps every operation of the competition database under its name;
// the operations of a subject forward to the class of that subject
// (ReferenceData for years, categories, belts and fight times, Geography
// for regions, départements, districts and clubs, JudokaRegister for the
// judokas, PoolStore for the tables and pools), which new code may use
// directly.
class Class6 : public CompetitionDatabase {
    // Created first: the counts of their lists are reached through the
    // references below.
    std::unique_ptr<ReferenceData> m_referenceData;
    std::unique_ptr<Geography> m_geography;
    std::unique_ptr<JudokaRegister> m_judokaRegister;
    std::unique_ptr<PoolStore> m_poolStore;

public:
    explicit Class6(Services& services, CompetitionWindow* window = nullptr);
    ~Class6() override;
    Class6(const Class6&) = delete;
    Class6& operator=(const Class6&) = delete;

    ReferenceData& referenceData() { return *m_referenceData; }
    Geography& geography() { return *m_geography; }
    JudokaRegister& judokaRegister() { return *m_judokaRegister; }
    PoolStore& poolStore() { return *m_poolStore; }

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
    int& Nb_Judokas;
    int& Nb_Districts;
    int& Nb_Annees;
    int& Nb_Tab;
    int& Nb_Stab;
    qint16& ID_New_Judoka;
    qint16& Id_Tableau;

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
    qint16 ID_Nouveau_Judoka();
    qint16 ID_Nouveau_Club();
    qint16 ID_Nouvelle_Region();
    qint16 ID_Nouveau_Departement();
    qint16 ID_Nouveau_District();
    qint16 ID_Nouvelle_Cata();
    qint16 ID_Nouvelle_Catp();
    qint16 ID_Nouvelle_Annee();
    qint16 ID_Nouveau_J_ds_STableau();
    qint16 ID_Nouveau_Tableau(bool supprime_vides);
    qint16 ID_Nouveau_STableau(bool supprime_vides);

    // ---- Bulk deletions (menu "&Outils") -----------------------------------
    void Supprime_Tous_Les_Sportifs();
    void Supprime_Tous_Les_Tableaux();
    // The menu items: confirmation with ConfimSuppression, then the deletion
    // and its message.
    void Menu_Supprimer_Tous_Les_Sportifs();
    void Menu_Supprimer_Toutes_Les_Poules();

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
    bool Supprime_Club(int id);

    // Password of the competition file: menu "Changer le mot de passe"
    // (dialog frmLogin1, then the change) and the change itself.
    void Menu_Changer_Mot_De_Passe();
    void Compet_Base_chg_PWD(const QString& old_pwd, const QString& new_pwd);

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

    // ---- Tables and pools ----------------------------------------------
    // Forwarded to PoolStore (PoolStore.h documents each one); the
    // automatic creation writes its batch through PoolStore directly.
    bool Enregistre_Tableau(int cata, bool sexe, int catp);
    bool Enregistre_STableau(int table, int type);
    bool Enregistre_Judoka_ds_STableau(int pool, int indice, int judoka);

    bool Modifie_Tab_Catp(int table, int catp);
    bool Modifie_STab(int pool, int table, int type);
    bool Modifie_Judoka_ds_STableau_Classem(int jtab_id, int rang);

    bool Supprime_Tableau(int table);
    bool Supprime_Judoka_ds_STableau(int judoka, int pool);
    void Supprime_STableau_Sans_Judokas();
    void Supprime_Tableau_Sans_Stab();

    TextRow Cherche_Tab(int table);
    TextRows Cherche_Tab_fct_Cata(int cata, bool sexe);
    TextRow Cherche_STab_proprietes(int pool);
    TextRows Cherche_STab(int pool);
    TextRows Cherche_STab_ds_Tab(int table);
    TextRows Cherche_Judokas_ds_STab(int table, int pool);
    TextRow Cherche_Judokas_ds_STab_ID(int jtab_id);
    TextRows Cherche_Judokas_Deja_ds_Tab(int judoka, bool detail);
    bool Cherche_Judokas_Deja_ds_Tab_Precis(int judoka, int pool);
    bool Cherche_Si_STab_ds_Tab(int table);
    bool Cherche_Si_Judok_Ds_STab(int pool);

    TextRows Lst_Judoka_Pour_Crea_Poule(int cata, bool sexe, int poids, bool inclure_deja_places,
                                        bool tous);

    // Highest identifier of `table`.`field` plus 1, 1 for an empty table.
    qint16 nextId(const QString& table, const QString& field);

private:
    void setCaption(const QString& caption);
    Services& m_services;
    CompetitionWindow* m_window = nullptr;
};

} // namespace vako
