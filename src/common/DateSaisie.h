#pragma once
// Dates typed as people type them, in every date box of the club side:
// "29/02/2012", "29.2.2012", "29-2-12", "29 2 2012", "29022012", "290212".
// A date that does not exist ("31/04/2011") is no date: it is refused, never
// moved to another day.

#include <QDate>
#include <QString>
#include <optional>

namespace vako {

// The form a date box shows while it is being typed in.
extern const QString FormeDateSaisie;   // "dd/MM/yyyy"

// The date written in `texte`, or nothing. A year of two digits is taken in
// the century that puts it between 89 years before and 10 years after the
// year of `aujourdhui` ("29/2/12" is 2012, "15/3/45" 1945).
std::optional<QDate> lireDate(const QString& texte, const QDate& aujourdhui);

// The message of a refused text.
QString messageDateRefusee(const QString& texte);

} // namespace vako
