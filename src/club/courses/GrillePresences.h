#pragma once
// The work of the attendance window: the course list, the grid of a course
// (its members as rows, seven dates as columns, each cell the member's
// state on that date) read with one open and one query per table, and the
// click that moves a cell's state on and stores it at once.

#include "club/members/ListesClub.h"
#include "club/members/OuvreBaseClub.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace vako {

struct Services;

using JoursDeCours = std::array<bool, 7>; // Lundi ... Dimanche

struct RangPresence {
    int number = -1;
    QString nom;
    QString prenom;     // in name case
    QStringList etats;  // one per date column
};

struct GrillePresence {
    int n = -1;
    QString titre;
    JoursDeCours jours{};
    QList<QDate> dates;
    QList<RangPresence> rangs;
};

namespace GrillePresences {

constexpr int NbColonnes = 7;

// The dates of the columns: `depart`, then each next course day. A course
// without any day gives the six days that follow.
QList<QDate> colonnes(const QDate& depart, const JoursDeCours& jours);
bool estJourDeCours(const QDate& d, const JoursDeCours& jours);
// The head of a date column: weekday, day and month, one a line.
QString enTete(const QDate& d);
// The tool tip of a cell: "NOM Prénom Mar 5-Jan-2027" (the column's year).
QString infoBulle(const QString& nom, const QString& prenom, const QDate& d);

} // namespace GrillePresences

class Presence {
public:
    Presence(Services& services, OuvreBaseClub ouvre);

    // The courses by designation (id: n); empty on failure (silent).
    QList<EntreeListe> listeCours();
    // The grid of course `n` from `depart`; nothing after a failure, which is shown.
    std::optional<GrillePresence> charge(int n, const QDate& depart);
    // A click on a cell showing `etat`: the next state, stored. When it
    // cannot be stored the user is told and the stored state comes back.
    QString clique(int number, const QDate& jour, const QString& etat);

private:
    Services& m_services;
    OuvreBaseClub m_ouvre;
};

} // namespace vako
