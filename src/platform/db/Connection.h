#pragma once
// One open SQLCipher handle with what the layer keeps about it. Shared by a
// Database and its record sets, so that a closed database invalidates them.

#include "platform/db/Sqlite.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace vako::dao::detail {

struct OpenOptions {
    bool exclusive = false;
    bool readOnly = false;
};

class Connection {
public:
    ~Connection();

    // The handle; throws ErrDatabaseClosed once closed.
    sqlite3* db() const;
    bool isOpen() const { return m_db != nullptr; }

    // Opens `path` (must exist) with `password` (empty: plain file).
    void open(const QString& path, const QString& password, OpenOptions options);
    // Rolls back what is pending and closes the handle.
    void close();

    QString path() const { return m_path; }
    QString password() const { return m_password; }
    bool encrypted() const { return m_encrypted; }
    OpenOptions options() const { return m_options; }

    // Changes whenever something is written through this handle: record sets
    // use it to know that their cached searches are stale.
    quint64 stamp() const;
    void touch() { ++m_generation; }

    // Transaction nesting (outermost BEGIN, inner levels are savepoints).
    int transDepth = 0;

    // Stored table and field names by their case-folded form, for the schema
    // version they were read at.
    QHash<QString, QString> storedNames;
    int storedNamesVersion = -1;

    // The one file this handle may attach just now (see AttachPermit).
    QString attachablePath;

private:
    sqlite3* m_db = nullptr;
    QString m_path;
    QString m_password;
    bool m_encrypted = false;
    OpenOptions m_options;
    quint64 m_generation = 0;
};

} // namespace vako::dao::detail
