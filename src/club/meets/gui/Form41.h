#pragma once
// Form41 ("Fiche d'inscription à une rencontre"): records the meets the club
// is invited to and prints their invitation sheet and poster. The work is
// done by Invitations and ImpressionInvitation; the window shows and
// collects.

#include "club/meets/ImpressionInvitation.h"
#include "club/meets/Invitations.h"

#include <QMainWindow>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace vako {
class ClubIdentity;
struct Services;
}

namespace vako::gui {

class ChampDate;

class Form41 : public QMainWindow {
    Q_OBJECT
public:
    static const QString Caption;   // "Fiche d'inscription à une rencontre"

    Form41(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent = nullptr);
    ~Form41() override;

    // The meet as typed on the screen (numbered as the current meet).
    Rencontre saisie() const;
    Invitations& invitations() { return m_invitations; }
    ImpressionInvitation& impression() { return m_impression; }

    // The two dates in words, rebuilt when a picker changes and when the
    // "Imprimer" menu opens.
    QString dateCompLettres, dateRepLettres;

    QMenu* mnuInvitation = nullptr;      // "Invitation"
    QAction* mnuNouvelle = nullptr;
    QAction* mnuModifier = nullptr;
    QAction* mnuSupprimer = nullptr;
    QMenu* mnuImprimer = nullptr;        // "Imprimer"
    QAction* mnuImprimerInvitation = nullptr;  // "L'invitation"
    QAction* mnuAffiche = nullptr;             // "L'affiche"
    QAction* mnuListeInvitations = nullptr;    // "liste d'invitations"

    QGroupBox* fraCompetition = nullptr;
    QComboBox* cboNom = nullptr;
    QLineEdit* txtAdresse = nullptr;
    ChampDate* dtpDate = nullptr;
    ChampDate* dtpReponse = nullptr;
    QCheckBox* chkPasseport = nullptr;
    QGroupBox* fraHoraires = nullptr;
    std::array<QLineEdit*, NbCategoriesRencontre> txtHoraires{};
    QGroupBox* fraType = nullptr;
    QRadioButton* optAmicale = nullptr;
    QRadioButton* optOfficielle = nullptr;
    QRadioButton* optAutre = nullptr;
    QLineEdit* txtAutre = nullptr;
    QPushButton* cmdEnregistrer = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nouvelle();
    void videChamps();
    void affiche(const Rencontre& r);
    void nomSaisi(const QString& texte);
    void listeNoms();
    void enregistrer();
    void supprimer();
    void dates();
    void imprimerInvitation();
    void imprimerAffiche();
    void cadres(bool visibles);
    void imprimable(bool oui);

    Services& m_services;
    OuvreBaseClub m_ouvre;
    Invitations m_invitations;
    ImpressionInvitation m_impression;
    bool m_remplissage = false;  // the window is filling its own fields
};

} // namespace vako::gui
