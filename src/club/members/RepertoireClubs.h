#pragma once
// The directory of other clubs (table Clubs): the names in order, the search
// of a name (exact, case counted), the checks and the write of one club
// (a shown club changed, or a new one added) and its deletion. Rows are
// reached by their place among the clubs in name order; before a change or
// a deletion the row at that place must still hold the club that was
// loaded. Every operation opens the club database, works and lets it go.

#include "club/members/OuvreBaseClub.h"

#include <QStringList>
#include <optional>

namespace vako {

struct Services;

// How a change or a deletion ended; `Perimee`: the row at the remembered
// place no longer holds the club loaded (message shown), the window reloads.
enum class Ecriture { Faite, Refusee, Perimee };

struct FicheClub {
    QString nom;           // Nom_du_club
    QString responsable;   // nom_du_président
    QString adresse;       // adresse_du_président
    QString adresseSuite;  // adresse_du_président_suite
    QString codePostal;    // adresse_du_président_cp
    QString ville;         // adresse_du_président_ville
    QString telephone;     // ntéléphone_du_club
    QString licence;       // nlicence_du_club, empty when none

    bool operator==(const FicheClub&) const = default;
};

// A club found by the search and its place among the clubs in name order.
struct ClubTrouve {
    int position = -1;
    FicheClub fiche;
};

class RepertoireClubs {
public:
    RepertoireClubs(Services& services, OuvreBaseClub ouvre);

    static constexpr int LongueurNom = 30;

    // The names in order; nothing after "Une erreur c'est produite. Essayer
    // de nouveau".
    std::optional<QStringList> noms();
    // Every club, in name order; nothing after the same message.
    std::optional<QList<FicheClub>> fiches();

    // The first club whose name is exactly `nom` (the engine ignores case,
    // the directory does not); nothing found: position -1. Nothing after a
    // failure (message shown).
    std::optional<ClubTrouve> cherche(const QString& nom);

    // The save checks in order; the first failing shows its message and
    // answers false. An empty licence number only informs.
    bool controle(const FicheClub& saisie);

    // Checks, then changes the club `chargee` shown at `position` or, at
    // position -1, adds a new club. Then "les modifications de {nom} ont
    // étées enregistrées avec succès".
    Ecriture enregistre(const FicheClub& saisie, const ClubTrouve& chargee);

    // Asks, then deletes the club shown at its position ("Données du club
    // effacées.").
    Ecriture supprime(const ClubTrouve& chargee);

private:
    Services& m_services;
    OuvreBaseClub m_ouvre;
};

} // namespace vako
