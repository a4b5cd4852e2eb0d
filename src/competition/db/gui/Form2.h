#pragma once
// Form2: management of the clubs and of the regions, départements and
// districts that place them, in four columns side by side.

#include "competition/db/TextRows.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vako {
class CompetitionFile;
}

namespace vako::gui {

class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(CompetitionFile& c6, QWidget* parent = nullptr);

    // "Régions"
    QListWidget* ListRegions = nullptr;
    QPushButton* NouvelleRegion = nullptr;
    QPushButton* SupprimeRegion = nullptr;
    QLineEdit* NumRegion = nullptr;      // "Numéro", read-only
    QLineEdit* NomRegion = nullptr;      // "Nom"
    QPushButton* EnregistreRegion = nullptr;

    // "Départements"
    QListWidget* ListDeps = nullptr;
    QPushButton* NouveauDep = nullptr;
    QPushButton* SupprimeDep = nullptr;
    QLineEdit* NumDep = nullptr;         // "Numéro", read-only
    QLineEdit* NomDep = nullptr;         // "Nom"
    QLineEdit* NumeroDep = nullptr;      // "Numéro" of the département
    QPushButton* EnregistreDep = nullptr;

    // "Districts"
    QListWidget* ListDistricts = nullptr;
    QPushButton* NouveauDistrict = nullptr;
    QPushButton* SupprimeDistrict = nullptr;
    QLineEdit* NumDistrict = nullptr;    // "Numéro", read-only
    QLineEdit* NomDistrict = nullptr;    // "Nom"
    QPushButton* EnregistreDistrict = nullptr;

    // "Clubs", ticked when present
    QListWidget* ListClubs = nullptr;
    QPushButton* NouveauClub = nullptr;
    QPushButton* SupprimeClub = nullptr;
    QLineEdit* NumClub = nullptr;        // "Numéro", read-only
    QLineEdit* NomClub = nullptr;        // "Nom"
    QLineEdit* NomCourtClub = nullptr;   // "Nom court"
    QLineEdit* LicenceClub = nullptr;    // "N° Licence"
    QLineEdit* RespClub = nullptr;       // "Responsable"
    QCheckBox* PresentClub = nullptr;    // "Present"
    QPushButton* EnregistreClub = nullptr;

    // Loads the region list and empties the other columns.
    void Charge_Regions();

private:
    enum Colonne { Regions, Departements, Districts, Clubs };
    // Empties the lists and detail boxes of the columns from `premiere` on.
    void vide(Colonne premiere);
    void chargeDeps();
    void chargeDistricts();
    void chargeClubs();
    // Loads the column again (the clubs after emptying their boxes).
    void recharge(Colonne colonne);

    void choisitRegion();
    void choisitDep();
    void choisitDistrict();
    void clicClub();

    void enregistreRegion();
    void enregistreDep();
    void enregistreDistrict();
    void enregistreClub();
    // Saves the change of the chosen line with `modifie`: the column is
    // loaded again with the same line chosen, or "Erreur lors de
    // l'enregistrement !" is shown.
    void enregistreModification(Colonne colonne, const std::function<bool()>& modifie);

    void nouveau(Colonne colonne);
    void supprime(Colonne colonne);

    // The "Vous devez choisir …" message of a column.
    void choixManquant(Colonne colonne);
    QListWidget* liste(Colonne colonne) const;

    CompetitionFile& m_c6;
    TextRows m_deps, m_clubs;
};

} // namespace vako::gui
