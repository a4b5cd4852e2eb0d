#pragma once
// What the backup and the restore share: the copy of every table of one
// database file into a new one, the three properties that say what a file
// is, and the error box that ends either operation.

#include "platform/db/CheckedWrite.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

namespace vako {

class Dialogs;

// The connect text of a password (";pwd=" and the password).
QString connexion(const QString& motDePasse);

// True when a file (or a link) stands at `path`.
bool existe(const QString& path);

// The journal (or write-ahead log) standing beside `path`, or "".
QString journalBeside(const QString& path);

// Opens `path` read-only, without a password or, when it has one, with the
// password asked in the "Connexion" dialog ("Mot de passe de {path}"), given
// back in `motDePasse` (left empty for a plain file). Null when the user
// gave none. While the answer is tried `contexte` is "Erreur de mot de
// passe"; when the password opened the file but the file is refused
// (damaged, foreign) it is "Erreur". Throws the engine's error.
std::unique_ptr<dao::Database> ouvreProtege(Dialogs& ui, const QString& path, QString& motDePasse,
                                           QString& contexte);

// Tables of `source` whose names (and field names) can be written as quoted
// names; throws ErrNotADatabase naming the file for any other.
QStringList tablesCopiables(const dao::Database& source);

// Copies each table of `tables` from `source` into the new file `cible`
// (fields, rows and counter, in one step each), announcing each table on
// the status line and sounding a beep after it; `apresTable` runs then.
void copieTables(Dialogs& ui, dao::Database& source, dao::Database& cible, const QStringList& tables,
                 const std::function<void()>& apresTable = {});

// What the new file must hold before it takes its place: the rows of each
// table of `source` and the application id `idApplication`.
dao::ExpectedContent contenuAttendu(dao::Database& source, const QStringList& tables, int idApplication);

// Appends Sdate, Stype and Sorigine.
void ecritProprietes(dao::Database& db, const QDate& date, int type, const QString& origine);

// The error box of a failed backup or restore: `contexte`, the full-disk
// sentence on error 3026, then the engine's number and message (critical,
// "ERREUR !"). The error is logged; no password is part of it.
void boiteErreur(Dialogs& ui, const QString& contexte, const dao::DaoError& e);

} // namespace vako
