#pragma once
// Form35 ("Impression de la liste des judokas du club"): the members of the
// club on the left, those whose sheets are to be printed on the right; a
// double-click moves a member across. The lists are kept by ChoixJudokas,
// the reading and printing by the reports core.

#include "app/ClubIdentity.h"
#include "club/members/OuvreBaseClub.h"
#include "club/reports/ListeJudokasClub.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vako {
struct Services;
}

namespace vako::gui {

class Form35 : public QDialog {
    Q_OBJECT
public:
    static const QString Caption;   // "Impression de la liste des judokas du club"

    Form35(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent = nullptr);
    ~Form35() override;

    QGroupBox* Frame1 = nullptr;       // "Liste des judokas"
    QListWidget* List1 = nullptr;      // the members
    QLineEdit* txtAnnee = nullptr;     // "Année de naissance"
    QPushButton* cmdRechercher = nullptr;
    QPushButton* cmdAjouterTous = nullptr;
    QGroupBox* Frame2 = nullptr;       // "Liste des judokas à imprimer"
    QListWidget* List2 = nullptr;      // the chosen members
    QPushButton* cmdImprimer = nullptr;
    QPushButton* cmdFin = nullptr;

    // Fills the member list from the database, with the year typed.
    void Charge_Liste_Club();
    void Rechercher_Click();
    void AjouterTous_Click();
    void Imprimer_Click();
    void List1_DblClick(int row);
    void List2_DblClick(int row);

private:
    void affiche();

    Services& m_services;
    OuvreBaseClub m_ouvre;
    ClubIdentity m_club;
    ChoixJudokas m_choix;
};

} // namespace vako::gui
