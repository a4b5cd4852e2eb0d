#pragma once
// The club's FFJDA licence number as the member records take it: the
// number typed at start-up, at most 8 characters (the size of
// `n_licence_club`). The start-up window checks it where it is typed and the
// member record where it shows it, with this one rule.

#include <QString>

namespace vako {

constexpr int LongueurLicenceClub = 8;

// Empty when `texte` can be the club's licence number of the members, else
// why not, as a sentence of a message.
QString refusLicenceClub(const QString& texte);

// Where the member record's "N° de licence du club" comes from, and where to
// correct it.
extern const QString OrigineLicenceClub;

} // namespace vako
