#pragma once
// Rules on the texts typed in the reference-data and club windows.

#include <QString>

namespace vako {

// A name: not empty and free of the characters ? , . ; ! #
bool nomSaisiValide(const QString& text);

// A département number: not empty, digits, "A" and "B" only once upper-cased.
bool numeroDepartementValide(const QString& text);

// A club's federation number: "INCONNUE", or digits only.
bool licenceClubValide(const QString& text);

// A weight category typed as -64 or +36: a sign first, then nothing but
// digits and signs.
bool poidsCategorieValide(const QString& text);

// A year typed in digits only that fits a 16-bit integer; -1 otherwise.
int anneeSaisie(const QString& text);

} // namespace vako
