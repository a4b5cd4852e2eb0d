#pragma once
// The copy of chosen columns of the members, of the club directory, of the
// families, of the tariffs or of the courses to the clipboard, as a tab-separated table (TableCopiee): the
// title line from the ticked boxes, then one line per record. Each copy
// opens the club database, reads each table once, lets the database go and
// only then replaces the clipboard; a failure leaves the clipboard as it
// was and shows the engine's error.

#include "club/members/OuvreBaseClub.h"

#include <QString>

namespace vako {

class Dialogs;

enum class FormatAdresse {
    UneSeuleDonnee,     // "{adresse} {suite}, {code postal} {ville}"
    PlusieursDonnees,   // four cells: address, second line, postcode, town
};

// The boxes of the tab "Judokas", in the order of the columns.
struct ColonnesJudokas {
    bool nom = true;
    bool prenom = true;
    bool licence = false;
    bool naissance = false;
    bool adresse = false;
    FormatAdresse formatAdresse = FormatAdresse::UneSeuleDonnee;
    bool telephone = false;
    bool portable = false;
    bool email = false;
    bool famille = false;
    bool club = false;
    bool licenceClub = false;
    bool cours = false;
    bool certificat = false;
    bool tarifNom = false;
    bool tarifPrix = false;
    bool tarifEuros = false;      // " €" after the prices
    bool reglement = false;
    bool poids = false;
    bool ceinture = false;
    bool demandeResultats = false;
    bool datesCeintures = false;
};

// The boxes of the tab "Clubs".
struct ColonnesClubs {
    bool nom = false;
    bool president = false;
    bool adresse = false;
    FormatAdresse formatAdresse = FormatAdresse::UneSeuleDonnee;
    bool telephone = false;
    bool licence = false;
};

// The boxes of the tab "Familles".
struct ColonnesFamilles {
    bool nom = false;
    bool prenom = false;
    bool adresse = false;
    FormatAdresse formatAdresse = FormatAdresse::UneSeuleDonnee;
    bool telephone = false;
    bool cotisations = false;
    bool cotisationsEuros = false;   // " €" after the three amounts
};

// The boxes of the tab "Tarifs", in the order of the columns.
struct ColonnesTarifs {
    bool designation = false;
    bool licence = false;
    bool unTri = false;
    bool deuxTri = false;
    bool troisTri = false;
    bool enveloppes = false;
    bool divers = false;
};

// The boxes of the tab "Cours", in the order of the columns.
struct ColonnesCours {
    bool designation = false;
    bool duree = false;        // "Lundi 1h30, Mercredi 1h" over the days of the course
    bool categories = false;   // "Baby, Poussin"
    bool horaires = false;     // "Lundi 18h00, Mercredi 17h30"
};

namespace CopieDonnees {

// The tables as text; an engine error is thrown.
QString texteJudokas(dao::Database& db, const ColonnesJudokas& colonnes);
QString texteClubs(dao::Database& db, const ColonnesClubs& colonnes);
QString texteFamilles(dao::Database& db, const ColonnesFamilles& colonnes);
QString texteTarifs(dao::Database& db, const ColonnesTarifs& colonnes);
QString texteCours(dao::Database& db, const ColonnesCours& colonnes);

// What the user is told once the text is on the clipboard.
extern const QString MessageFait;

} // namespace CopieDonnees

// The three copies: the hourglass while the text is built, the clipboard
// replaced, then CopieDonnees::MessageFait. False after a failure (shown,
// clipboard untouched).
bool Copy_judokas(Dialogs& ui, const OuvreBaseClub& ouvre, const ColonnesJudokas& colonnes);
bool Copie_Clubs(Dialogs& ui, const OuvreBaseClub& ouvre, const ColonnesClubs& colonnes);
bool Copie_Familles(Dialogs& ui, const OuvreBaseClub& ouvre, const ColonnesFamilles& colonnes);
bool Copie_Tarifs(Dialogs& ui, const OuvreBaseClub& ouvre, const ColonnesTarifs& colonnes);
bool Copie_Cours(Dialogs& ui, const OuvreBaseClub& ouvre, const ColonnesCours& colonnes);

} // namespace vako
