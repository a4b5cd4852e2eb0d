#pragma once
// Numbers typed in the amount and weight boxes of both sides: a comma or a
// point as decimal separator, whatever the desktop's language, read into
// exactly the number typed; and numbers shown back with the user's decimal
// separator. Every box that takes a number reads and writes it here.

#include <QString>
#include <optional>

namespace vako {

// What a box accepts besides digits and one decimal separator.
struct FormeNombre {
    bool negatif = false;   // a leading "-" is allowed
    int decimales = -1;     // at most this many decimals; -1: any
};

// The number written in `texte` ("75,50", "75.5", ",5", "40"); nothing when
// the text is empty, holds another character, more than one separator, a
// sign the form does not allow or more decimals than it allows.
std::optional<double> lireNombre(const QString& texte, FormeNombre forme = {});

// `valeur` rounded to `decimales` decimals, without trailing zeros nor
// group separator, with the user's decimal separator ("75,5", "-10", "0").
QString texteNombreSaisi(double valeur, int decimales);

} // namespace vako
