#pragma once
// Form106 ("Présence des Judokas aux cours"): the attendance grid of one
// course, its members as rows and seven dates from the calendar's as
// columns; a click on a cell moves the member's state on and stores it.
// The work is done by Presence; the window shows and collects.

#include "club/courses/GrillePresences.h"

#include <QWidget>

class QCalendarWidget;
class QLabel;
class QListWidget;
class QTableWidget;

namespace vako::gui {

class Form106 : public QWidget {
    Q_OBJECT
public:
    Form106(Services& services, OuvreBaseClub ouvre, QWidget* parent = nullptr);

    // Colours of the course days and of the states.
    static QColor couleurJour(bool jourDeCours);
    static QColor couleurEtat(const QString& etat);

    QListWidget* lstCours = nullptr;
    QCalendarWidget* calendrier = nullptr;
    QTableWidget* tblJours = nullptr;
    QLabel* lblTitre = nullptr;
    QTableWidget* grille = nullptr;

    const GrillePresence& grillePresence() const { return m_grille; }

private:
    void chargeCours();
    void dessine();
    void clique(int ligne, int colonne);

    Services& m_services;
    Presence m_presence;
    GrillePresence m_grille;
};

} // namespace vako::gui
