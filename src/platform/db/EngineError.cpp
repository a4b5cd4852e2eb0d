/*
 * Turns error numbers into French user text, and SQLite failures into DaoError numbers. fail()
 * builds the text with errorText and throws. failSqlite sorts an engine result code, and for plain
 * errors the engine's English message, into the numbers of DaoError.h; anything it does not
 * recognise becomes ErrEngine with the engine's text. Every path of failSqlite ends in a throw, so
 * its cases need no break.
 */
#include "platform/db/EngineError.h"

#include <QRegularExpression>
#include <cerrno>

namespace vako::dao::detail {

namespace {

QString withArg(const QString& withText, const QString& withoutText, const QString& arg)
{
    // An empty arg selects the sentence without the argument. For example, ErrCannotLock with
    // "a.db" names the file, while ErrCannotLock with no argument gives the plain sentence.
    return arg.isEmpty() ? withoutText : withText.arg(arg);
}

} // namespace

QString errorText(int number, const QString& arg)
{
    // ErrCannotChangeType shares number 3219 with ErrInvalidOperation, so both get the
    // ErrInvalidOperation text. The default inserts the argument, not the number, into "Erreur
    // %1.".
    switch (number) {
    case ErrEngine:
        return withArg(QStringLiteral("Erreur du moteur de base de données : %1"),
                       QStringLiteral("Erreur du moteur de base de données."), arg);
    case ErrInvalidArgument:
        return withArg(QStringLiteral("Argument non valide : %1"), QStringLiteral("Argument non valide."), arg);
    case ErrTableExists:
        return QStringLiteral("La table '%1' existe déjà.").arg(arg);
    case ErrUpdateWithoutEdit:
        return QStringLiteral("Update ou CancelUpdate sans AddNew ou Edit.");
    case ErrNoCurrentRecord:
        return QStringLiteral("Aucun enregistrement en cours.");
    case ErrFileNotFound:
        return QStringLiteral("Fichier '%1' introuvable.").arg(arg);
    case ErrDiskFull:
        return QStringLiteral("Espace disque insuffisant.");
    case ErrReadOnly:
        return QStringLiteral("Impossible de mettre à jour. Base de données ou objet en lecture seule.");
    case ErrWrongPassword:
        return QStringLiteral("Mot de passe non valide.");
    case ErrNoTransaction:
        return QStringLiteral("Vous avez tenté de valider ou d'annuler une transaction sans l'avoir commencée.");
    case ErrInvalidPath:
        return QStringLiteral("'%1' n'est pas un chemin d'accès valide.").arg(arg);
    case ErrCannotLock:
        return withArg(QStringLiteral("Impossible de verrouiller le fichier '%1'."),
                       QStringLiteral("Impossible de verrouiller le fichier."), arg);
    case ErrTooFewParameters:
        return withArg(QStringLiteral("Trop peu de paramètres. %1"), QStringLiteral("Trop peu de paramètres."), arg);
    case ErrSelectInExecute:
        return QStringLiteral("Impossible d'exécuter une requête Sélection.");
    case ErrSqlSyntax:
        return withArg(QStringLiteral("Erreur de syntaxe dans l'expression '%1'."),
                       QStringLiteral("Erreur de syntaxe dans l'expression."), arg);
    case ErrTableNotFound:
        return QStringLiteral("La table ou la requête '%1' est introuvable.").arg(arg);
    case ErrUndefinedFunction:
        return QStringLiteral("Fonction '%1' non définie dans l'expression.").arg(arg);
    case ErrTextAfterStatement:
        return QStringLiteral("Caractères trouvés après la fin de l'instruction SQL.");
    case ErrFieldTooSmall:
        return withArg(QStringLiteral("Le champ '%1' est trop petit pour accepter le volume de données que vous avez tenté d'ajouter."),
                       QStringLiteral("Le champ est trop petit pour accepter le volume de données que vous avez tenté d'ajouter."), arg);
    case ErrFieldNotUpdatable:
        return withArg(QStringLiteral("Impossible de mettre à jour le champ '%1'."),
                       QStringLiteral("Impossible de mettre à jour le champ."), arg);
    case ErrFieldExists:
        return QStringLiteral("Impossible de définir le champ '%1' plus d'une fois.").arg(arg);
    case ErrDatabaseExists:
        return QStringLiteral("La base de données '%1' existe déjà.").arg(arg);
    case ErrInvalidOperation:
        return withArg(QStringLiteral("Opération non valide. %1"), QStringLiteral("Opération non valide."), arg);
    case ErrStaleJournal:
        return QStringLiteral("Un journal laissé par un ancien fichier de ce nom a été mis de côté sous le nom "
                              "« %1 ». Le fichier n'a pas été créé : recommencez.").arg(arg);
    case ErrItemNotFound:
        return withArg(QStringLiteral("Élément '%1' non trouvé dans cette collection."),
                       QStringLiteral("Élément non trouvé dans cette collection."), arg);
    case ErrPropertyNotFound:
        return QStringLiteral("Propriété introuvable.");
    case ErrNotADatabase:
        return withArg(QStringLiteral("Format de base de données non reconnu '%1'."),
                       QStringLiteral("Format de base de données non reconnu."), arg);
    case ErrNumericOverflow:
        return withArg(QStringLiteral("Dépassement de capacité numérique (champ '%1')."),
                       QStringLiteral("Dépassement de capacité numérique."), arg);
    case ErrPropertyExists:
        return QStringLiteral("Impossible d'ajouter. Un objet nommé '%1' existe déjà dans la collection.").arg(arg);
    case ErrDatabaseClosed:
        return QStringLiteral("Objet non valide ou n'est plus défini.");
    case ErrTypeMismatch:
        return withArg(QStringLiteral("Type de données incompatible (champ '%1')."),
                       QStringLiteral("Type de données incompatible dans l'expression du critère."), arg);
    default:
        return withArg(QStringLiteral("Erreur %1."), QStringLiteral("Erreur du moteur de base de données."), arg);
    }
}

void fail(int number, const QString& arg)
{
    // Never returns: every call throws a DaoError carrying the number and its text.
    throw DaoError(number, errorText(number, arg));
}

void failSqlite(sqlite3* db, int rc, bool readOnly, const QString& sql)
{
    // Uses the handle's latest message when there is a handle, and otherwise the generic text of
    // rc.
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // Extended codes reduce to their primary code through the low 8 bits; for example,
    // SQLITE_CONSTRAINT_TRIGGER (1811) & 0xff gives 19, SQLITE_CONSTRAINT.
    const int primary = rc & 0xff;
    // Cuts a known prefix off the message and trims the blanks around what remains.
    auto after = [&](const char* prefix) { return msg.mid(int(qstrlen(prefix))).trimmed(); };
    switch (primary) {
    case SQLITE_CONSTRAINT: {
        // Refusals of the check triggers read "vako<number> <field>".
        static const QRegularExpression re(QStringLiteral("^vako(\\d+) (.*)$"));
        // A trigger refusal such as "vako3163 Nom" is rethrown as number 3163 with field "Nom".
        // Any other constraint failure keeps the engine text under ErrEngine.
        const auto m = re.match(msg);
        if (m.hasMatch())
            fail(m.captured(1).toInt(), m.captured(2));
        fail(ErrEngine, msg);
    }
    case SQLITE_FULL:
        fail(ErrDiskFull);
    case SQLITE_IOERR: {
        // A general I/O error counts as disk full only when the system error behind it is out of
        // space, file too large or quota exceeded.
        const int e = db ? sqlite3_system_errno(db) : 0;
        if (e == ENOSPC || e == EFBIG || e == EDQUOT)
            fail(ErrDiskFull);
        fail(ErrEngine, msg);
    }
    case SQLITE_READONLY:
        // readOnly separates a file opened read-only (ErrReadOnly) from one the engine could not
        // write (ErrCannotLock).
        fail(readOnly ? ErrReadOnly : ErrCannotLock);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        fail(ErrCannotLock);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        fail(ErrNotADatabase);
    case SQLITE_RANGE:
        fail(ErrTooFewParameters);
    case SQLITE_ERROR:
        // Failures inside a function (the export of a password change) come
        // back as plain errors carrying the engine's text.
        if (msg.contains(QLatin1String("disk is full")))
            fail(ErrDiskFull);
        if (msg.contains(QLatin1String("disk I/O error"))) {
            const int e = db ? sqlite3_system_errno(db) : 0;
            fail(e == ENOSPC || e == EFBIG || e == EDQUOT ? ErrDiskFull : ErrEngine, msg);
        }
        if (msg.startsWith(QLatin1String("no such table:")))
            fail(ErrTableNotFound, after("no such table:"));
        // An unknown column reports ErrTooFewParameters with the name in the message, the same
        // number that SQLITE_RANGE gives for a "?" without its value.
        if (msg.startsWith(QLatin1String("no such column:")))
            fail(ErrTooFewParameters, QStringLiteral("Nom inconnu : %1.").arg(after("no such column:")));
        if (msg.startsWith(QLatin1String("no such function:")))
            fail(ErrUndefinedFunction, after("no such function:"));
        // Cuts the 6 characters of "table " and the 15 of " already exists"; for example, "table
        // Joueurs already exists" (28 characters) keeps mid(6, 7), giving "Joueurs".
        if (msg.startsWith(QLatin1String("table ")) && msg.endsWith(QLatin1String("already exists")))
            fail(ErrTableExists, msg.mid(6, msg.size() - 6 - 15).trimmed());
        if (msg.startsWith(QLatin1String("duplicate column name:")))
            fail(ErrFieldExists, after("duplicate column name:"));
        // Syntax-like failures report the statement text when one was given, and otherwise the
        // engine's message.
        if (msg.startsWith(QLatin1String("near ")) || msg.contains(QLatin1String("syntax error"))
            || msg.startsWith(QLatin1String("unrecognized token")) || msg.startsWith(QLatin1String("misuse"))
            || msg.startsWith(QLatin1String("wrong number of arguments")))
            fail(ErrSqlSyntax, sql.isEmpty() ? msg : sql);
        fail(ErrEngine, msg);
    default:
        fail(ErrEngine, msg);
    }
}

} // namespace vako::dao::detail
