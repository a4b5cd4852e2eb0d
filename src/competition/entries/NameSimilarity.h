#pragma once
// Name search by similarity: a typed name is compared with a stored one
// letter by letter after both are normalised (lower case, common French
// accents removed, spaces, hyphens and underscores dropped).

#include <QString>

namespace vako {

// Lower-cases, replaces the accented vowels by their plain letter and drops
// " ", "-" and "_"; every other character is kept.
QString normaliseNom(const QString& text);

// The key two names are the same name by: without regard to case and
// accents ("Timéo" and "TIMEO"), every other character kept.
QString cleDeNom(const QString& text);

// Score from 0 to 10: each position, up to the end of the shorter normalised
// text and at most the length of `typed`, where both normalised texts hold the
// same character adds 10 / (length of `typed` as typed). 0 for an empty `typed`.
float ressemblance(const QString& typed, const QString& stored);

} // namespace vako
