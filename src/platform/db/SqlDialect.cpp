/*
 * Translates SQL written in the program's dialect into SQLite text, and reads the shape of SELECT
 * and table-definition statements. tokenize splits the text into typed tokens whose texts, joined
 * in order, give back the statement. translateStatement and translateCriteria then drop the
 * terminator, map names to their stored spelling and rewrite tokens in place before joining them
 * again. Most rewrites clear a token's text rather than erase it, so indices taken during a pass
 * stay valid; significant() later skips those emptied tokens. analyzeSelect finds the clauses of a
 * SELECT and whether it reads a single table plainly, and parseDdl turns CREATE, ALTER and DROP
 * TABLE into a DdlCommand.
 */
#include "platform/db/SqlDialect.h"

#include "platform/db/EngineError.h"
#include "platform/db/ValueCodec.h"

#include <QDateTime>
#include <QSet>

namespace vako::dao::detail {

namespace {

bool isWordStart(QChar c)
{
    // Any code unit from 0x80 up starts a word, so non-ASCII names tokenize as words; digits
    // cannot start one, so "1abc" becomes the Number "1" followed by the Word "abc".
    return c.isLetter() || c == QLatin1Char('_') || c.unicode() >= 0x80;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() >= 0x80;
}

bool isWord(const SqlToken& t, const char* w)
{
    // Only Word tokens match, without regard to case, so a bracketed [Select] is never taken for a
    // keyword.
    return t.kind == SqlToken::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

bool isOp(const SqlToken& t, const char* op)
{
    return t.kind == SqlToken::Op && t.text == QLatin1String(op);
}

bool isComparison(const SqlToken& t)
{
    // Both spellings of equality and inequality are listed because tokenize emits "==", "<>" and
    // "!=" as single Op tokens.
    static const QSet<QString> ops = {QStringLiteral("="), QStringLiteral("=="), QStringLiteral("<>"),
                                      QStringLiteral("!="), QStringLiteral("<"), QStringLiteral(">"),
                                      QStringLiteral("<="), QStringLiteral(">=")};
    return t.kind == SqlToken::Op && ops.contains(t.text);
}

QString dateLiteral(const QString& body)
{
    // Tried in order by parseDateWithFormats. Month comes before day in the slash and dash forms,
    // so "3/4/2021" reads as March 4.
    static const QStringList formats = {
        QStringLiteral("M/d/yyyy H:mm:ss"), QStringLiteral("M/d/yyyy H:mm"), QStringLiteral("M/d/yyyy h:mm:ss AP"),
        QStringLiteral("M/d/yyyy h:mm AP"), QStringLiteral("M/d/yyyy"), QStringLiteral("M/d/yy"),
        QStringLiteral("yyyy-M-d H:mm:ss"), QStringLiteral("yyyy-M-d H:mm"), QStringLiteral("yyyy-M-d"),
        QStringLiteral("yyyy/M/d"), QStringLiteral("M-d-yyyy"),
    };
    // simplified() collapses runs of blanks, so "#3/4/2021  10:00#" still matches "M/d/yyyy H:mm".
    const QString t = body.simplified();
    const QDateTime dt = parseDateWithFormats(t, formats, QLatin1String("M/d/yy"));
    if (dt.isValid())
        return QLatin1Char('\'') + storedDate(dt) + QLatin1Char('\'');
    // A literal that holds only a time, such as "#10:30#", is placed on 1899-12-30 and stored like
    // a full date.
    for (const char* f : {"H:mm:ss", "H:mm", "h:mm:ss AP", "h:mm AP"}) {
        const QTime tm = QTime::fromString(t, QLatin1String(f));
        if (tm.isValid())
            return QLatin1Char('\'') + storedDate(QDateTime(QDate(1899, 12, 30), tm)) + QLatin1Char('\'');
    }
    // The message carries the literal with its '#' signs, as it was written.
    fail(ErrSqlSyntax, QLatin1Char('#') + body + QLatin1Char('#'));
}

// Index of the next token that is not blank, or -1.
int nextSignificant(const QList<SqlToken>& t, int i)
{
    // Called with i = -1, it gives the first non-blank token; rewriteDeleteStar and rewriteTop use
    // it that way.
    for (int k = i + 1; k < t.size(); ++k)
        if (t[k].kind != SqlToken::Space)
            return k;
    return -1;
}

int prevSignificant(const QList<SqlToken>& t, int i)
{
    for (int k = i - 1; k >= 0; --k)
        if (t[k].kind != SqlToken::Space)
            return k;
    return -1;
}

QString joinTokens(const QList<SqlToken>& tokens, int from = 0, int to = -1)
{
    // Half-open range [from, to); a negative `to` means up to the end.
    if (to < 0)
        to = tokens.size();
    QString s;
    for (int i = from; i < to; ++i)
        s += tokens[i].text;
    return s;
}

bool hasNonAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return true;
    return false;
}

// Only names holding non-ASCII characters are looked up, because SQLite already matches ASCII
// names without regard to case. A name whose stored spelling differs is replaced by that spelling
// in brackets and becomes an Ident.
void resolveNames(QList<SqlToken>& t, const NameResolver& names)
{
    if (!names)
        return;
    for (SqlToken& tok : t) {
        if ((tok.kind != SqlToken::Word && tok.kind != SqlToken::Ident) || !hasNonAscii(tok.text))
            continue;
        const QString written = unquoteName(tok.text);
        const QString stored = names(written);
        // An empty answer means the resolver knows no such name; the token is then left as
        // written.
        if (!stored.isEmpty() && stored != written) {
            tok.kind = SqlToken::Ident;
            tok.text = QLatin1Char('[') + stored + QLatin1Char(']');
        }
    }
}

// Tokens that end an operand of "&": comparisons, commas and keywords.
bool endsOperand(const SqlToken& t)
{
    static const QSet<QString> words = {
        QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("WHERE"),
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("ON"), QStringLiteral("ORDER"),
        QStringLiteral("GROUP"), QStringLiteral("BY"), QStringLiteral("HAVING"), QStringLiteral("AS"),
        QStringLiteral("LIKE"), QStringLiteral("BETWEEN"), QStringLiteral("IN"), QStringLiteral("IS"),
        QStringLiteral("THEN"), QStringLiteral("ELSE"), QStringLiteral("WHEN"), QStringLiteral("END"),
        QStringLiteral("CASE"), QStringLiteral("SET"), QStringLiteral("VALUES"), QStringLiteral("LIMIT"),
        QStringLiteral("ESCAPE"), QStringLiteral("COLLATE"), QStringLiteral("ASC"), QStringLiteral("DESC"),
        QStringLiteral("INTO"), QStringLiteral("JOIN"), QStringLiteral("INNER"), QStringLiteral("LEFT"),
        QStringLiteral("UNION"), QStringLiteral("DISTINCT")};
    // Among operators, only comparisons, "," and ";" end an operand, so "+" or "*" stay inside it.
    if (t.kind == SqlToken::Op)
        return isComparison(t) || t.text == QLatin1String(",") || t.text == QLatin1String(";");
    return t.kind == SqlToken::Word && words.contains(t.text.toUpper());
}

// "a & b" is text concatenation where Null counts as an empty text and
// whose operands are whole arithmetic expressions ("1 + 2 & 'x'" is "3x"):
// each operand becomes ifnull((operand), '') joined by "||".
void rewriteConcatenation(QList<SqlToken>& t)
{
    // Trace for "a + 1 & b & 'x' = c": the backward scan runs to the start, the forward scan
    // collects both "&" and stops at "=". The result is "ifnull((a + 1), '') || ifnull((b), '') ||
    // ifnull(('x'), '') = c".
    for (int i = 0; i < t.size(); ++i) {
        if (!isOp(t[i], "&"))
            continue;
        int start = i - 1;
        // Walking backwards, ")" opens a nesting level; a "(" with no matching ")" means the chain
        // sits inside parentheses and starts just after it.
        for (int depth = 0; start >= 0; --start) {
            if (isOp(t[start], ")"))
                ++depth;
            else if (isOp(t[start], "(")) {
                if (depth == 0)
                    break;
                --depth;
            } else if (depth == 0 && endsOperand(t[start]))
                break;
        }
        // start moves one past the token that stopped the scan, or to 0, and then past blanks.
        ++start;
        while (start < i && t[start].kind == SqlToken::Space)
            ++start;
        int end = i + 1;
        QList<int> amps = {i};
        // An unmatched ")" or an operand-ending token closes the chain; every further "&" at depth
        // 0 is recorded, so a whole chain is rewritten at once.
        for (int depth = 0; end < t.size(); ++end) {
            if (isOp(t[end], "("))
                ++depth;
            else if (isOp(t[end], ")")) {
                if (depth == 0)
                    break;
                --depth;
            } else if (depth == 0 && endsOperand(t[end]))
                break;
            else if (depth == 0 && isOp(t[end], "&"))
                amps << end;
        }
        QStringList pieces;
        int from = start;
        // end is added as the last boundary, so the final piece runs up to the token that ended
        // the chain.
        amps << end;
        for (int a : amps) {
            const QString piece = joinTokens(t, from, a).trimmed();
            // An empty piece, as in "& b" or "a & & b", fails with the whole statement as its
            // message.
            if (piece.isEmpty())
                fail(ErrSqlSyntax, joinTokens(t));
            pieces << QStringLiteral("ifnull((%1), '')").arg(piece);
            from = a + 1;
        }
        // Keep the blank that ended the chain, if any.
        QString tail;
        // The trimmed last piece lost the blank before the ending token. It is put back so "a & b
        // WHERE" does not produce "...'')WHERE".
        if (end - 1 > i && t[end - 1].kind == SqlToken::Space)
            tail = t[end - 1].text;
        // The chain becomes one Other token holding no "&" token, so the loop moves on past it
        // after resetting i.
        const SqlToken joined{SqlToken::Other, pieces.join(QStringLiteral(" || ")) + tail};
        t.erase(t.begin() + start, t.begin() + end);
        t.insert(start, joined);
        i = start;
    }
}

// Applies the dialect's token rewrites shared by statements and criteria.
void rewriteTokens(QList<SqlToken>& t, bool collateLiterals, bool stripQualifiers)
{
    for (int i = 0; i < t.size(); ++i) {
        SqlToken& tok = t[i];
        switch (tok.kind) {
        case SqlToken::DateLiteral:
            // mid() strips the two '#' signs before the date is parsed.
            tok.text = dateLiteral(tok.text.mid(1, tok.text.size() - 2));
            tok.kind = SqlToken::String;
            break;
        case SqlToken::Word: {
            const int p = prevSignificant(t, i);
            const int n = nextSignificant(t, i);
            const bool qualified = p >= 0 && isOp(t[p], ".");
            const bool call = n >= 0 && (isOp(t[n], "(") || isOp(t[n], "."));
            // True, Yes, False, No and DISTINCTROW are rewritten only when they stand alone: not
            // after "." or AS, and not before "(" or ".". Qualified names, function calls and
            // aliases with those spellings are kept.
            if (!qualified && !call && !(p >= 0 && isWord(t[p], "AS"))) {
                if (isWord(tok, "True") || isWord(tok, "Yes")) {
                    // True and Yes become -1; False and No become 0.
                    tok = {SqlToken::Number, QStringLiteral("-1")};
                } else if (isWord(tok, "False") || isWord(tok, "No")) {
                    tok = {SqlToken::Number, QStringLiteral("0")};
                } else if (isWord(tok, "DISTINCTROW")) {
                    tok.text = QStringLiteral("DISTINCT");
                }
            }
            // With stripQualifiers, "t.Field" becomes "Field": the qualifier, any blanks and the
            // dot are cleared but left in the list. Only a qualifier followed by a name is
            // cleared, so "t.*" stays.
            if (stripQualifiers && n >= 0 && isOp(t[n], ".")) {
                const int after = nextSignificant(t, n);
                if (after >= 0 && (t[after].kind == SqlToken::Word || t[after].kind == SqlToken::Ident)) {
                    for (int k = i; k <= n; ++k)
                        t[k].text.clear();
                }
            }
            break;
        }
        case SqlToken::Ident:
            if (stripQualifiers) {
                const int n = nextSignificant(t, i);
                if (n >= 0 && isOp(t[n], ".")) {
                    for (int k = i; k <= n; ++k)
                        t[k].text.clear();
                }
            }
            break;
        default:
            break;
        }
    }
    // A string or parameter that directly follows a comparison gets the VAKO collation unless a
    // COLLATE follows it already. For example, "Name = 'abc'" becomes "Name = 'abc' COLLATE VAKO";
    // a literal on the left of the comparison is not changed.
    if (collateLiterals) {
        for (int i = 0; i < t.size(); ++i) {
            if (t[i].kind != SqlToken::String && t[i].kind != SqlToken::Param)
                continue;
            const int p = prevSignificant(t, i);
            const int n = nextSignificant(t, i);
            if (p >= 0 && isComparison(t[p]) && !(n >= 0 && isWord(t[n], "COLLATE")))
                t[i].text += QStringLiteral(" COLLATE VAKO");
        }
    }
    // Concatenation is rewritten last, so its pieces carry the already converted dates, booleans
    // and collations.
    rewriteConcatenation(t);
}

// The first token that is not blank and not "(" decides, so "(SELECT ...)" is a Select; WITH is
// counted as a Select.
StatementKind kindOf(const QList<SqlToken>& t)
{
    for (const SqlToken& tok : t) {
        if (tok.kind == SqlToken::Space || isOp(tok, "("))
            continue;
        if (isWord(tok, "SELECT") || isWord(tok, "WITH"))
            return StatementKind::Select;
        if (isWord(tok, "INSERT") || isWord(tok, "UPDATE") || isWord(tok, "DELETE") || isWord(tok, "REPLACE"))
            return StatementKind::Write;
        if (isWord(tok, "CREATE") || isWord(tok, "DROP") || isWord(tok, "ALTER"))
            return StatementKind::Definition;
        return StatementKind::Other;
    }
    return StatementKind::Other;
}

// Drops the trailing ";" and refuses a second statement.
void dropTerminator(QList<SqlToken>& t)
{
    // The first ";" ends the statement. Only blanks and further ";" may follow it, so "x;;" passes
    // while "x; y" fails. Comments became blanks in tokenize, so a trailing comment also passes.
    for (int i = 0; i < t.size(); ++i) {
        if (!isOp(t[i], ";"))
            continue;
        for (int k = i + 1; k < t.size(); ++k)
            if (t[k].kind != SqlToken::Space && !isOp(t[k], ";"))
                fail(ErrTextAfterStatement);
        t.erase(t.begin() + i, t.end());
        break;
    }
    // Trailing blanks are removed so that rewriteTop appends LIMIT right after the last real
    // token.
    while (!t.isEmpty() && t.last().kind == SqlToken::Space)
        t.removeLast();
}

// "DELETE * FROM t" and "DELETE t.* FROM t" both become "DELETE FROM t". Everything between DELETE
// and the first FROM is cleared, blanks included, which is why a blank is added to DELETE. Without
// FROM, the statement is left alone.
void rewriteDeleteStar(QList<SqlToken>& t)
{
    // DELETE * FROM t  /  DELETE t.* FROM t
    int d = nextSignificant(t, -1);
    if (d < 0 || !isWord(t[d], "DELETE"))
        return;
    const int from = [&] {
        for (int k = d + 1; k < t.size(); ++k)
            if (isWord(t[k], "FROM"))
                return k;
        return -1;
    }();
    if (from < 0)
        return;
    for (int k = d + 1; k < from; ++k)
        t[k].text.clear();
    t[d].text += QLatin1Char(' ');
}

// "SELECT TOP 5 a FROM t ORDER BY a" becomes "SELECT a FROM t ORDER BY a LIMIT 5". A TOP that is
// not followed by a Number is left as written.
void rewriteTop(QList<SqlToken>& t)
{
    const int s = nextSignificant(t, -1);
    if (s < 0 || !isWord(t[s], "SELECT"))
        return;
    int k = nextSignificant(t, s);
    if (k >= 0 && (isWord(t[k], "DISTINCT") || isWord(t[k], "ALL")))
        k = nextSignificant(t, k);
    if (k < 0 || !isWord(t[k], "TOP"))
        return;
    const int n = nextSignificant(t, k);
    if (n < 0 || t[n].kind != SqlToken::Number)
        return;
    const QString count = t[n].text;
    // Clears TOP, the blank and the count, plus one token after the count, normally the blank
    // before the select list.
    for (int i = k; i <= n + 1 && i < t.size(); ++i)
        t[i].text.clear();
    t.append({SqlToken::Space, QStringLiteral(" ")});
    t.append({SqlToken::Word, QStringLiteral("LIMIT")});
    t.append({SqlToken::Space, QStringLiteral(" ")});
    t.append({SqlToken::Number, count});
}

// Drops blanks and tokens that rewrites emptied, so positions in the result follow the statement's
// grammar.
QList<SqlToken> significant(const QList<SqlToken>& t)
{
    QList<SqlToken> out;
    for (const SqlToken& tok : t)
        if (tok.kind != SqlToken::Space && !tok.text.isEmpty())
            out.append(tok);
    return out;
}

bool isName(const SqlToken& t)
{
    return t.kind == SqlToken::Word || t.kind == SqlToken::Ident;
}

// A field definition "name type[(n)] [other words]" from significant tokens.
FieldDef fieldFrom(const QList<SqlToken>& t, int& i, const QString& sql)
{
    // On return, i points at the "," or the unmatched ")" that ends this definition, or at the
    // end, so the caller can check what follows.
    if (i >= t.size() || !isName(t[i]))
        fail(ErrSqlSyntax, sql);
    FieldDef f;
    f.name = unquoteName(t[i++].text);
    if (i >= t.size() || t[i].kind != SqlToken::Word)
        fail(ErrSqlSyntax, sql);
    QString type = t[i++].text;
    if (i < t.size() && isOp(t[i], "(")) {
        QString size;
        ++i;
        // Blanks are already gone, so "TEXT ( 20 )" is rebuilt as "TEXT(20)" and "DECIMAL(10,2)"
        // as "DECIMAL(10,2)" for parseDeclaredType.
        while (i < t.size() && !isOp(t[i], ")"))
            size += t[i++].text;
        if (i >= t.size())
            fail(ErrSqlSyntax, sql);
        ++i;
        type += QLatin1Char('(') + size + QLatin1Char(')');
    }
    const ColumnType ct = parseDeclaredType(type);
    // A zero type from parseDeclaredType means the type was not understood, and the statement
    // fails.
    if (ct.type == 0)
        fail(ErrSqlSyntax, sql);
    f.type = ct.type;
    // Only text fields keep a size; every other type stores 0.
    f.size = ct.type == dbText ? ct.size : 0;
    f.counter = ct.counter;
    // Constraints after the type (NOT NULL, PRIMARY KEY...) are not kept.
    int depth = 0;
    while (i < t.size()) {
        if (isOp(t[i], "("))
            ++depth;
        else if (isOp(t[i], ")")) {
            if (depth == 0)
                break;
            --depth;
        } else if (isOp(t[i], ",") && depth == 0)
            break;
        ++i;
    }
    return f;
}

} // namespace

// Each character lands in one token; joining the tokens gives back the statement, except that each
// comment becomes one blank and every string is requoted with single quotes.
QList<SqlToken> tokenize(const QString& sql)
{
    QList<SqlToken> out;
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        const int start = i;
        if (c.isSpace()) {
            while (i < n && sql.at(i).isSpace())
                ++i;
            out.append({SqlToken::Space, sql.mid(start, i - start)});
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            out.append({SqlToken::Space, QStringLiteral(" ")});
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            out.append({SqlToken::Space, QStringLiteral(" ")});
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Both quote characters delimit strings in the program's dialect.
            QString body;
            ++i;
            bool closed = false;
            while (i < n) {
                if (sql.at(i) == c) {
                    // A doubled quote character inside the string stands for one such character in
                    // the body.
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        body += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                body += sql.at(i++);
            }
            if (!closed)
                fail(ErrSqlSyntax, sql);
            // The output always uses single quotes, so single quotes in the body are doubled.
            // Example: "It's" written in double quotes becomes 'It''s'.
            body.replace(QLatin1Char('\''), QStringLiteral("''"));
            out.append({SqlToken::String, QLatin1Char('\'') + body + QLatin1Char('\'')});
        } else if (c == QLatin1Char('[') || c == QLatin1Char('`')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('`');
            // A bracketed or backtick name ends at the first closing character, with no escape.
            // The token keeps its delimiters; unquoteName removes them.
            const int end = sql.indexOf(close, i + 1);
            if (end < 0)
                fail(ErrSqlSyntax, sql);
            i = end + 1;
            out.append({SqlToken::Ident, sql.mid(start, i - start)});
        } else if (c == QLatin1Char('#')) {
            // The #...# text is kept whole here; rewriteTokens converts it into a stored date
            // string.
            const int end = sql.indexOf(QLatin1Char('#'), i + 1);
            if (end < 0)
                fail(ErrSqlSyntax, sql);
            i = end + 1;
            out.append({SqlToken::DateLiteral, sql.mid(start, i - start)});
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql.at(i + 1).isDigit())) {
            // Digits and dots are taken greedily, so "1.2.3" is one Number. An exponent is taken
            // only if a digit follows, so "2e" gives the Number "2" and the Word "e".
            while (i < n && (sql.at(i).isDigit() || sql.at(i) == QLatin1Char('.')))
                ++i;
            if (i < n && (sql.at(i) == QLatin1Char('e') || sql.at(i) == QLatin1Char('E'))) {
                int k = i + 1;
                if (k < n && (sql.at(k) == QLatin1Char('+') || sql.at(k) == QLatin1Char('-')))
                    ++k;
                if (k < n && sql.at(k).isDigit()) {
                    i = k;
                    while (i < n && sql.at(i).isDigit())
                        ++i;
                }
            }
            out.append({SqlToken::Number, sql.mid(start, i - start)});
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            out.append({SqlToken::Word, sql.mid(start, i - start)});
        } else if (c == QLatin1Char('?') || c == QLatin1Char(':') || c == QLatin1Char('@')
                   || (c == QLatin1Char('$') && i + 1 < n && isWordStart(sql.at(i + 1)))) {
            ++i;
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            out.append({SqlToken::Param, sql.mid(start, i - start)});
        } else {
            // Two-character operators are tried first; any other character, "&" included, becomes
            // a one-character Op.
            static const QStringList two = {QStringLiteral("||"), QStringLiteral("<>"), QStringLiteral("<="),
                                            QStringLiteral(">="), QStringLiteral("!="), QStringLiteral("=="),
                                            QStringLiteral("<<"), QStringLiteral(">>")};
            const QString pair = sql.mid(i, 2);
            if (two.contains(pair)) {
                i += 2;
                out.append({SqlToken::Op, pair});
            } else {
                ++i;
                out.append({SqlToken::Op, QString(c)});
            }
        }
    }
    return out;
}

