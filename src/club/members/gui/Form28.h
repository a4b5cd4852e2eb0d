#pragma once
// Form28 ("Coordonnées des clubs"): the directory of other clubs, one club
// at a time, found by its exact name; adds, changes and deletes clubs and
// prints the flat list of clubs. The work is RepertoireClubs' and
// ListeClubsPlate's; the window shows and collects.

#include "club/members/OuvreBaseClub.h"
#include "club/members/RepertoireClubs.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vako {
struct Services;
}

namespace vako::gui {

class Form28 : public QWidget {
    Q_OBJECT
public:
    static const QString Caption;   // "Coordonnées des clubs"

    Form28(Services& services, OuvreBaseClub ouvre, QWidget* parent = nullptr);

    QComboBox* cboNomClub = nullptr;
    QLineEdit* txtResponsable = nullptr;
    QLineEdit* txtAdresse = nullptr;
    QLineEdit* txtAdresseSuite = nullptr;
    QLineEdit* txtCodePostal = nullptr;
    QLineEdit* txtVille = nullptr;
    QLineEdit* txtTelephone = nullptr;
    QLineEdit* txtLicence = nullptr;
    QPushButton* cmdNouveau = nullptr;
    QPushButton* cmdEnregistrer = nullptr;
    QPushButton* cmdSupprimer = nullptr;
    QPushButton* cmdImprimer = nullptr;
    QPushButton* cmdFin = nullptr;

    // Place of the shown club among the clubs in name order, -1 for none.
    int position() const { return m_club.position; }

    void Nouveau_Click();
    void Enregistrer_Click();
    void Supprimer_Click();
    void Imprimer_Click();
    // The search of the name shown in the drop-down list.
    void cherche();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rechargeNoms();
    FicheClub saisie() const;
    void montre(const FicheClub& f);

    Services& m_services;
    RepertoireClubs m_repertoire;
    ClubTrouve m_club;
};

} // namespace vako::gui
