#pragma once
// A prepared SQLite statement of a connection, finalized when it goes out of
// scope; every failure is thrown as a DaoError.

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>

namespace vako::dao::detail {

class Statement {
public:
    // With `reuse`, the statement comes from the connection's cache and goes
    // back to it afterwards (texts run again and again).
    Statement(const Connection& c, const QString& sql, bool reuse = false);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the values to the "?" of the text, in order; the counts must agree.
    Statement& bind(const QVariantList& params);
    // Next row: true while there is one.
    bool step();
    // Back before the first row (the bound values stay).
    void reset();
    sqlite3_stmt* get() const { return m_st; }

private:
    const Connection& m_conn;
    sqlite3_stmt* m_st = nullptr;
    sqlite3* m_db = nullptr;
    QString m_sql;
    bool m_reuse = false;
};

// Runs a statement to its end; returns the rows it changed. Record sets
// reading through the connection are parked first.
int exec(const Connection& c, const QString& sql, const QVariantList& params = {}, bool reuse = false);
// First column of the first row, or a null value.
QVariant scalar(const Connection& c, const QString& sql, const QVariantList& params = {}, bool reuse = false);

} // namespace vako::dao::detail
