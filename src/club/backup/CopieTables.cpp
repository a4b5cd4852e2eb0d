/*
 * Holds the helpers the backup and the restore share: opening a file that may need a password,
 * listing the tables whose names can stand in brackets, copying them one by one, and building a
 * new file's expected content and properties. tablesCopiables must accept a list before its names
 * are put into SQL text such as contenuAttendu's. boiteErreur ends a failed operation.
 */
#include "club/backup/CopieTables.h"

#include "common/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "platform/dialogs/Dialogs.h"

#include <QFileInfo>

namespace vako {

namespace {

// A name that can stand between brackets in any statement of the program.
bool nomCitable(const QString& nom)
{
    // Refuses empty names, names over 64 characters and names with leading or trailing spaces;
    // then any control character or any of [ ] ` " . ! rejects the name.
    if (nom.isEmpty() || nom.size() > 64 || nom.trimmed() != nom)
        return false;
    for (const QChar c : nom)
        if (c.unicode() < 0x20 || c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('`')
            || c == QLatin1Char('"') || c == QLatin1Char('.') || c == QLatin1Char('!'))
            return false;
    return true;
}

[[noreturn]] void pasUneSauvegarde(const dao::Database& source)
{
    throw dao::DaoError(dao::ErrNotADatabase,
                        QStringLiteral("Le fichier %1 n'est pas une base de données reconnue.").arg(source.name()));
}

} // namespace

QString connexion(const QString& motDePasse) { return QStringLiteral(";pwd=") + motDePasse; }

// A dangling link counts as present, since QFileInfo::exists follows links and reports false for
// it.
bool existe(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

QString journalBeside(const QString& path)
{
    // "-journal" is looked for before "-wal", and only the first one found is returned.
    for (const QString& suffixe : {QStringLiteral("-journal"), QStringLiteral("-wal")})
        if (existe(path + suffixe))
            return path + suffixe;
    return QString();
}

std::unique_ptr<dao::Database> ouvreProtege(Dialogs& ui, const QString& path, QString& motDePasse,
                                           QString& contexte)
{
    dao::Workspace& ws = dao::Workspace::defaultWorkspace();
    // Cleared first, so a file opened without a password leaves it empty.
    motDePasse.clear();
    try {
        return ws.openDatabase(path, false, true);
    } catch (const dao::DaoError& e) {
        // Only a wrong-password error leads to the prompt; any other error from the plain opening
        // passes out unchanged.
        if (e.number() != dao::ErrWrongPassword)
            throw;
    }
    motDePasse = ui.login(QStringLiteral("Mot de passe de %1").arg(path));
    // An empty answer gives null without trying again and leaves contexte as it was.
    if (motDePasse.isEmpty())
        return nullptr;
    const QString avant = contexte;
    contexte = QStringLiteral("Erreur de mot de passe");
    try {
        auto db = ws.openDatabase(path, false, true, connexion(motDePasse));
        // The caller's context is restored on success, so it still applies to later steps.
        contexte = avant;
        return db;
    } catch (const dao::DaoError& e) {
        // The password opened the file: what failed is the file itself.
        if (e.number() != dao::ErrWrongPassword)
            contexte = QStringLiteral("Erreur");
        throw;
    }
}

QStringList tablesCopiables(const dao::Database& source)
{
    const QStringList tables = source.tableNames();
    for (const QString& t : tables) {
        // The first bad table or field name throws: a table named a.b stops the whole list.
        if (!nomCitable(t))
            pasUneSauvegarde(source);
        for (const dao::FieldDef& f : source.table(t).fields)
            if (!nomCitable(f.name))
                pasUneSauvegarde(source);
    }
    return tables;
}

void copieTables(Dialogs& ui, dao::Database& source, dao::Database& cible, const QStringList& tables,
                 const std::function<void()>& apresTable)
{
    for (const QString& t : tables) {
        ui.status(QStringLiteral("Copie des données : %1").arg(t));
        cible.copyTableFrom(source, t);
        ui.beep();
        if (apresTable)
            apresTable();
    }
}

dao::ExpectedContent contenuAttendu(dao::Database& source, const QStringList& tables, int idApplication)
{
    dao::ExpectedContent attendu;
    attendu.applicationId = idApplication;
    for (const QString& t : tables)
        attendu.rowCounts.append(
            {t, source.openRecordset(QStringLiteral("SELECT count(*) FROM [%1]").arg(t))->value(0).toLongLong()});
    return attendu;
}

void ecritProprietes(dao::Database& db, const QDate& date, int type, const QString& origine)
{
    db.createProperty(QStringLiteral("Sdate"), dao::dbDate, date);
    db.createProperty(QStringLiteral("Stype"), dao::dbInteger, type);
    db.createProperty(QStringLiteral("Sorigine"), dao::dbText, origine);
}

void boiteErreur(Dialogs& ui, const QString& contexte, const dao::DaoError& e)
{
    logEngineError(e, "sauvegarde");
    QString texte = contexte;
    // Only ErrDiskFull adds the extra sentence; the number and description follow for every error.
    if (e.number() == dao::ErrDiskFull)
        texte += QStringLiteral(" Le disque de destination est plein. Choisissez un autre lecteur.");
    texte += QStringLiteral("\nErreur numéro %1\nMessage erreur : %2").arg(e.number()).arg(e.description());
    ui.message(texte, MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("ERREUR !"));
}

} // namespace vako
