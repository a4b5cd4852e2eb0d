#pragma once
// Translation of the SQL dialect the program was written in into SQLite:
//   "DELETE * FROM t" / "DELETE t.* FROM t"   -> "DELETE FROM t"
//   a & b                       -> ifnull((a), '') || ifnull((b), '')  (text concatenation,
//                                  Null as an empty text, operands as whole expressions)
//   True / False / Yes / No                   -> -1 / 0
//   #mm/dd/yyyy# (and #yyyy-mm-dd#, times)    -> '2024-01-05 00:00:00' (stored date form)
//   "text" (a string in that dialect)         -> 'text'
//   SELECT TOP n ...                          -> ... LIMIT n
//   DISTINCTROW                               -> DISTINCT
//   a trailing ";" is dropped; text after it is refused (3142).
// A string or "?" compared with "=", "<>", "<", ... is given COLLATE VAKO, so
// that an expression (not only a column) compares without regard to case.
// Nothing inside a quoted string or a [bracketed name] is translated.
// Brackets, val(), abs(), "Where 1" and nested INNER JOIN in parentheses are
// understood by SQLite as they stand.

#include "platform/db/FieldType.h"

#include <QList>
#include <QString>
#include <functional>

namespace vako::dao::detail {

struct SqlToken {
    enum Kind { Space, Word, Number, String, Ident, Param, Op, DateLiteral, Other };
    Kind kind;
    QString text;
};

// Splits a statement; throws ErrSqlSyntax on an unterminated string, name or date.
QList<SqlToken> tokenize(const QString& sql);

enum class StatementKind { Select, Write, Definition, Other };

struct TranslatedSql {
    QString sql;
    StatementKind kind = StatementKind::Other;
};

// Gives the stored spelling of a table or field name written with another
// case ("" when unknown). SQLite itself ignores the case of ASCII letters
// only; names holding other letters ("ANNÉES") are given their stored form.
using NameResolver = std::function<QString(const QString&)>;

TranslatedSql translateStatement(const QString& sql, const NameResolver& names = {});
// A search criterion (a WHERE condition). With `stripQualifiers`, "t.f"
// becomes "f" (criteria over a set's own columns).
QString translateCriteria(const QString& criteria, bool stripQualifiers = false, const NameResolver& names = {});

// The parts of a translated SELECT that tell whether its set can be edited.
struct SelectShape {
    bool updatable = false;  // one table, plain columns, no grouping
    QString table;           // base table name, unquoted
    QString qualifier;       // how the statement names it (alias or name, as written)
    QString selectList;
    QString fromClause;
    QString rest;            // WHERE / ORDER BY ... as written
};
SelectShape analyzeSelect(const QString& translatedSql);

// Structure statements of the dialect, carried out by the structure
// operations (so that declared types, checks and properties stay right).
struct DdlCommand {
    enum Kind { None, CreateTable, DropTable, AddColumn, AlterColumn, DropColumn };
    Kind kind = None;
    QString table;
    QString field;
    QList<FieldDef> fields; // CreateTable: all; AddColumn/AlterColumn: one
};
DdlCommand parseDdl(const QString& sql);

// Quotes a name for SQLite ("name").
QString quoteName(const QString& name);
// A [bracketed], `quoted` or "quoted" name without its quotes.
QString unquoteName(const QString& name);

} // namespace vako::dao::detail