TranslatedSql translateStatement(const QString& sql, const NameResolver& names)
{
    QList<SqlToken> t = tokenize(sql);
    // The terminator is dropped before anything else, so kindOf and rewriteTop see only the one
    // statement. Names are resolved before the rewrites, so a resolved name becomes an Ident and
    // is never taken for True or Yes.
    dropTerminator(t);
    resolveNames(t, names);
    TranslatedSql out;
    out.kind = kindOf(t);
    rewriteDeleteStar(t);
    rewriteTop(t);
    // Only SELECT and data-changing statements get collations on their literals; qualifiers are
    // always kept.
    rewriteTokens(t, out.kind == StatementKind::Select || out.kind == StatementKind::Write, false);
    out.sql = joinTokens(t);
    return out;
}

QString translateCriteria(const QString& criteria, bool stripQualifiers, const NameResolver& names)
{
    // Criteria always get collations, and qualifiers are cleared when the caller asks; the trimmed
    // result must not be empty.
    QList<SqlToken> t = tokenize(criteria);
    dropTerminator(t);
    resolveNames(t, names);
    rewriteTokens(t, true, stripQualifiers);
    const QString s = joinTokens(t).trimmed();
    if (s.isEmpty())
        fail(ErrInvalidArgument, QStringLiteral("critère vide"));
    return s;
}

