/*
 * Keeps the categories file usable. ouvre opens the file, or creates it encrypted when it is
 * absent. verifieTables adds, in one transaction, any missing table or field of Années, of the
 * fourteen weight tables and of Temps, and reports whether Années has no row. open_db_cat chains
 * the two, shows engine errors in a box and opens the age window when Années is empty. lireAnnees
 * reads Années back in age-group order, and each check logs its own engine error so one failing
 * part does not stop the others.
 */
#include "club/db/FichierCategories.h"

#include "app/ProgramFolders.h"
#include "common/Def_Champ.h"
#include "common/EngineErrors.h"
#include "platform/db/EngineError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"

#include <QDir>
#include <QFileInfo>

namespace vako {

namespace {

const QString kAnnees = QStringLiteral("Années");
const QString kGroupe = QStringLiteral("Catégorie_années");

// Names are matched without regard to case, so a stored field "poids" counts as present for
// "Poids" and is not appended again.
bool aLeChamp(const dao::TableInfo& info, const QString& nom)
{
    for (const dao::FieldDef& f : info.fields)
        if (f.name.compare(nom, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Creates `table` with `champs` when missing, else adds the fields it lacks.
void completeTable(dao::Database& db, const QString& table, const QList<ChampDef>& champs)
{
    // A missing table is created whole with the listed fields in order; an existing one only gains
    // fields, never loses or resizes them.
    if (!db.hasTable(table)) {
        QList<dao::FieldDef> fields;
        for (const ChampDef& c : champs)
            fields << c.fieldDef();
        db.createTable(table, fields);
        return;
    }
    // info is read once before appending and is not refreshed as fields are added.
    const dao::TableInfo info = db.table(table);
    for (const ChampDef& c : champs)
        if (!aLeChamp(info, c.nom))
            db.appendField(info.name, c.fieldDef());
}

// The checks are a convenience: a failure leaves the file as it was written
// before it, and the club command goes on.
template <class Check>
void sansEchec(const char* where, Check&& check)
{
    // Only DaoError is caught and logged under `where`; any other exception goes on to the caller
    // and skips the commit.
    try {
        check();
    } catch (const dao::DaoError& e) {
        logEngineError(e, where);
    }
}

} // namespace

QString FichierCategories::chemin()
{
    return ProgramFolders::path(QStringLiteral("program/fichcomm/categorie.mdb"));
}

const QStringList& FichierCategories::groupes()
{
    static const QStringList g{QStringLiteral("Baby"),     QStringLiteral("Poussinet"), QStringLiteral("Poussin"),
                               QStringLiteral("Benjamin"), QStringLiteral("Minime"),    QStringLiteral("Cadet"),
                               QStringLiteral("Junior"),   QStringLiteral("Senior")};
    return g;
}

const QStringList& FichierCategories::tablesPoids()
{
    static const QStringList t{QStringLiteral("Poussinet"), QStringLiteral("Poussinette"), QStringLiteral("Poussin"),
                               QStringLiteral("Poussine"),  QStringLiteral("Benjamin"),    QStringLiteral("Benjamine"),
                               QStringLiteral("Minime_G"),  QStringLiteral("Minime_F"),    QStringLiteral("Cadet"),
                               QStringLiteral("Cadette"),   QStringLiteral("Junior_G"),    QStringLiteral("Junior_F"),
                               QStringLiteral("Senior_G"),  QStringLiteral("Senior_F")};
    return t;
}

bool FichierCategories::verifieTables(dao::Database& db)
{
    bool vide = false;
    // The transaction covers all three checks, and commit is reached only when no non-engine
    // exception escapes a lambda.
    dao::Transaction transaction(db);
    sansEchec("Années", [&] {
        completeTable(db, kAnnees,
                      {champTexte("Catégorie_années", 20), champEntier("Année1"), champEntier("Année2"),
                       champEntier("Année3")});
        QStringList presents;
        // Every stored group name is read so that the missing groups can be added below.
        auto rs = db.openRecordset(QStringLiteral("SELECT [Catégorie_années] FROM [Années]"));
        while (!rs->eof()) {
            presents << rs->value(0).toString();
            rs->moveNext();
        }
        // An empty Années is left empty, with no placeholder rows, and the caller learns vide =
        // true so the age window can fill it.
        vide = presents.isEmpty();
        if (vide)
            return;
        // A non-empty Années gains one row, with only the group name set, for each group it lacks;
        // e.g. rows from Baby to Cadet give inserts for Junior and Senior.
        for (const QString& g : groupes()) {
            // Compared as the engine compares texts: without regard to case.
            bool trouve = false;
            for (const QString& p : presents)
                trouve = trouve || p.compare(g, Qt::CaseInsensitive) == 0;
            if (!trouve)
                db.execute(QStringLiteral("INSERT INTO [Années] ([Catégorie_années]) VALUES (?)"), {g});
        }
    });
    sansEchec("poids", [&] {
        // Each weight table holds a single integer field Poids of size 2.
        for (const QString& t : tablesPoids())
            completeTable(db, t, {ChampDef{QStringLiteral("Poids"), dao::dbInteger, 2}});
    });
    sansEchec("Temps", [&] {
        completeTable(db, QStringLiteral("Temps"),
                      {champTexte("Catégorie", 20), champTexte("Combat", 10), champTexte("Ippon", 10),
                       champTexte("Waza_ari", 10), champTexte("Yuko", 10), champTexte("Koka", 10)});
    });
    transaction.commit();
    // vide is set only once the Années check reaches its query, so it stays false when completing
    // Années failed.
    return vide;
}

std::unique_ptr<dao::Database> FichierCategories::ouvre()
{
    const QString f = chemin();
    dao::Workspace& ws = dao::Workspace::defaultWorkspace();
    const QFileInfo fi(f);
    // isSymLink also catches a dangling link, which exists() reports as absent; opening it then
    // fails with the engine's error and no new file is created over it.
    if (fi.exists() || fi.isSymLink()) {
        try {
            return ws.openDatabase(f);
        } catch (const dao::DaoError& e) {
            // The file has no password: one that asks for a password is not
            // a categories file.
            if (e.number() != dao::ErrWrongPassword)
                throw;
            throw dao::DaoError(dao::ErrNotADatabase, dao::detail::errorText(dao::ErrNotADatabase, f));
        }
    }
    // The folder is never created: a missing program/fichcomm folder gives an invalid-path error
    // naming that folder.
    if (!QFileInfo(fi.absolutePath()).isDir())
        throw dao::DaoError(dao::ErrInvalidPath,
                            dao::detail::errorText(dao::ErrInvalidPath, QDir::toNativeSeparators(fi.absolutePath())));
    // Created with the general language order and encryption, then completed before it is
    // returned.
    std::unique_ptr<dao::Database> db = ws.createDatabase(f, dao::dbLangGeneral, dao::dbEncrypt);
    verifieTables(*db);
    return db;
}

bool FichierCategories::open_db_cat(bool* fenetreMontree)
{
    Dialogs& ui = m_ui;
    const QString f = chemin();
    // Reset first so the caller reads false on every early return.
    if (fenetreMontree)
        *fenetreMontree = false;
    ui.status(QStringLiteral("Ouverture de la base de données %1, vérification du mot de passe.").arg(f));
    bool vide = false;
    try {
        std::unique_ptr<dao::Database> db = ouvre();
        ui.status(QStringLiteral("Mise à jour de la base de données %1.").arg(f));
        // On a new file ouvre has already completed the tables. This second pass then adds
        // nothing, but it still reports that Années is empty.
        vide = verifieTables(*db);
        db->close();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e, QStringLiteral("Erreur à l'ouverture du fichier %1. ").arg(f));
        // The age window is not shown when the file could not be opened.
        return false;
    }
    // Reached after the file is closed, so nothing of it is held open while the age window runs.
    if (vide) {
        ui.inform(QStringLiteral("Catégories d'age non définies"));
        ui.ageCategories();
        if (fenetreMontree)
            *fenetreMontree = true;
    }
    return true;
}

QList<LigneAnnees> FichierCategories::lireAnnees(dao::Database& db)
{
    QList<LigneAnnees> stockees;
    auto rs = db.openRecordset(
        QStringLiteral("SELECT [Catégorie_années], [Année1], [Année2], [Année3] FROM [Années]"));
    while (!rs->eof()) {
        auto annee = [&](int i) {
            const QVariant v = rs->value(i);
            // A null year becomes -1, as in the rows verifieTables adds with only the group name.
            return v.isNull() ? -1 : v.toInt();
        };
        stockees.append({rs->value(0).toString(), annee(1), annee(2), annee(3)});
        rs->moveNext();
    }
    QList<LigneAnnees> lignes;
    // Stored rows are put youngest group first. A duplicated group keeps its first stored row, and
    // a row with an unknown group name is dropped.
    for (const QString& g : groupes())
        for (const LigneAnnees& l : stockees)
            if (l.groupe.compare(g, Qt::CaseInsensitive) == 0) {
                lignes.append(l);
                break;
            }
    return lignes;
}

} // namespace vako
