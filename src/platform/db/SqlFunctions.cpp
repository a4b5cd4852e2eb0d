/*
 * Implements the collations and SQL functions that registerEngineFunctions installs on a SQLite
 * connection. Both collations decode their UTF-8 byte ranges and compare them through one shared
 * case-insensitive QCollator; the RTRIM one first cuts trailing spaces. Functions read arguments
 * through textArg and return text through resultText; val parses with vbVal, and like matches with
 * likeMatch, which case-folds both sides and walks them with the recursive matchFrom.
 */
#include "platform/db/SqlFunctions.h"

#include <QCollator>
#include <QLocale>
#include <cmath>
#include <cstring>

namespace vako::dao::detail {

namespace {

QCollator& collator()
{
    // The engine's general sort order (LANGID 0x0409): letters with their
    // accents grouped with the plain letter, case ignored.
    static QCollator c = [] {
        QCollator col(QLocale(QLocale::English, QLocale::UnitedStates));
        col.setCaseSensitivity(Qt::CaseInsensitive);
        col.setNumericMode(false);
        col.setIgnorePunctuation(false);
        return col;
    }();
    return c;
}

int collate(void*, int n1, const void* p1, int n2, const void* p2)
{
    // Identical byte ranges are equal without decoding either text; "abc" and "ABC" differ in
    // bytes, so they go on to compareText, which returns 0.
    if (n1 == n2 && std::memcmp(p1, p2, size_t(n1)) == 0)
        return 0;
    return compareText(QString::fromUtf8(static_cast<const char*>(p1), n1),
                       QString::fromUtf8(static_cast<const char*>(p2), n2));
}

int trimmedLength(const void* p, int n)
{
    const char* c = static_cast<const char*>(p);
    // Only 0x20 bytes are cut, not tabs; in UTF-8 such a byte is always a whole space and never
    // part of another character, so "ab  " with n = 4 gives 2.
    while (n > 0 && c[n - 1] == ' ')
        --n;
    return n;
}

int collateRtrim(void* u, int n1, const void* p1, int n2, const void* p2)
{
    return collate(u, trimmedLength(p1, n1), p1, trimmedLength(p2, n2), p2);
}

QString textArg(sqlite3_value* v)
{
    // The text pointer is fetched before the byte count so that the count measures the UTF-8 form.
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(t, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

void fnVal(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        return;
    case SQLITE_FLOAT:
        sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
        return;
    // A whole result below 9e15 in magnitude is returned as an integer, so "12" gives 12 and
    // "&H1F" gives 31; "2.5" or a larger whole number stays a double.
    default: {
        bool integral = false;
        const double d = vbVal(textArg(argv[0]), &integral);
        if (integral && std::fabs(d) < 9.0e15)
            sqlite3_result_int64(ctx, qint64(d));
        else
            sqlite3_result_double(ctx, d);
    }
    }
}

void fnUcase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, textArg(argv[0]).toUpper());
}

void fnLcase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, textArg(argv[0]).toLower());
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // Counts UTF-16 units of the decoded text, not bytes: "é" gives 1, and len(123) gives 3.
    sqlite3_result_int64(ctx, textArg(argv[0]).size());
}

void fnNz(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // A non-null first value keeps its own type; with a Null first value the second argument is
    // returned as it is, even Null, and the one-argument form gives empty text.
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL)
        return sqlite3_result_value(ctx, argv[0]);
    if (argc > 1)
        return sqlite3_result_value(ctx, argv[1]);
    sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void fnIif(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // True only when non-null and nonzero as a number: -1 picks argv[1], while Null, 0 or 'abc'
    // picks argv[2].
    const bool cond = sqlite3_value_type(argv[0]) != SQLITE_NULL && sqlite3_value_double(argv[0]) != 0.0;
    sqlite3_result_value(ctx, argv[cond ? 1 : 2]);
}

void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // like(pattern, text [, escape]) as SQLite calls it.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    QChar esc;
    if (argc == 3) {
        const QString e = textArg(argv[2]);
        // An empty or longer escape text is refused with an engine error rather than matched.
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        esc = e.at(0);
    }
    // The text (argv[1]) and the pattern (argv[0]) are swapped into likeMatch's order.
    sqlite3_result_int(ctx, likeMatch(textArg(argv[1]), textArg(argv[0]), esc) ? 1 : 0);
}

