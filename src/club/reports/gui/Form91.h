#pragma once
// Form91 ("Copier"): the columns of the members, of the club directory or of
// the families, of the tariffs or of the courses to put on the clipboard,
// one tab each with its "Copier" button. The window reads its boxes into the
// column choices and leaves the copy to CopieDonnees.

#include "club/members/OuvreBaseClub.h"
#include "club/reports/CopieDonnees.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vako {
struct Services;
}

namespace vako::gui {

// A frame "Adresse" with its two formats, usable only while its box
// "Adresse" is ticked.
struct CadreAdresse {
    QGroupBox* cadre = nullptr;
    QRadioButton* optUneSeuleDonnee = nullptr;   // "En une seule donnée"
    QRadioButton* optPlusieursDonnees = nullptr; // "En plusieurs données"

    FormatAdresse format() const;
};

class Form91 : public QDialog {
    Q_OBJECT
public:
    static const QString Caption;   // "Copier"

    Form91(Services& services, OuvreBaseClub ouvre, QWidget* parent = nullptr);

    QTabWidget* SSTab1 = nullptr;   // "Clubs", "Judokas", "Familles", "Tarifs", "Cours"

    // "Clubs"
    QCheckBox* chkNomClub = nullptr;          // "Nom du Club"
    QCheckBox* chkPresident = nullptr;        // "Nom du Président"
    QCheckBox* chkAdresseClub = nullptr;      // "Adresse"
    CadreAdresse fraAdresseClub;
    QCheckBox* chkTelephoneClub = nullptr;    // "N° de téléphone"
    QCheckBox* chkLicenceClubs = nullptr;     // "N° de licence du cllub"
    QPushButton* cmdCopierClubs = nullptr;

    // "Judokas"
    QGroupBox* fraInfosJudoka = nullptr;      // "Infos Judoka"
    QCheckBox* chkNom = nullptr;
    QCheckBox* chkPrenom = nullptr;
    QCheckBox* chkLicence = nullptr;          // "N° de licence"
    QCheckBox* chkNaissance = nullptr;        // "Date de naissance"
    QCheckBox* chkAdresse = nullptr;
    CadreAdresse fraAdresse;
    QCheckBox* chkTelephone = nullptr;        // "N° de téléphone"
    QCheckBox* chkPortable = nullptr;         // "N° de téléphone portable"
    QCheckBox* chkEmail = nullptr;            // "e-mail"
    QCheckBox* chkFamille = nullptr;
    QGroupBox* fraInfoClub = nullptr;         // "Info Club"
    QCheckBox* chkClub = nullptr;
    QCheckBox* chkLicenceClub = nullptr;      // "N° de licence du club"
    QCheckBox* chkCours = nullptr;
    QCheckBox* chkCertificat = nullptr;       // "Certificat médical"
    QCheckBox* chkTarifNom = nullptr;         // "Tarif appliqué (Nmn)"
    QCheckBox* chkTarifPrix = nullptr;        // "Tarif appliqué (Prix)"
    QCheckBox* chkTarifEuros = nullptr;       // "€"
    QCheckBox* chkReglement = nullptr;        // "Règlement"
    QGroupBox* fraCompetition = nullptr;      // "Compétition"
    QCheckBox* chkPoids = nullptr;
    QCheckBox* chkCeinture = nullptr;
    QCheckBox* chkDemandeResultats = nullptr; // "Demande des résultats"
    QCheckBox* chkDatesCeintures = nullptr;   // "Date des ceintures"
    QPushButton* cmdCopierJudokas = nullptr;

    // "Familles"
    QCheckBox* chkNomFamille = nullptr;       // "Nom de la famille"
    QCheckBox* chkChefFamille = nullptr;      // "Prénom du chef de famille"
    QCheckBox* chkAdresseFamille = nullptr;   // "Adresse"
    CadreAdresse fraAdresseFamille;
    QCheckBox* chkTelephoneFamille = nullptr; // "N° de téléphone"
    QCheckBox* chkCotisations = nullptr;      // "Cotisations"
    QCheckBox* chkCotisationsEuros = nullptr; // "€"
    QPushButton* cmdCopierFamilles = nullptr;

    // "Tarifs" and "Cours"
    std::array<QCheckBox*, 7> chkTarifs{};
    QPushButton* cmdCopierTarifs = nullptr;
    std::array<QCheckBox*, 4> chkCoursTab{};
    QPushButton* cmdCopierCours = nullptr;

    // The boxes of each tab as column choices.
    ColonnesJudokas colonnesJudokas() const;
    ColonnesClubs colonnesClubs() const;
    ColonnesFamilles colonnesFamilles() const;
    ColonnesTarifs colonnesTarifs() const;
    ColonnesCours colonnesCours() const;

    void Copy_judokas();
    void Copie_Clubs();
    void Copie_Familles();
    void Copie_Tarifs();
    void Copie_Cours();

private:
    QWidget* construitClubs();
    QWidget* construitJudokas();
    QWidget* construitFamilles();
    QWidget* construitTarifs();
    QWidget* construitCours();

    Services& m_services;
    OuvreBaseClub m_ouvre;
};

} // namespace vako::gui