// One pass over the tokens, following parenthesis depth. A default SelectShape is returned when
// the first word at depth 0 is not SELECT, or when there is no FROM.
SelectShape analyzeSelect(const QString& sql)
{
    const QList<SqlToken> t = tokenize(sql);
    SelectShape shape;
    int selectAt = -1, fromAt = -1, restAt = -1;
    int depth = 0;
    bool grouped = false, distinct = false, aggregate = false;
    static const QSet<QString> aggregates = {QStringLiteral("count"), QStringLiteral("sum"), QStringLiteral("avg"),
                                             QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("total"),
                                             QStringLiteral("group_concat"), QStringLiteral("first"),
                                             QStringLiteral("last"), QStringLiteral("stdev"),
                                             QStringLiteral("stdevp"), QStringLiteral("var"), QStringLiteral("varp")};
    for (int i = 0; i < t.size(); ++i) {
        const SqlToken& tok = t[i];
        if (isOp(tok, "(")) {
            ++depth;
            continue;
        }
        if (isOp(tok, ")")) {
            --depth;
            continue;
        }
        if (tok.kind != SqlToken::Word)
            continue;
        // Aggregate calls are looked for between SELECT and FROM at any depth, so "SELECT
        // (count(*)) FROM t" counts as an aggregate. A word counts as a call when it is followed
        // by "(".
        if (selectAt >= 0 && fromAt < 0) {
            const int n = nextSignificant(t, i);
            if (n >= 0 && isOp(t[n], "(") && aggregates.contains(tok.text.toLower()))
                aggregate = true;
        }
        // Clause keywords count only at depth 0, so the FROM and WHERE of a subquery are ignored.
        if (depth != 0)
            continue;
        if (selectAt < 0) {
            if (isWord(tok, "SELECT"))
                selectAt = i;
            else
                return shape;
            const int n = nextSignificant(t, i);
            if (n >= 0 && isWord(t[n], "DISTINCT"))
                distinct = true;
        } else if (fromAt < 0 && isWord(tok, "FROM")) {
            fromAt = i;
        } else if (fromAt >= 0 && restAt < 0
                   && (isWord(tok, "WHERE") || isWord(tok, "GROUP") || isWord(tok, "ORDER") || isWord(tok, "HAVING")
                       || isWord(tok, "LIMIT") || isWord(tok, "UNION") || isWord(tok, "EXCEPT")
                       || isWord(tok, "INTERSECT"))) {
            restAt = i;
        }
        if (fromAt >= 0 && (isWord(tok, "GROUP") || isWord(tok, "HAVING") || isWord(tok, "UNION")
                            || isWord(tok, "EXCEPT") || isWord(tok, "INTERSECT")))
            grouped = true;
    }
    if (selectAt < 0 || fromAt < 0)
        return shape;
    if (restAt < 0)
        restAt = t.size();
    // The select list and FROM clause leave out their keywords and are trimmed; rest keeps its
    // keyword and its blanks.
    shape.selectList = joinTokens(t, selectAt + 1, fromAt).trimmed();
    shape.fromClause = joinTokens(t, fromAt + 1, restAt).trimmed();
    shape.rest = joinTokens(t, restAt);
    // A single table is "t", "t x" or "t AS x". The qualifier is the alias when there is one, kept
    // as written; the table name is unquoted. For "FROM [My T] AS m", the table is "My T" and the
    // qualifier is "m".
    const QList<SqlToken> from = significant(t.mid(fromAt + 1, restAt - fromAt - 1));
    bool single = false;
    if (from.size() == 1 && isName(from[0])) {
        single = true;
        shape.qualifier = from[0].text;
    } else if (from.size() == 2 && isName(from[0]) && isName(from[1]) && !isWord(from[1], "AS")) {
        single = true;
        shape.qualifier = from[1].text;
    } else if (from.size() == 3 && isName(from[0]) && isWord(from[1], "AS") && isName(from[2])) {
        single = true;
        shape.qualifier = from[2].text;
    }
    if (single)
        shape.table = unquoteName(from[0].text);
    // Updatable only for a single table with no grouping, HAVING, set operation, DISTINCT or
    // aggregate call.
    shape.updatable = single && !grouped && !distinct && !aggregate;
    return shape;
}

