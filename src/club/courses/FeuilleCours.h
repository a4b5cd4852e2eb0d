#pragma once
// The course sheet: the members of a course by name, with their birth date,
// telephone and belt, and an empty grid for ticking attendance by hand, on
// landscape pages of 2970 x 2100 units, 12 members a page. Goes to the
// current printer, without a dialog.

#include "club/members/OuvreBaseClub.h"

#include <QString>

namespace vako {

class ClubIdentity;
struct Services;

namespace FeuilleCours {

constexpr double Largeur = 2970;
constexpr double Hauteur = 2100;
constexpr double Cellule = 270;      // "Nom", "Prénom", "Date nais.", "Téléphone"
constexpr double CelluleCeinture = 135;
constexpr double CelluleGrille = 90;
constexpr int CellulesGrille = int((Largeur - 4.5 * Cellule) / CelluleGrille); // 19
// The table is centred across the page: from 50 its grid would end 5
// units beyond the paper.
constexpr double LargeurTableau = 4 * Cellule + CelluleCeinture + CellulesGrille * CelluleGrille; // 2925
constexpr double Gauche = (Largeur - LargeurTableau) / 2;                                           // 22.5
// The room kept between a text and the border of its cell.
constexpr double MargeCellule = 10;
constexpr double HauteurLigne = 90;
constexpr double HautTableau = 400;
constexpr int LignesParPage = int((Hauteur - HautTableau - 300 - HauteurLigne) / HauteurLigne) - 2; // 12
constexpr double LignePied = 2030;

// The short belt name of the sheet, "---" for a text that is no belt.
QString abreviationCeinture(const QString& ceinture);

// Prints the sheet of course `n`. "Aucun judoka dans ce cours" and no
// document when nobody is enrolled. False when nothing was printed.
bool imprime(Services& services, const ClubIdentity& club, const OuvreBaseClub& ouvre, int n);

} // namespace FeuilleCours

} // namespace vako
