#pragma once
// The checks of a member record before it is saved, in their order: the
// first that fails shows its message (warning icon) and the save stops;
// a missing belt only informs. Empty telephones become "-" and an empty
// weight "0", as they are stored.

#include <QString>

namespace vako {

class Dialogs;
struct FicheJudoka;

// True when the record may be saved.
bool controleFiche(FicheJudoka& fiche, Dialogs& dialogs);

// Not empty and free of every character of `interdits`.
bool rempliSans(const QString& texte, const QString& interdits);

// The first character of `texte` that `interdits` holds, or a null QChar.
QChar premierRefuse(const QString& texte, const QString& interdits);

// The two last digits of a licence, or a weight: digits only.
bool chiffresSeulement(const QString& texte);

} // namespace vako
