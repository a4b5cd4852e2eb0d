#include "platform/db/FileValidation.h"

#include "platform/db/Connection.h"
#include "platform/db/EngineError.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/Statement.h"

#include <QHash>

namespace vako::dao::detail {

namespace {

QString textAt(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
}

// Every trigger must be one of the layer's check triggers, word for word as
// the layer would write it for its table; views and virtual tables the
// layer never makes.
bool holdsForeignObjects(const Connection& c)
{
    QHash<QString, QHash<QString, QString>> expected;
    Statement st(c, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"));
    while (st.step()) {
        const QString type = textAt(st.get(), 0);
        const QString sql = textAt(st.get(), 3);
        if (type == QLatin1String("view"))
            return true;
        if (type == QLatin1String("table") && sql.simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            return true;
        if (type == QLatin1String("trigger")) {
            const QString table = textAt(st.get(), 2);
            if (!expected.contains(table))
                expected.insert(table, checkTriggers(c, table));
            if (expected.value(table).value(textAt(st.get(), 1)) != sql)
                return true;
        }
    }
    return false;
}

bool isWhole(const Connection& c)
{
    try {
        return scalar(c, QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
    } catch (const DaoError&) {
        return false;
    }
}

} // namespace

void refuseForeignOrDamagedFile(const Connection& c)
{
    bool foreign = false;
    try {
        foreign = holdsForeignObjects(c);
    } catch (const DaoError&) {
        foreign = false; // an unreadable schema is a damage, told below
    }
    if (foreign)
        throw DaoError(ErrNotADatabase,
                       QStringLiteral("Format de base de données non reconnu '%1' : le fichier contient des "
                                      "déclencheurs, des vues ou des tables virtuelles que le programme n'a pas créés.")
                           .arg(c.path()));
    if (!isWhole(c))
        throw DaoError(ErrNotADatabase,
                       QStringLiteral("Le fichier '%1' est endommagé : il ne peut pas être ouvert.").arg(c.path()));
}

} // namespace vako::dao::detail
