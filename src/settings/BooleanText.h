#pragma once
// Booleans kept as text: the conversion a stored text goes through when it
// is read back as a boolean.

#include <QString>
#include <optional>

namespace vako {

// "True"/"Vrai" and "False"/"Faux" in any letter case, or a number (not 0 is
// true); nothing for any other text, including the empty text.
std::optional<bool> textToBool(const QString& text);

// The text form of a boolean: "True" or "False".
QString boolToText(bool value);

} // namespace vako
