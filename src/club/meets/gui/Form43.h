#pragma once
// Form43 ("Liste d'engagement"): the entry list of a recorded meet, its
// print and its export for the organiser. The work is done by
// ListeEngagement, ImpressionEngagement and ExportEngagement.

#include "club/meets/ListeEngagement.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidgetItem;
class QListWidget;
class QPushButton;
class QTimer;

namespace vako {
class ClubIdentity;
}

namespace vako::gui {

class Form43 : public QMainWindow {
    Q_OBJECT
public:
    static const QString Caption;   // "Liste d'engagement"

    Form43(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent = nullptr);
    ~Form43() override;

    // The belts offered, "Inconnue" to "Noire 7 Dan".
    static const QStringList& ceintures();

    ListeEngagement& liste() { return m_liste; }

    QAction* mnuOuvrir = nullptr;
    QGroupBox* fraOuvrir = nullptr;          // "Ouvrir une liste"
    QListWidget* lstCompetitions = nullptr;
    QGroupBox* fraListe = nullptr;           // the working frame
    QListWidget* lstJudokas = nullptr;
    QLineEdit* txtNom = nullptr;
    QLineEdit* txtPrenom = nullptr;
    QLineEdit* txtCategorie = nullptr;
    QLineEdit* txtAnnee = nullptr;
    QLineEdit* txtPoids = nullptr;
    QComboBox* cboCeinture = nullptr;
    QFrame* fraRouge = nullptr;              // flashes around weight and belt
    QTimer* tmrClignote = nullptr;
    QPushButton* cmdAjouter = nullptr;
    QListWidget* lstEngages = nullptr;
    QPushButton* cmdSupprimer = nullptr;
    QPushButton* cmdImprimer = nullptr;
    QPushButton* cmdCopie = nullptr;         // "Copie compétition"

private:
    void ouvreListe();
    void choisitCompetition(QListWidgetItem* item);
    void chargeListes();
    void choisitJudoka();
    void ajoute();
    void supprime();

    Services& m_services;
    const ClubIdentity& m_club;
    ListeEngagement m_liste;
    int m_number = -1;       // the member shown
    int m_clignotements = 0;
};

} // namespace vako::gui
