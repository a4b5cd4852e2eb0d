#pragma once
// A prepared SQLite statement of a connection, finalized when it goes out of
// scope; every failure is thrown as a DaoError.

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>

namespace vako::dao::detail {

class Statement {
public:
    Statement(const Connection& c, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the values to the "?" of the text, in order; the counts must agree.
    Statement& bind(const QVariantList& params);
    // Next row: true while there is one.
    bool step();
    sqlite3_stmt* get() const { return m_st; }

private:
    const Connection& m_conn;
    sqlite3_stmt* m_st = nullptr;
    QString m_sql;
};

// Runs a statement to its end; returns the rows it changed.
int exec(const Connection& c, const QString& sql, const QVariantList& params = {});
// First column of the first row, or a null value.
QVariant scalar(const Connection& c, const QString& sql, const QVariantList& params = {});

} // namespace vako::dao::detail
