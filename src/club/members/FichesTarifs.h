#pragma once
// The tariffs of the club (table Tarifs): the list, one tariff as the
// window shows it, the duplicate check of a designation, saving (a rename
// carried to the members who hold the tariff) and deleting (its members
// left without tariff). Every operation opens the club database, works and
// lets it go; designations are always bound, never pasted into SQL.

#include "club/members/OuvreBaseClub.h"
#include "club/members/SaisieTarif.h"

#include <QStringList>
#include <optional>

namespace vako {

struct Services;

class FichesTarifs {
public:
    FichesTarifs(Services& services, OuvreBaseClub ouvre);

    // The designations in order; nothing after a failure (left silent).
    std::optional<QStringList> liste();

    // The first tariff of that designation, its amounts as stored (already
    // net of its reductions).
    std::optional<SaisieTarif> charge(const QString& designation);

    // False, after "Le descriptif de tarif que vous désignez est déjà
    // enregistré. ...", when a tariff has that designation (in capitals).
    bool designationLibre(const QString& designation);

    // Checks, then adds the tariff (`ancienne` empty) or rewrites the tariff
    // `ancienne`; a new designation is refused when another tariff holds it,
    // and carried to the members of the old one in the same step.
    bool enregistre(const SaisieTarif& s, const QString& ancienne);

    // Warns, asks, then deletes the tariff and gives its members "Non
    // défini", in one step.
    bool supprime(const QString& designation);

    static const QString MessageDoublon;

private:
    Services& m_services;
    OuvreBaseClub m_ouvre;
};

} // namespace vako
