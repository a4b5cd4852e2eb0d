#pragma once
// Form29 ("Fiche individuelle JUDOKA"): looks up, creates, modifies, deletes
// and prints the record of one member of the club, and holds the season
// resets. The work is done by FichesJudokas and ImpressionFiche; the window
// shows and collects.

#include "club/members/OuvreBaseClub.h"
#include "club/members/Ceintures.h"
#include "club/members/FichesJudokas.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QComboBox;

namespace vako {
class ClubIdentity;
struct Services;
}

namespace vako::gui {

class ChampDate;
class ListeDeroulante;

class Form29 : public QMainWindow {
    Q_OBJECT
public:
    static const QString Caption;   // "Fiche individuelle JUDOKA"

    Form29(Services& services, OuvreBaseClub ouvre, ClubIdentity& club, QWidget* parent = nullptr);
    ~Form29() override;

    // The age category of a year of birth, empty when none matches: the
    // categories file (cLass1::Cherche_cat) unless replaced.
    std::function<QString(int annee)> chercheCategorie;

    // ---- Menus --------------------------------------------------------------
    QAction* mnuVoirFiche = nullptr;       // "&Voir fiche"
    QAction* mnuNouveau = nullptr;         // "&Nouveau"
    QAction* mnuSupprimer = nullptr;       // "&Supprimer"
    QAction* mnuImprimer = nullptr;        // "&Imprimer cette fiche"
    QAction* mnuCategories = nullptr;      // "Définir les catégories d'âge"
    QAction* mnuRazCertificats = nullptr;
    QAction* mnuRazCotisations = nullptr;
    QAction* mnuRazCours = nullptr;
    QAction* mnuRazResultats = nullptr;
    QAction* mnuSansCertificat = nullptr;  // "Liste des judokas sans certificat médical"

    // ---- Tabs ---------------------------------------------------------------
    QTabWidget* SSTab1 = nullptr;
    // "Personnel"
    QLineEdit* txtNom = nullptr;
    QLineEdit* txtPrenom = nullptr;
    ChampDate* dtpNaissance = nullptr;
    ListeDeroulante* cboFamille = nullptr;
    QPushButton* cmdFamilles = nullptr;    // "..."
    QLineEdit* txtAdresse = nullptr;
    QLineEdit* txtAdresseSuite = nullptr;
    QLineEdit* txtCodePostal = nullptr;
    QLineEdit* txtVille = nullptr;
    QLineEdit* txtTel = nullptr;
    QLineEdit* txtPortable = nullptr;
    QLineEdit* txtEmail = nullptr;
    // "Cotisation"
    QCheckBox* chkCertificat = nullptr;
    QCheckBox* chkCouponSport = nullptr;
    QCheckBox* chkPassSport = nullptr;
    QCheckBox* chkTarifAmenage = nullptr;
    ListeDeroulante* cboTarif = nullptr;
    QPushButton* cmdTarifs = nullptr;      // "Nouveau"
    // Licence, 1st, 2nd, 3rd term, miscellaneous, envelopes
    std::array<QLineEdit*, 6> txtMontant{};
    std::array<QCheckBox*, 6> chkPaye{};
    QRadioButton* optUnVersement = nullptr;
    QRadioButton* optPlusieurs = nullptr;
    // "Club"
    ListeDeroulante* cboCours = nullptr;
    QPushButton* cmdCours = nullptr;       // "Nouveau"
    QLineEdit* txtClub = nullptr;
    QLineEdit* txtLicenceClub = nullptr;
    QPushButton* cmdLicenceClub = nullptr; // "Corriger...": the club's number of the start-up
    // "Compétition"
    QLineEdit* txtLicence = nullptr;
    QCheckBox* chkResultats = nullptr;
    QLineEdit* txtCategorie = nullptr;
    QLineEdit* txtPoids = nullptr;
    QComboBox* cboCeinture = nullptr;
    // "Ceintures"
    std::array<QCheckBox*, NbCeinturesObtenues> chkCeinture{};
    std::array<ChampDate*, NbCeinturesObtenues> dtpCeinture{};

    // ---- Search panel and buttons ---------------------------------------------
    QGroupBox* fraRecherche = nullptr;     // "Recherche Judoka"
    QListWidget* lstNom = nullptr;
    QListWidget* lstPrenom = nullptr;
    QListWidget* lstLicence = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnuler = nullptr;
    QPushButton* cmdEnregistrer = nullptr;
    QPushButton* cmdEnregistrerModifs = nullptr;
    QPushButton* cmdEffacer = nullptr;

    int mode() const { return m_mode; }
    int numero() const { return m_numero; }      // Number of the member shown, -1 for a new one
    int numeroFamille() const { return m_famille; }
    int numeroCours() const { return m_cours; }

    // Actions, as the menus and buttons run them.
    void VoirFiche_Click();
    void Nouveau_Click();
    void Supprimer_Click();
    void Imprimer_Click();
    void OK_Click();
    // True when the record was saved.
    bool Enregistrer_Click();
    void Effacer_Click();
    void RemiseAZero_Click(RemiseAZero quoi);
    // Shows the record of member `Number` as if looked up by his licence,
    // ready to be modified.
    void montreJudoka(int Number);
    // The families and tariffs windows, modal over the record.
    void Familles_Click();
    void Tarifs_Click();
    // The members without medical certificate, modal over the record.
    void SansCertificat_Click();
    // The club's licence number of the run, corrected where the member
    // record shows it (kept in the settings as the start-up does).
    void LicenceClub_Click();

    // The record on screen differs from what was loaded, started or saved.
    bool modifiee() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void construitMenus();
    QWidget* construitPersonnel();
    QWidget* construitCotisation();
    QWidget* construitClub();
    QWidget* construitCompetition();
    QWidget* construitCeintures();
    void construitRecherche(QWidget* parent);

    // Before the record on screen is left: "Enregistrer les modifications ?"
    // when it holds unsaved changes. False when the user stays (Annuler, or
    // a save refused).
    bool quitteFiche();
    // An empty new record, whatever the screen held.
    void nouvelleFiche();
    void montreBouton(QPushButton* visible);
    void remplit(const FicheJudoka& f);
    FicheJudoka saisie() const;
    void videChamps();
    void chargeFamilles();
    void chargeCours();
    void chargeTarifs();
    void choisitFamille();
    void choisitCours();
    void montreTarif();
    void proposeLicence();
    void afficheCategorie();
    void ceintureCochee(int i);
    void choixRecherche(QListWidget* liste);
    template <class Action>
    void action(Action&& a);

    Services& m_services;
    OuvreBaseClub m_ouvre;
    ClubIdentity& m_club;
    FichesJudokas m_fiches;
    int m_mode = 1;
    int m_numero = -1;
    int m_famille = -1;
    int m_cours = -1;
    bool m_chargement = false;   // a record is being shown: no reaction to typing
    FicheJudoka m_vue;           // the record as loaded, started or saved
};

} // namespace vako::gui
