#pragma once
// Weights typed or imported as text: digits with "." or "," as decimal
// separator, whatever the user's own separator.

#include <QString>
#include <optional>

namespace vako {

// True when the text holds nothing but digits, "." and ",".
bool poidsCaracteresValides(const QString& text);

// The weight written in `text` ("32,5", "32.5", "40"); nothing when the text
// is empty, holds another character or more than one separator.
std::optional<float> lirePoids(const QString& text);

// The text with "," and "." replaced by the user's decimal separator.
QString poidsAvecSeparateurUtilisateur(const QString& text);

// A number as the program shows it: shortest form, user's decimal separator.
QString texteNombre(double value);

} // namespace vako
