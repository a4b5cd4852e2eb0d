#pragma once
// An open database file of the engine (SQLCipher underneath). Offers the
// operations the program calls on its engine: execute, record sets,
// structure (tables, fields, properties), password change, transactions.
// Every failure throws DaoError with a number of DaoError.h.
//
// SQL texts are written in the dialect the program was written for and are
// translated before they reach SQLite (see SqlDialect.h). Any value that comes
// from the user or a file is passed in `params` and bound to a "?" of the text,
// never pasted into it. Values bind by their kind: bool as -1/0, QDate and
// QDateTime as the stored date text, numbers and texts as themselves.
//
// Text fields compare without regard to case (collation VAKO, "é" = "É");
// trailing blanks count, except in a comparison written with
// "COLLATE VAKO_RTRIM" (e.g. "n_Jdk = ? COLLATE VAKO_RTRIM").
//
// In the file: each field's type and size are its declared column type
// ("TEXT(20)", "SMALLINT", "INTEGER", "BIT", "REAL", "DOUBLE", "DATETIME",
// "LONGTEXT"; a counter is "INTEGER PRIMARY KEY AUTOINCREMENT"); values outside
// a type are refused by check triggers of each table; properties live in the
// engine's table MSysVakoProperties and the creation order of the tables in
// MSysVakoObjects. Neither is ever listed among the tables.

#include "platform/db/DaoError.h"
#include "platform/db/FieldType.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

struct sqlite3;

namespace vako::dao {

class Recordset;
class Workspace;

struct TableInfo {
    QString name;
    long attributes = 0;     // 0 for user tables
    QList<FieldDef> fields;  // in creation order
};

class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Full path of the file.
    QString name() const;
    bool isOpen() const;
    bool isReadOnly() const;
    void close();

    // Changes the password. An empty new password removes the encryption;
    // a password can be put on a plain file. The file is rewritten safely
    // (new file next to the old one, then renamed over it).
    void newPassword(const QString& oldPassword, const QString& newPassword);

    // Runs a statement that returns no rows. Returns the number of rows
    // affected (0 for a structure statement). "CREATE TABLE", "DROP TABLE" and
    // "ALTER TABLE ... ADD / ALTER / DROP COLUMN" are carried out by the
    // structure operations below.
    int execute(const QString& sql, const QVariantList& params = {});

    // Opens a record set on a SELECT (a temporary query is the same thing).
    std::unique_ptr<Recordset> openRecordset(const QString& sql, const QVariantList& params = {});

    // Structure.
    QStringList tableNames() const;                  // user tables, creation order
    int tableCount() const;                          // user tables
    bool hasTable(const QString& table) const;       // without regard to case
    TableInfo table(const QString& table) const;     // ErrItemNotFound when missing
    // Creates a table with its fields (at least one).
    void createTable(const QString& table, const QList<FieldDef>& fields);
    // Appends a field to an existing table; existing rows get Null.
    void appendField(const QString& table, const FieldDef& field);
    // Gives an existing field another type or size (rebuilds the table,
    // keeping its rows). Refused with ErrCannotChangeType when a stored
    // value would not fit the new type.
    void alterField(const QString& table, const QString& field, int type, int size);
    void dropTable(const QString& table);
    // Puts back the range-check triggers of `table` when one is missing (a
    // file that lost them); nothing is written when all are there. True when
    // they were put back.
    bool restoreCheckTriggers(const QString& table);

    // Copies the table `table` of `source` (another open database of the
    // program, keyed with its own password or plain) into this database,
    // which must not hold a table of that name (ErrTableExists): the same
    // fields (types, sizes, range checks, counter and its next number), rows
    // and table properties, in one step (complete or absent). Copies what
    // `source` has committed; refused inside a transaction of this database.
    void copyTableFrom(Database& source, const QString& table);

    // Properties of the database (owner empty) or of a table. Reading or
    // writing a missing property throws ErrPropertyNotFound (3270).
    void createProperty(const QString& name, int type, const QVariant& value,
                        const QString& table = QString());
    QVariant property(const QString& name, const QString& table = QString()) const;
    void setProperty(const QString& name, const QVariant& value, const QString& table = QString());
    bool hasProperty(const QString& name, const QString& table = QString()) const;

    // Full check of the file (PRAGMA integrity_check): true when whole.
    bool checkIntegrity() const;

    // Application id stored in the file header (tells club, competition and
    // backup files apart).
    int applicationId() const;
    void setApplicationId(int id);

    // Transactions; nested calls are counted. A failed commitTrans leaves
    // its level open (the engine has undone the work): the caller ends it
    // with rollback(), as after any other failure inside a transaction.
    void beginTrans();
    void commitTrans();
    void rollback();

    // For the layer itself and its tests.
    sqlite3* handle() const;

    struct Impl;
    explicit Database(std::unique_ptr<Impl> impl);
private:
    friend class Recordset;
    friend class Workspace;
    std::unique_ptr<Impl> d;
};

// Commits at commit(), rolls back when destroyed without it.
class Transaction {
public:
    explicit Transaction(Database& db) : m_db(db) { m_db.beginTrans(); }
    ~Transaction() { if (!m_done) { try { m_db.rollback(); } catch (...) {} } }
    void commit() { m_db.commitTrans(); m_done = true; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
private:
    Database& m_db;
    bool m_done = false;
};

} // namespace vako::dao