// Backtracking match of the case-folded text t from ti against the pattern p from pi; true only
// when both are used up.
bool matchFrom(const QString& t, int ti, const QString& p, int pi, QChar esc)
{
    while (pi < p.size()) {
        const QChar c = p.at(pi);
        // An escape followed by a character matches that character literally, even a wildcard; an
        // escape at the very end of the pattern is compared as an ordinary character.
        if (!esc.isNull() && c == esc && pi + 1 < p.size()) {
            if (ti >= t.size() || t.at(ti) != p.at(pi + 1))
                return false;
            ++ti;
            pi += 2;
            continue;
        }
        if (c == QLatin1Char('*') || c == QLatin1Char('%')) {
            // A run such as "*%*" acts as one wildcard; a trailing run matches any remainder,
            // otherwise each start from ti to the end, the empty remainder included, is tried.
            while (pi < p.size() && (p.at(pi) == QLatin1Char('*') || p.at(pi) == QLatin1Char('%')))
                ++pi;
            if (pi == p.size())
                return true;
            for (int k = ti; k <= t.size(); ++k)
                if (matchFrom(t, k, p, pi, esc))
                    return true;
            return false;
        }
        if (ti >= t.size())
            return false;
        if (c == QLatin1Char('?') || c == QLatin1Char('_')) {
            ++ti;
            ++pi;
            continue;
        }
        if (c == QLatin1Char('#')) {
            if (!t.at(ti).isDigit())
                return false;
            ++ti;
            ++pi;
            continue;
        }
        if (c == QLatin1Char('[')) {
            const int close = p.indexOf(QLatin1Char(']'), pi + 1);
            // A set needs at least one character between the brackets; "[]" or a "[" with no
            // closing "]" falls through and matches a literal "[".
            if (close > pi + 1) {
                int k = pi + 1;
                bool negate = false;
                if (p.at(k) == QLatin1Char('!')) {
                    negate = true;
                    ++k;
                }
                bool in = false;
                const QChar ch = t.at(ti);
                for (; k < close; ++k) {
                    // A range needs a character after "-" before "]", so in "[a-]" the "-" is
                    // literal; "[!0-9]" accepts "a" because it lies outside while negate is set.
                    if (k + 2 < close && p.at(k + 1) == QLatin1Char('-')) {
                        if (ch >= p.at(k) && ch <= p.at(k + 2))
                            in = true;
                        k += 2;
                    } else if (ch == p.at(k)) {
                        in = true;
                    }
                }
                if (in == negate)
                    return false;
                ++ti;
                pi = close + 1;
                continue;
            }
        }
        if (t.at(ti) != c)
            return false;
        ++ti;
        ++pi;
    }
    return ti == t.size();
}

} // namespace

int compareText(const QString& a, const QString& b)
{
    const int r = collator().compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool likeMatch(const QString& text, const QString& pattern, QChar escape)
{
    return matchFrom(text.toCaseFolded(), 0, pattern.toCaseFolded(), 0,
                     escape.isNull() ? escape : escape.toCaseFolded());
}

double vbVal(const QString& text, bool* integral)
{
    // Blanks are ignored wherever they stand; reading stops at the first
    // character that cannot continue the number.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            s.append(c);
    // integral starts true and is cleared only by fraction digits or an exponent, so text with no
    // number still reports true.
    if (integral)
        *integral = true;
    // "&HFF" gives 255, "&O17" gives 15, "&O9" gives 0; any other letter after "&" yields 0 below,
    // since "&" is neither sign nor digit.
    if (s.size() >= 2 && s.at(0) == QLatin1Char('&')) {
        const QChar k = s.at(1).toUpper();
        const int base = k == QLatin1Char('H') ? 16 : (k == QLatin1Char('O') ? 8 : 0);
        if (base) {
            int i = 2;
            qint64 v = 0;
            while (i < s.size()) {
                const QChar ch = s.at(i).toUpper();
                int d = -1;
                if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                    d = ch.unicode() - '0';
                else if (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'))
                    d = ch.unicode() - 'A' + 10;
                if (d < 0 || d >= base)
                    break;
                v = v * base + d;
                ++i;
            }
            return double(v);
        }
    }
    int i = 0;
    QString num;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        num.append(s.at(i++));
    bool digits = false;
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
        num.append(s.at(i++));
        digits = true;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        num.append(s.at(i++));
        while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
            num.append(s.at(i++));
            digits = true;
            if (integral)
                *integral = false;
        }
    }
    if (!digits)
        return 0.0;
    if (i < s.size() && QStringLiteral("eEdD").contains(s.at(i))) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < s.size() && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-')))
            exp.append(s.at(j++));
        bool expDigits = false;
        while (j < s.size() && s.at(j).isDigit() && s.at(j).unicode() < 128) {
            exp.append(s.at(j++));
            expDigits = true;
        }
        if (expDigits) {
            num.append(exp);
            if (integral)
                *integral = false;
        }
    }
    const double d = num.toDouble();
    // A whole value written with a fraction or exponent counts as integral again: "2.0" and "1e3"
    // do, "3.5" does not.
    if (integral && *integral == false && d == std::floor(d))
        *integral = true;
    return d;
}

void registerEngineFunctions(sqlite3* db)
{
    const int utf8 = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_collation(db, "VAKO", SQLITE_UTF8, nullptr, collate);
    sqlite3_create_collation(db, "VAKO_RTRIM", SQLITE_UTF8, nullptr, collateRtrim);
    sqlite3_create_function(db, "val", 1, utf8, nullptr, fnVal, nullptr, nullptr);
    sqlite3_create_function(db, "ucase", 1, utf8, nullptr, fnUcase, nullptr, nullptr);
    sqlite3_create_function(db, "lcase", 1, utf8, nullptr, fnLcase, nullptr, nullptr);
    sqlite3_create_function(db, "len", 1, utf8, nullptr, fnLen, nullptr, nullptr);
    sqlite3_create_function(db, "nz", 1, utf8, nullptr, fnNz, nullptr, nullptr);
    // nz and like are registered for each arity they accept; the three-argument like serves LIKE
    // ... ESCAPE.
    sqlite3_create_function(db, "nz", 2, utf8, nullptr, fnNz, nullptr, nullptr);
    sqlite3_create_function(db, "iif", 3, utf8, nullptr, fnIif, nullptr, nullptr);
    sqlite3_create_function(db, "like", 2, utf8, nullptr, fnLike, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, utf8, nullptr, fnLike, nullptr, nullptr);
}

} // namespace vako::dao::detail
