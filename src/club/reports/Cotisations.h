#pragma once
// The tariffs a copy reads once, and the dues of a family: what its members'
// tariffs total, what they paid, the envelopes they owe and those still
// missing. Amounts are summed in cents.

#include "platform/db/Recordset.h"

#include <QHash>
#include <QList>
#include <QVariant>

namespace vako {

// The prices of one tariff as stored (Null stays Null).
struct TarifLu {
    QVariant licence, unTri, deuxTri, troisTri, divers, env;
};

// The tariffs of a record set, in its order. A member's tariff is the first
// whose designation equals his, compared as the engine compares texts
// (without regard to case).
class TarifsLus {
public:
    explicit TarifsLus(dao::Recordset& rs);
    // Nothing for a Null designation or one no tariff has.
    const TarifLu* cherche(const QVariant& designation) const;

private:
    QStringList m_designations;
    QList<TarifLu> m_tarifs;
    mutable QHash<QString, int> m_trouves;   // designation -> index, -1 when none
};

// What a member has handed in (P_licence, P_1tri, P_2tri, P_3tri, P_div, P_env).
struct Reglement {
    bool licence = false, unTri = false, deuxTri = false, troisTri = false, divers = false, enveloppes = false;

    static Reglement du(const dao::Recordset& membre);
};

struct Cotisation {
    qint64 total = 0;        // cents
    qint64 regle = 0;        // cents
    int enveloppes = 0;
    int enveloppesManquantes = 0;   // of the members who have not handed theirs in

    qint64 reste() const { return total - regle; }
    // Adds one member with his tariff.
    void ajoute(const TarifLu& tarif, const Reglement& reglement);
};

} // namespace vako
