/*
 * Wraps one SQLite prepared statement from preparation to release: the constructor prepares the
 * text or takes a handle from the connection's cache, bind fills its "?" values, step advances and
 * turns engine errors into thrown failures, and the destructor hands the handle back to the cache
 * or finalizes it. exec and scalar build on these for statements run once.
 */
#include "platform/db/Statement.h"

#include "platform/db/EngineError.h"
#include "platform/db/ValueCodec.h"

namespace vako::dao::detail {

Statement::Statement(const Connection& c, const QString& sql, bool reuse) : m_conn(c), m_sql(sql), m_reuse(reuse)
{
    sqlite3* db = c.db();
    m_db = db;
    if (reuse && (m_st = c.statements.take(sql)) != nullptr)
        return;
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), utf8.size(), &m_st, &tail);
    if (rc != SQLITE_OK)
        failSqlite(db, rc, c.options().readOnly, sql);
    if (!m_st)
        fail(ErrSqlSyntax, sql);
    // Only blanks and ";" may follow the first statement, so "SELECT 1; SELECT 2" fails; the
    // handle is finalized first because no destructor runs when a constructor throws.
    if (tail && *tail) {
        for (const char* p = tail; *p; ++p) {
            if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != ';') {
                sqlite3_finalize(m_st);
                m_st = nullptr;
                fail(ErrTextAfterStatement);
            }
        }
    }
}

Statement::~Statement()
{
    if (!m_st)
        return;
    // A handle goes back to the cache only while the connection is open and still holds the engine
    // handle it was prepared on; otherwise it is finalized.
    if (m_reuse && m_conn.isOpen() && m_conn.db() == m_db)
        m_conn.statements.give(m_sql, m_st);
    else
        sqlite3_finalize(m_st);
}

void Statement::reset()
{
    sqlite3_reset(m_st);
}

Statement& Statement::bind(const QVariantList& params)
{
    const int expected = sqlite3_bind_parameter_count(m_st);
    if (params.size() < expected)
        fail(ErrTooFewParameters, QStringLiteral("%1 attendu.").arg(expected - params.size()));
    if (params.size() > expected)
        fail(ErrInvalidArgument, QStringLiteral("%1 valeur(s) pour %2 paramètre(s)").arg(params.size()).arg(expected));
    // SQLite numbers parameters from 1.
    for (int i = 0; i < expected; ++i)
        bindValue(m_st, i + 1, params.at(i));
    return *this;
}

bool Statement::step()
{
    // A statement that can write requires a live transaction of the connection before it runs.
    if (!sqlite3_stmt_readonly(m_st))
        m_conn.requireLiveTransaction();
    const int rc = sqlite3_step(m_st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3* db = m_conn.db();
    // The error of the step is known only once the statement is reset.
    const int code = sqlite3_reset(m_st);
    failSqlite(db, code != SQLITE_OK ? sqlite3_extended_errcode(db) : rc, m_conn.options().readOnly, m_sql);
}

int exec(const Connection& c, const QString& sql, const QVariantList& params, bool reuse)
{
    c.parkReaders();
    Statement st(c, sql, reuse);
    st.bind(params);
    while (st.step()) {
    }
    return sqlite3_changes(c.db());
}

QVariant scalar(const Connection& c, const QString& sql, const QVariantList& params, bool reuse)
{
    Statement st(c, sql, reuse);
    st.bind(params);
    if (!st.step())
        return QVariant();
    return readColumn(st.get(), 0, ColumnType{});
}

} // namespace vako::dao::detail
