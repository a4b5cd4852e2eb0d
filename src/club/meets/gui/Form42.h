#pragma once
// Form42 ("Imprimer les feuilles d'invitation à une rencontre à partir
// d'une liste"): picks the members of the meet shown in Form41 and prints
// their named invitation sheets. The work is done by ListeInvitations.

#include "club/meets/ListeInvitations.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vako::gui {

class Form41;

class Form42 : public QDialog {
    Q_OBJECT
public:
    static const QString Caption;

    Form42(Services& services, OuvreBaseClub ouvre, Form41& invitations, QWidget* parent = nullptr);

    ListeInvitations& liste() { return m_liste; }

    QListWidget* lstCandidats = nullptr;   // "Liste des judokas"
    QListWidget* lstChoisis = nullptr;     // "Listes des judokas à imprimer"
    QLabel* lblCandidats = nullptr;        // "[{n} judoka(s)]"
    QLabel* lblChoisis = nullptr;
    QPushButton* cmdAjouter = nullptr;
    QPushButton* cmdEnlever = nullptr;
    QPushButton* cmdAjouterTous = nullptr;
    QPushButton* cmdEnleverTous = nullptr;
    QPushButton* cmdInitialiser = nullptr;
    QPushButton* cmdImprimer = nullptr;
    QPushButton* cmdFin = nullptr;
    QCheckBox* chkSeparer = nullptr;

private:
    void initialise();
    void remplit();

    Services& m_services;
    Form41& m_form41;
    ListeInvitations m_liste;
};

} // namespace vako::gui
