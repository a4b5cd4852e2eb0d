/*
 * Reads and writes a member's attendance state per day in table Presences. normalise and suivant
 * work on the text alone. Teste_Presence and Change_Presence reach the rows of one member and day
 * through lignesDuJour, and etatsDuCours reads a whole course over a date range in one query.
 * Whenever several rows share a member and day, the rows come in Pres_ID order, and the last one
 * decides.
 */
#include "club/courses/Presences.h"

#include "common/FieldText.h"
#include "platform/db/Recordset.h"

namespace vako::Presences {

namespace {

// The rows of one member whose day is `jour`, oldest first. The range on
// the stored text keeps rows written with a time of day; stored dates are
// plain digits, compared byte by byte (much faster than the text collation
// over a large table).
std::unique_ptr<dao::Recordset> lignesDuJour(dao::Database& db, int number, const QDate& jour)
{
    return db.openRecordset(QStringLiteral("SELECT * FROM Presences WHERE Pres_Idjdk = ? AND Pres_date >= ? COLLATE BINARY "
                                           "AND Pres_date < ? COLLATE BINARY ORDER BY Pres_ID"),
                            {number, jour, jour.addDays(1)});
}

} // namespace

QString normalise(const QString& etat)
{
    // Example: " p" gives "P"; "X" or a blank text gives "?".
    const QString e = etat.trimmed().toUpper();
    if (e == QLatin1String("P") || e == QLatin1String("A") || e == QLatin1String("R"))
        return e;
    return QStringLiteral("?");
}

QString suivant(const QString& etat)
{
    const QString e = normalise(etat);
    if (e == QLatin1String("?"))
        return QStringLiteral("P");
    if (e == QLatin1String("P"))
        return QStringLiteral("A");
    if (e == QLatin1String("A"))
        return QStringLiteral("R");
    return QStringLiteral("?");
}

QString Teste_Presence(dao::Database& db, int number, const QDate& jour)
{
    QString etat = QStringLiteral("?");
    // The rows come oldest first, so the loop ends on the last written state; a day without rows
    // leaves "?".
    for (auto rs = lignesDuJour(db, number, jour); !rs->eof(); rs->moveNext())
        etat = normalise(fieldText(*rs, QStringLiteral("Pres_Etat")));
    return etat;
}

void Change_Presence(dao::Database& db, int number, const QDate& jour, const QString& etat)
{
    const QString e = normalise(etat);
    // The deletes, rewrites and insert are committed together at the end; an exception on the way
    // never reaches the commit.
    dao::Transaction transaction(db);
    bool trouve = false;
    for (auto rs = lignesDuJour(db, number, jour); !rs->eof(); rs->moveNext()) {
        trouve = true;
        if (e == QLatin1String("?")) {
            rs->deleteRecord();
        } else if (fieldText(*rs, QStringLiteral("Pres_Etat")) != e) {
            rs->edit();
            rs->setValue(QStringLiteral("Pres_Etat"), e);
            rs->update();
        }
    }
    // Only a day without rows gets a new one; a day with rows has had them rewritten above.
    if (!trouve && e != QLatin1String("?")) {
        db.execute(QStringLiteral("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (?, ?, ?)"),
                   {number, jour, e});
    }
    transaction.commit();
}

QHash<QString, QString> etatsDuCours(dao::Database& db, int ncours, const QDate& debut, const QDate& fin)
{
    QHash<QString, QString> etats;
    auto rs = db.openRecordset(
        QStringLiteral("SELECT Pres_Idjdk, Pres_date & '' AS jour, Pres_Etat FROM Presences WHERE Pres_date >= ? COLLATE BINARY "
                       "AND Pres_date < ? COLLATE BINARY "
                       "AND Pres_Idjdk IN (SELECT Number FROM Judokas WHERE ncours = ?) ORDER BY Pres_ID"),
        {debut, fin.addDays(1), ncours});
    for (; !rs->eof(); rs->moveNext()) {
        // The stored text itself: its first ten characters are the day.
        const QDate jour = QDate::fromString(rs->value(QStringLiteral("jour")).toString().left(10), Qt::ISODate);
        // Rows come by Pres_ID, so a later row for the same member and day replaces the earlier
        // one. Example key: member 12 on 8 January 2024 gives "12|2024-01-08".
        etats.insert(cle(fieldInt(*rs, QStringLiteral("Pres_Idjdk"), -1), jour),
                     normalise(fieldText(*rs, QStringLiteral("Pres_Etat"))));
    }
    return etats;
}

} // namespace vako::Presences
