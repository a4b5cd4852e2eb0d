#pragma once
// Tables and fields as the engine keeps them in an SQLite file:
//  - each field is a column whose declared type carries the engine type and
//    size ("TEXT(20)", "SMALLINT", "BIT", "INTEGER", "REAL", "DOUBLE",
//    "DATETIME", "LONGTEXT"; a counter is "INTEGER PRIMARY KEY AUTOINCREMENT"),
//    read back from PRAGMA table_info; text columns use the VAKO collation;
//  - values outside their type are refused by two triggers per table
//    ("vako_ins_<table>", "vako_upd_<table>") raising "vako<number> <field>";
//  - the engine's own tables (MSysVakoProperties, MSysVakoObjects, which keeps
//    the creation order of the tables) and SQLite's are never listed.

#include "platform/db/Connection.h"
#include "platform/db/FieldType.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vako::dao::detail {

extern const QString kPropertiesTable;
extern const QString kObjectsTable;

// True for the tables of the engine and of SQLite (not user tables).
bool isEngineTable(const QString& name);

QStringList userTables(const Connection& c);
// The stored name of a user table compared without regard to case, or "".
QString findTable(const Connection& c, const QString& name);
// Same, over every table of the file (engine tables included).
QString findAnyTable(const Connection& c, const QString& name);
QList<FieldDef> readFields(const Connection& c, const QString& table);

void createTable(Connection& c, const QString& table, const QList<FieldDef>& fields);
void appendField(Connection& c, const QString& table, const FieldDef& field);
void alterField(Connection& c, const QString& table, const QString& field, int type, int size);
void dropField(Connection& c, const QString& table, const QString& field);
void dropTable(Connection& c, const QString& table);
// Installs the check triggers of `table` when one is missing (a file that
// lost them); true when it wrote.
bool installMissingChecks(Connection& c, const QString& table);

// The schema version of the file (changes with every structure change).
int schemaVersion(const Connection& c);

// The stored spelling of a table or field name, compared without regard to
// case; "" when no table or field has that name.
QString storedName(Connection& c, const QString& name);

// The check triggers the layer installs on `table` as it stands, by name,
// with the text of their CREATE statement.
QHash<QString, QString> checkTriggers(const Connection& c, const QString& table);

// Creates the engine's own tables when missing.
void ensureEngineTables(Connection& c);

// A savepoint that rolls back unless released: makes a structure change
// complete or absent, inside or outside a transaction of the program.
class Savepoint {
public:
    explicit Savepoint(Connection& c);
    ~Savepoint();
    void release();
private:
    Connection& m_c;
    QString m_name;
    bool m_done = false;
};

} // namespace vako::dao::detail
