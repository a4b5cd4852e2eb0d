#pragma once
// The attendance of a member on a day (table Presences): "P" present, "A"
// absent, "R" late, "?" nothing recorded. A day is compared without its
// time; when several rows hold the same member and day, the last one
// written (highest Pres_ID) wins. Every operation works on an open club
// database and throws the engine's error.

#include "platform/db/Database.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace vako::Presences {

// The next state of a click: ? -> P -> A -> R -> ?. A letter that is none
// of these (whatever its case) counts as "?".
QString suivant(const QString& etat);
// The state of a stored letter: "P", "A", "R" or "?".
QString normalise(const QString& etat);

// Teste_Presence: the state of member `number` on `jour`.
QString Teste_Presence(dao::Database& db, int number, const QDate& jour);

// Change_Presence: "?" deletes the member's rows of that day; another
// state rewrites them, or adds one row when there is none. One transaction.
void Change_Presence(dao::Database& db, int number, const QDate& jour, const QString& etat);

// Key of a member and day in etatsDe().
inline QString cle(int number, const QDate& jour) { return QString::number(number) + QLatin1Char('|') + jour.toString(Qt::ISODate); }

// The states of the members of course `ncours` from `debut` to `fin`
// (both included), read with one query; a member and day without a row is
// absent from the answer.
QHash<QString, QString> etatsDuCours(dao::Database& db, int ncours, const QDate& debut, const QDate& fin);

} // namespace vako::Presences