// Recognizes ALTER TABLE, DROP TABLE and CREATE TABLE. Any other statement, or a form with
// constraints, gets back a DdlCommand whose kind was never set.
DdlCommand parseDdl(const QString& sql)
{
    QList<SqlToken> all = tokenize(sql);
    dropTerminator(all);
    const QList<SqlToken> t = significant(all);
    DdlCommand cmd;
    if (t.size() < 3)
        return cmd;
    if (isWord(t[0], "ALTER") && isWord(t[1], "TABLE") && t.size() >= 5 && isName(t[2])) {
        cmd.table = unquoteName(t[2].text);
        // For ALTER TABLE, t[3] is the action; an optional COLUMN follows it at index 4.
        int i = 4;
        if (isWord(t[3], "ALTER") || isWord(t[3], "ADD")) {
            const bool add = isWord(t[3], "ADD");
            if (i < t.size() && isWord(t[i], "COLUMN"))
                ++i;
            // An ADD CONSTRAINT returns with the table set but the kind untouched.
            if (add && i < t.size() && isWord(t[i], "CONSTRAINT"))
                return cmd; // constraints are not supported: left to SQLite
            // Only one definition is read; tokens after it are not checked.
            cmd.fields.append(fieldFrom(t, i, sql));
            cmd.field = cmd.fields.first().name;
            cmd.kind = add ? DdlCommand::AddColumn : DdlCommand::AlterColumn;
        } else if (isWord(t[3], "DROP")) {
            if (i < t.size() && isWord(t[i], "COLUMN"))
                ++i;
            if (i >= t.size() || !isName(t[i]))
                fail(ErrSqlSyntax, sql);
            cmd.field = unquoteName(t[i].text);
            cmd.kind = DdlCommand::DropColumn;
        }
        return cmd;
    }
    // Only exactly three tokens are accepted, so a longer DROP TABLE form is left untouched.
    if (isWord(t[0], "DROP") && isWord(t[1], "TABLE") && isName(t[2]) && t.size() == 3) {
        cmd.kind = DdlCommand::DropTable;
        cmd.table = unquoteName(t[2].text);
        return cmd;
    }
    // "CREATE TABLE t (a TEXT(20), b INTEGER)": each definition must be followed by "," or by a
    // final ")" that is the last token. Anything after that ")" fails.
    if (isWord(t[0], "CREATE") && isWord(t[1], "TABLE") && t.size() > 4 && isName(t[2]) && isOp(t[3], "(")) {
        cmd.table = unquoteName(t[2].text);
        int i = 4;
        while (i < t.size()) {
            // A table constraint anywhere in the list drops the whole command, including the
            // fields read so far.
            if (isWord(t[i], "CONSTRAINT") || isWord(t[i], "PRIMARY") || isWord(t[i], "UNIQUE")
                || isWord(t[i], "FOREIGN") || isWord(t[i], "CHECK"))
                return DdlCommand{}; // table constraints: left to SQLite
            cmd.fields.append(fieldFrom(t, i, sql));
            if (i < t.size() && isOp(t[i], ",")) {
                ++i;
                continue;
            }
            if (i < t.size() && isOp(t[i], ")") && i == t.size() - 1) {
                cmd.kind = DdlCommand::CreateTable;
                return cmd;
            }
            fail(ErrSqlSyntax, sql);
        }
        // The field list ran out before its closing ")".
        fail(ErrSqlSyntax, sql);
    }
    return cmd;
}

QString quoteName(const QString& name)
{
    QString n = name;
    // Embedded double quotes are doubled: a"b becomes "a""b".
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString unquoteName(const QString& name)
{
    // Reverses [..], `..` and "..." quoting; only the double-quoted form undoubles its inner
    // quotes. Shorter or unquoted names come back unchanged.
    if (name.size() >= 2) {
        const QChar a = name.front(), b = name.back();
        if ((a == QLatin1Char('[') && b == QLatin1Char(']')) || (a == QLatin1Char('`') && b == QLatin1Char('`')))
            return name.mid(1, name.size() - 2);
        if (a == QLatin1Char('"') && b == QLatin1Char('"'))
            return name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return name;
}

} // namespace vako::dao::detail
