/*
 * Implements a navigable, editable record set over one translated SELECT. load asks analyzeSelect
 * whether the statement reads a single table; if so the set keeps only rowids in set order and
 * fetches the current row lazily, else every row is decoded at once. Moves change only a position
 * and a deleted flag; edits collect stored base-field values in pending until update writes them
 * with INSERT or UPDATE by rowid. The Impl is registered with the Connection as a RowReader, which
 * parks it before writes so that none of its statements holds the file meanwhile.
 */
#include "platform/db/Recordset.h"

#include "platform/db/DatabaseImpl.h"
#include "platform/db/EngineError.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Statement.h"
#include "platform/db/ValueCodec.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace vako::dao {

using namespace detail;

namespace {

// Field names match case-insensitively through this full case folding.
QString folded(const QString& name) { return name.toCaseFolded(); }

// The program's form of a value held in its stored form.
QVariant fromStored(const ColumnType& t, const QVariant& stored)
{
    // Invalid or null stored values read as a null field, whatever the type.
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (t.type) {
    // Booleans are stored -1 or 0; any nonzero value reads as true.
    case dbBoolean: return stored.toLongLong() != 0;
    case dbInteger: case dbLong: return int(stored.toLongLong());
    // Narrowed to float and widened to its shortest form, so a stored 45.3 reads as 45.3, not
    // 45.29999923706055.
    case dbSingle: return floatAsDouble(float(stored.toDouble()));
    case dbDouble: return stored.toDouble();
    case dbDate: return readDate(stored.toString());
    default: return stored;
    }
}

// Each value contributes its type id, its text and a 0x1f separator, so the integer 3 and the text
// "3" give different keys.
QString paramsKey(const QVariantList& params)
{
    QString key;
    for (const QVariant& v : params)
        key += QString::number(v.typeId()) + QLatin1Char(':') + v.toString() + QChar(0x1f);
    return key;
}

} // namespace

// Sets over one table keep only the rowids of their rows, in set order: a
// row's values are read from the file when it becomes current, through the
// set's statement stepped in order (a walk) or a lookup by rowid (any other
// move), and decoded field by field when read. Other sets (joins, groups)
// hold their rows decoded.
struct Recordset::Impl final : RowReader {
    // A decoded row of a set that is not a keyset; rowid stays 0 there.
    struct Row {
        qint64 rowid = 0;
        std::vector<QVariant> values;
    };
    enum class Mode { None, Adding, Editing };
    enum class Find { First, Next, Last, Previous };

    std::shared_ptr<Connection> conn;
    QString sql;
    QVariantList params;
    SelectShape shape;
    bool updatable = false;
    QString refetchSql;

    QStringList names;
    QList<ColumnType> types;
    QStringList baseColumns;          // per column: field of the base table, "" for an expression
    QHash<QString, int> indexByName;  // folded name -> column
    // Names as callers passed them (their text kept alive, so that the same
    // address is the same text) -> column.
    mutable QHash<const QChar*, int> indexByText;
    // Owns copies of the looked-up names so the addresses used as keys in indexByText stay valid;
    // capped at 512 entries.
    mutable std::vector<QString> keptNames;
    QList<FieldDef> tableFields;      // base table fields, read when first needed
    bool tableFieldsRead = false;

    // Set from shape.updatable alone, so a single-table set on a read-only connection is still a
    // keyset, only with updatable false.
    bool keyset = false;
    std::vector<qint64> rowids;        // keyset: the rows in set order
    std::vector<Row> rows;             // other sets: the rows, decoded
    QString walkSql;                   // keyset: the set's statement with the rowid first
    std::unique_ptr<Statement> walker; // stepped along the set while the moves go forward
    // Position of the row the walker last returned; -1 before its first step.
    int walkerIndex = -1;              // position of the row the walker is on
    // False once the walker's position is lost, after a park, a mismatch or the last row; the walk
    // restarts only from position 0.
    bool walkerUsable = true;
    std::unique_ptr<Statement> lookup; // one row by rowid
    // Points into walker when the current row is read straight from it; null when the row is
    // captured or not loaded.
    sqlite3_stmt* source = nullptr;    // statement standing on the current row
    qint64 sourceRowid = 0;
    std::vector<QVariant> captured;    // the current row, kept when its statement was parked
    qint64 capturedRowid = 0;
    bool registered = false;
    int pos = 0;
    bool deleted = false;  // the current row was deleted; no current row until the next move
    Mode mode = Mode::None;
    // Field names are base-table spellings from FieldDef; each field appears once, in the order
    // first set.
    QList<QPair<QString, QVariant>> pending;  // base field -> stored value
    bool noMatch = false;
    bool open = true;
    // Bumped by each insert and delete so cached find results are recomputed.
    quint64 setGeneration = 0;

    // Cache of the last find: criteria and values, the connection stamp and set generation it was
    // computed under, and the matching positions.
    QString findKey;
    quint64 findStamp = 0;
    quint64 findGeneration = 0;
    std::vector<int> matches;
    // Name of the temp table copied from a non-keyset set for finds; empty until the first find.
    QString snapshotTable;

    void requireOpen() const
    {
        if (!open || !conn->isOpen())
            fail(ErrDatabaseClosed);
    }
    // Unregisters from the connection so it never parks a destroyed reader.
    ~Impl()
    {
        if (registered)
            conn->removeReader(this);
    }

    int count() const { return keyset ? int(rowids.size()) : int(rows.size()); }
    // p must lie within 0..count()-1; nothing checks it here.
    qint64 rowidAt(int p) const { return keyset ? rowids[size_t(p)] : rows[size_t(p)].rowid; }
    // pos may sit at -1 (before the first row) or count() (after the last); neither is a current
    // row.
    bool hasCurrent() const { return !deleted && pos >= 0 && pos < count(); }

    void load()
    {
        shape = analyzeSelect(sql);
        // Editing needs a single-table shape and a connection not opened read-only.
        updatable = shape.updatable && !conn->options().readOnly;
        keyset = shape.updatable;
        QString text = sql;
        if (shape.updatable) {
            // The base table's rowid is put first so each row can be tied to its key; refetchSql
            // reads the same columns for one rowid.
            const QString head = QStringLiteral("SELECT %1.rowid, %2 FROM %3").arg(shape.qualifier, shape.selectList,
                                                                                   shape.fromClause);
            text = head + QLatin1Char(' ') + shape.rest;
            refetchSql = head + QStringLiteral(" WHERE %1.rowid = ?").arg(shape.qualifier);
            walkSql = text;
        }
        // Keyset sets keep this statement as their walker.
        auto st = std::make_unique<Statement>(*conn, text);
        st->bind(params);
        sqlite3_stmt* s = st->get();
        // Column 0 is the rowid for keysets and is left out of names and types.
        const int first = shape.updatable ? 1 : 0;
        const int n = sqlite3_column_count(s);
        for (int i = first; i < n; ++i) {
            QString name = QString::fromUtf8(sqlite3_column_name(s, i));
            const char* origin = sqlite3_column_origin_name(s, i);
            const char* table = sqlite3_column_table_name(s, i);
            const QString originName = origin ? QString::fromUtf8(origin) : QString();
            // A column the engine names "t.a" whose origin field is "a" is called "a", matching
            // how callers name fields.
            if (!originName.isEmpty() && name.contains(QLatin1Char('.'))
                && name.endsWith(QLatin1Char('.') + originName, Qt::CaseInsensitive))
                name = originName;
            const char* decl = sqlite3_column_decltype(s, i);
            types << (decl ? parseDeclaredType(QString::fromUtf8(decl)) : ColumnType{});
            // Only columns taken straight from the base table can be written; expressions and
            // joined columns get an empty base name.
            const bool fromBase = shape.updatable && table
                                  && QString::fromUtf8(table).compare(shape.table, Qt::CaseInsensitive) == 0;
            baseColumns << (fromBase ? originName : QString());
            // With duplicate names the first column wins.
            if (!indexByName.contains(folded(name)))
                indexByName.insert(folded(name), names.size());
            // "table.field" names a column of a set over several tables.
            if (table && !originName.isEmpty()) {
                const QString qualified = folded(QString::fromUtf8(table) + QLatin1Char('.') + originName);
                if (!indexByName.contains(qualified))
                    indexByName.insert(qualified, names.size());
            }
            names << name;
        }
        // The rowid list repeats the set's FROM clause and the rest of its text, so it holds the
        // same rows in the same order the walker will step.
        if (keyset) {
            // The rows of the set, without reading their fields.
            Statement ids(*conn, QStringLiteral("SELECT %1.rowid FROM %2 %3").arg(shape.qualifier, shape.fromClause,
                                                                                 shape.rest));
            ids.bind(params);
            while (ids.step())
                rowids.push_back(sqlite3_column_int64(ids.get(), 0));
            // The prepared statement is kept unstepped as the walker, ready for a forward walk
            // from row 0.
            walker = std::move(st);
            conn->addReader(this);
            registered = true;
        } else {
            // Non-keyset sets are read whole here; their statement is finalized when load returns.
            while (st->step())
                rows.push_back(readRow(s, first));
        }
        pos = 0;
    }

    Row readRow(sqlite3_stmt* s, int first) const
    {
        Row r;
        r.rowid = first ? sqlite3_column_int64(s, 0) : 0;
        r.values.reserve(size_t(names.size()));
        for (int i = 0; i < names.size(); ++i)
            r.values.push_back(readColumn(s, i + first, types[i]));
        return r;
    }

    // RowReader: before a write of the connection, the current row is kept
    // as it was read and the statements let go of the file.
    void park(bool finalize) override
    {
        // Keeps the current row's values unless already captured for that rowid, then lets the
        // statements go: reset, or destroyed when finalize is set.
        if (source && (captured.empty() || capturedRowid != sourceRowid))
            capture(source, sourceRowid);
        source = nullptr;
        walkerUsable = false;
        if (finalize) {
            walker.reset();
            lookup.reset();
            insertStatement.reset();
        } else {
            if (walker)
                walker->reset();
            if (lookup)
                lookup->reset();
        }
    }

    void forgetCurrent()
    {
        source = nullptr;
        captured.clear();
        capturedRowid = 0;
    }

    // Makes the current row readable (keyset sets). False when the row is no
    // longer in the table.
    bool loadCurrent()
    {
        // Reuses a captured or still-standing row before stepping anything.
        const qint64 want = rowids[size_t(pos)];
        if (!captured.empty() && capturedRowid == want)
            return true;
        if (source && sourceRowid == want)
            return true;
        captured.clear();
        source = nullptr;
        // Walking forward: the next row of the set's own statement.
        if (!walkerUsable && pos == 0) {
            // Back at the start: a new walk.
            if (walker)
                walker->reset();
            walkerIndex = -1;
            walkerUsable = true;
        }
        // The walker serves only the row right after the one it stands on: walkerIndex 4 and pos 5
        // take one step; any jump uses the lookup.
        if (walkerUsable && walkerIndex == pos - 1) {
            if (!walker) {
                walker = std::make_unique<Statement>(*conn, walkSql);
                walker->bind(params);
            }
            // A rowid other than the expected one means the table changed under the walk; the
            // walker is dropped and the lookup reads the row.
            if (walker->step() && sqlite3_column_int64(walker->get(), 0) == want) {
                walkerIndex = pos;
                // walkerIndex still records this step, but with walkerUsable false only a return
                // to row 0 starts a new walk.
                if (pos == count() - 1) {
                    // The last row: kept, and the file let go at once.
                    capture(walker->get(), want);
                    walker->reset();
                    walkerUsable = false;
                    return true;
                }
                source = walker->get();
                sourceRowid = want;
                return true;
            }
            walker->reset();
            walkerUsable = false;
        }
        if (!lookup)
            lookup = std::make_unique<Statement>(*conn, refetchSql);
        lookup->reset();
        sqlite3_bind_int64(lookup->get(), 1, want);
        // No row: the rowid was deleted outside this set; currentValue then reports no current
        // record.
        if (!lookup->step())
            return false;
        // One row: kept, so that the statement holds no lock on the file.
        capture(lookup->get(), want);
        lookup->reset();
        return true;
    }

    void capture(sqlite3_stmt* st, qint64 rowid)
    {
        // Reads columns from 1 on, skipping the rowid, in the same order as names.
        captured.clear();
        captured.reserve(size_t(names.size()));
        for (int i = 0; i < names.size(); ++i)
            captured.push_back(readColumn(st, i + 1, types[i]));
        capturedRowid = rowid;
    }

    QVariant currentValue(int index)
    {
        if (!keyset)
            return rows[size_t(pos)].values[size_t(index)];
        if (!loadCurrent())
            fail(ErrNoCurrentRecord);
        if (!captured.empty())
            return captured[size_t(index)];
        // Read from the standing statement on each call and decoded for this field only.
        return readColumn(source, index + 1, types[index]);
    }

    int column(const QString& name) const
    {
        const int at = findColumn(name);
        if (at < 0)
            fail(ErrItemNotFound, name);
        return at;
    }

    int findColumn(const QString& name) const
    {
        // Callers name the same fields row after row, mostly with the same
        // string: found again by its address, without hashing or folding.
        const auto seen = indexByText.constFind(name.constData());
        if (seen != indexByText.constEnd())
            return seen.value();
        const auto it = indexByName.constFind(folded(name));
        if (it == indexByName.constEnd())
            return -1;
        // Empty names are not kept; the cap of 512 bounds the copies.
        if (!name.isEmpty() && keptNames.size() < 512) {
            keptNames.push_back(name);
            indexByText.insert(keptNames.back().constData(), it.value());
        }
        return it.value();
    }

    // The field of the base table named `name` (any case), or nullptr.
    const FieldDef* baseField(const QString& name)
    {
        // First by the exact spelling passed, then by case-folded comparison with the base table's
        // fields; a hit is remembered under the spelling.
        const auto seen = baseBySpelling.constFind(name);
        if (seen != baseBySpelling.constEnd())
            return &tableFields[seen.value()];
        const QList<FieldDef>& fields = baseFields();
        const QString key = folded(name);
        for (int i = 0; i < fields.size(); ++i) {
            if (folded(fields[i].name) == key) {
                baseBySpelling.insert(name, i);
                return &tableFields[i];
            }
        }
        return nullptr;
    }
    // Spelling as passed -> index in tableFields; the returned pointers rely on tableFields not
    // being read again.
    QHash<QString, int> baseBySpelling;

    // The INSERT of added rows, prepared once and kept while the rows added
    // set the same fields.
    QStringList insertFields;
    std::unique_ptr<Statement> insertStatement;

    void insertPending()
    {
        // Reused only when the pending fields are the same names in the same order: a, b then a, b
        // reuses it; b, a prepares a new one.
        bool same = insertStatement && insertFields.size() == pending.size();
        for (int i = 0; same && i < pending.size(); ++i)
            same = insertFields[i] == pending[i].first;
        if (!same) {
            QStringList columns;
            QString marks;
            insertFields.clear();
            for (const auto& p : pending) {
                columns << quoteName(p.first);
                marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
                insertFields << p.first;
            }
            insertStatement.reset();
            insertStatement = std::make_unique<Statement>(
                *conn, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(quoteName(shape.table), columns.join(QStringLiteral(", ")), marks));
        }
        // Readers are parked before the write so no statement of this connection holds the file.
        conn->parkReaders();
        sqlite3_stmt* st = insertStatement->get();
        // Parameters are bound by position, 1 for the first pending field.
        for (int i = 0; i < pending.size(); ++i)
            bindValue(st, i + 1, pending[i].second);
        insertStatement->step();
        insertStatement->reset();
    }

    const QList<FieldDef>& baseFields()
    {
        // Read from the schema on first need and kept for the set's life.
        if (!tableFieldsRead) {
            tableFields = readFields(*conn, shape.table);
            tableFieldsRead = true;
        }
        return tableFields;
    }

    void requireUpdatable() const
    {
        if (!updatable)
            fail(ErrReadOnly);
    }

    void cancelEdit()
    {
        mode = Mode::None;
        pending.clear();
    }

    const QVariant* pendingValue(const QString& field) const
    {
        // Case-insensitive, so a column's base name finds the value set under the field's own
        // spelling.
        for (const auto& p : pending)
            if (p.first.compare(field, Qt::CaseInsensitive) == 0)
                return &p.second;
        return nullptr;
    }

    // Positions of the rows meeting `criteria`, in set order.
    const std::vector<int>& matching(const QString& criteria, const QVariantList& values)
    {
        // 0x1e separates the criteria from the values' key.
        const QString key = criteria + QChar(0x1e) + paramsKey(values);
        const quint64 stamp = conn->stamp();
        // Reused only for the same criteria and values, an unchanged connection stamp and no
        // insert or delete through this set since.
        if (key == findKey && stamp == findStamp && setGeneration == findGeneration)
            return matches;
        matches.clear();
        if (shape.updatable) {
            // The criteria run over the set's FROM clause alone; hits are then mapped to
            // positions, which drops rows the set does not hold and keeps set order.
            const QString where = translateCriteria(criteria, false, resolverOf(*conn));
            Statement st(*conn, QStringLiteral("SELECT %1.rowid FROM %2 WHERE (%3)")
                                    .arg(shape.qualifier, shape.fromClause, where));
            st.bind(values);
            QSet<qint64> hits;
            while (st.step())
                hits.insert(sqlite3_column_int64(st.get(), 0));
            if (!hits.isEmpty())
                for (int i = 0; i < count(); ++i)
                    if (hits.contains(rowidAt(i)))
                        matches.push_back(i);
        } else {
            // Sets over a join or an aggregate: the rows are copied once into
            // a temporary table numbered in set order, and searched there.
            if (snapshotTable.isEmpty()) {
                // A process-wide counter gives each snapshot its own temp table name.
                static int serial = 0;
                const QString name = QStringLiteral("vako_set%1").arg(++serial);
                // Its rowids follow the set's rows from 1, so rowid - 1 is the position; the copy
                // is made once and searched later without running the set again.
                exec(*conn, QStringLiteral("CREATE TEMP TABLE %1 AS SELECT * FROM (%2)").arg(name, sql), params);
                snapshotTable = name;
            }
            const QString where = translateCriteria(criteria, true, resolverOf(*conn));
            Statement st(*conn, QStringLiteral("SELECT rowid - 1 FROM temp.%1 WHERE (%2) ORDER BY rowid")
                                    .arg(snapshotTable, where));
            st.bind(values);
            while (st.step()) {
                const int p = sqlite3_column_int(st.get(), 0);
                // Positions beyond count() are ignored.
                if (p >= 0 && p < count())
                    matches.push_back(p);
            }
        }
        findKey = key;
        findStamp = conn->stamp();
        findGeneration = setGeneration;
        return matches;
    }

    void find(Find how, const QString& criteria, const QVariantList& values)
    {
        requireOpen();
        cancelEdit();
        // matches is sorted ascending, which the binary searches below rely on.
        const std::vector<int>& m = matching(criteria, values);
        int found = -1;
        switch (how) {
        case Find::First:
            if (!m.empty())
                found = m.front();
            break;
        case Find::Last:
            if (!m.empty())
                found = m.back();
            break;
        case Find::Next: {
            // After a delete pos already names the row that followed, so the search starts there:
            // row 3 deleted, findNext considers 3 first.
            const int from = deleted ? pos : pos + 1;
            const auto it = std::lower_bound(m.begin(), m.end(), from);
            if (it != m.end())
                found = *it;
            break;
        }
        case Find::Previous: {
            // Looks strictly before pos: with matches 1, 4, 6 and pos 6 it finds 4.
            const int to = pos - 1;
            auto it = std::upper_bound(m.begin(), m.end(), to);
            if (it != m.begin())
                found = *(--it);
            break;
        }
        }
        // On no match the position stays where it was.
        noMatch = found < 0;
        if (found >= 0) {
            pos = found;
            deleted = false;
        }
    }

    void dropSnapshot()
    {
        // Only while the connection is open; the result of the drop is not checked.
        if (!snapshotTable.isEmpty() && conn->isOpen())
            sqlite3_exec(conn->db(), QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(snapshotTable).toUtf8().constData(),
                         nullptr, nullptr, nullptr);
        snapshotTable.clear();
    }
};

namespace detail {

// Builds and loads the set at once, so errors of the statement surface here.
std::unique_ptr<Recordset> openRecordsetOn(const std::shared_ptr<Connection>& conn, const QString& translatedSql,
                                           const QVariantList& params)
{
    auto impl = std::make_unique<Recordset::Impl>();
    impl->conn = conn;
    impl->sql = translatedSql;
    impl->params = params;
    impl->load();
    return std::make_unique<Recordset>(std::move(impl));
}

} // namespace detail

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

// The temp snapshot table is dropped with the set even when close was never called.
Recordset::~Recordset()
{
    if (d)
        d->dropSnapshot();
}

bool Recordset::eof() const
{
    d->requireOpen();
    // A deleted current row is neither bof nor eof, even when it was the last: after deleting the
    // only row of a set, eof is false until the next move.
    return !d->deleted && (d->count() == 0 || d->pos >= d->count());
}

bool Recordset::bof() const
{
    d->requireOpen();
    return !d->deleted && (d->count() == 0 || d->pos < 0);
}

// Every move discards a pending addNew or edit.
void Recordset::moveFirst()
{
    d->requireOpen();
    d->cancelEdit();
    if (d->count() == 0)
        fail(ErrNoCurrentRecord);
    d->pos = 0;
    d->deleted = false;
}

void Recordset::moveLast()
{
    d->requireOpen();
    d->cancelEdit();
    if (d->count() == 0)
        fail(ErrNoCurrentRecord);
    d->pos = d->count() - 1;
    d->deleted = false;
}

void Recordset::moveNext()
{
    d->requireOpen();
    d->cancelEdit();
    // The rowids after the deleted one moved up, so pos already names the next row.
    if (d->deleted) {
        d->deleted = false;  // the row after the deleted one
        return;
    }
    if (eof())
        fail(ErrNoCurrentRecord);
    ++d->pos;
}

void Recordset::movePrevious()
{
    d->requireOpen();
    d->cancelEdit();
    if (d->deleted) {
        d->deleted = false;
        // pos - 1 is the row before the deleted one.
        --d->pos;
        return;
    }
    if (bof())
        fail(ErrNoCurrentRecord);
    --d->pos;
}

void Recordset::move(int rows)
{
    d->requireOpen();
    d->cancelEdit();
    qint64 target = 0;
    if (d->deleted && rows != 0) {
        // Counted from the deleted row, whose followers moved up by one.
        target = qint64(d->pos) + rows - (rows > 0 ? 1 : 0);
        d->deleted = false;
    } else {
        if (!d->hasCurrent())
            fail(ErrNoCurrentRecord);
        target = qint64(d->pos) + rows;
    }
    // Overshooting clamps to bof (-1) or eof (count) instead of failing.
    if (target < 0)
        d->pos = -1;
    else if (target >= d->count())
        d->pos = d->count();
    else
        d->pos = int(target);
}

int Recordset::recordCount() const
{
    d->requireOpen();
    return d->count();
}

int Recordset::absolutePosition() const
{
    d->requireOpen();
    return d->hasCurrent() ? d->pos : -1;
}

void Recordset::setAbsolutePosition(int position)
{
    d->requireOpen();
    // Positions count from 0; count() itself is refused.
    if (position < 0 || position >= d->count())
        fail(ErrInvalidArgument, QStringLiteral("position %1").arg(position));
    d->cancelEdit();
    d->pos = position;
    d->deleted = false;
}

void Recordset::findFirst(const QString& criteria, const QVariantList& params)
{
    d->find(Impl::Find::First, criteria, params);
}

void Recordset::findNext(const QString& criteria, const QVariantList& params)
{
    d->find(Impl::Find::Next, criteria, params);
}

void Recordset::findLast(const QString& criteria, const QVariantList& params)
{
    d->find(Impl::Find::Last, criteria, params);
}

void Recordset::findPrevious(const QString& criteria, const QVariantList& params)
{
    d->find(Impl::Find::Previous, criteria, params);
}

bool Recordset::noMatch() const
{
    d->requireOpen();
    return d->noMatch;
}

void Recordset::addNew()
{
    d->requireOpen();
    d->requireUpdatable();
    // Needs no current row; values set from now on go into the new row only.
    d->pending.clear();
    d->mode = Impl::Mode::Adding;
}

void Recordset::edit()
{
    d->requireOpen();
    d->requireUpdatable();
    if (!d->hasCurrent())
        fail(ErrNoCurrentRecord);
    d->pending.clear();
    d->mode = Impl::Mode::Editing;
}

void Recordset::update()
{
    d->requireOpen();
    if (d->mode == Impl::Mode::None)
        fail(ErrUpdateWithoutEdit);
    Connection& c = *d->conn;
    const QString table = quoteName(d->shape.table);
    // The texts repeat from row to row: their statements are prepared once.
    if (d->mode == Impl::Mode::Adding) {
        // Adding with no field set inserts the table's defaults.
        if (d->pending.isEmpty())
            exec(c, QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table), {}, true);
        else
            d->insertPending();
        const bool atEnd = d->pos >= d->count();
        // The new row's rowid is appended at the end, whatever the set's order.
        d->rowids.push_back(sqlite3_last_insert_rowid(c.db()));
        // A set standing at eof stays at eof, now past the new row.
        if (atEnd && !d->deleted)
            d->pos = d->count();
        ++d->setGeneration;
    } else if (!d->pending.isEmpty()) {
        if (!d->hasCurrent())
            fail(ErrNoCurrentRecord);
        const qint64 rowid = d->rowids[size_t(d->pos)];
        QStringList sets;
        QVariantList values;
        for (const auto& p : d->pending) {
            sets << quoteName(p.first) + QStringLiteral(" = ?");
            values << p.second;
        }
        values << rowid;
        exec(c, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QStringLiteral(", "))), values,
             true);
        // Read again when next asked for.
        d->forgetCurrent();
    }
    d->cancelEdit();
}

void Recordset::cancelUpdate()
{
    d->requireOpen();
    if (d->mode == Impl::Mode::None)
        fail(ErrUpdateWithoutEdit);
    d->cancelEdit();
}

void Recordset::deleteRecord()
{
    d->requireOpen();
    d->requireUpdatable();
    if (!d->hasCurrent())
        fail(ErrNoCurrentRecord);
    d->cancelEdit();
    exec(*d->conn, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteName(d->shape.table)),
         {d->rowids[size_t(d->pos)]}, true);
    // The following rows shift down one place, so pos now names the row after the deleted one.
    d->rowids.erase(d->rowids.begin() + d->pos);
    d->forgetCurrent();
    d->deleted = true;
    ++d->setGeneration;
}

QVariant Recordset::value(const QString& field) const
{
    d->requireOpen();
    return value(d->column(field));
}

QVariant Recordset::value(int index) const
{
    d->requireOpen();
    if (index < 0 || index >= d->names.size())
        fail(ErrItemNotFound, QString::number(index));
    // While editing or adding, a base column shows its pending value; an unset column of an added
    // row reads as null.
    if (d->mode != Impl::Mode::None && !d->baseColumns[index].isEmpty()) {
        if (const QVariant* p = d->pendingValue(d->baseColumns[index]))
            return fromStored(d->types[index], *p);
        if (d->mode == Impl::Mode::Adding)
            return QVariant();
    }
    if (!d->hasCurrent())
        fail(ErrNoCurrentRecord);
    return d->currentValue(index);
}

void Recordset::setValue(const QString& field, const QVariant& value)
{
    d->requireOpen();
    d->requireUpdatable();
    if (d->mode == Impl::Mode::None)
        fail(ErrUpdateWithoutEdit);
    QString base;
    // A column of the set maps to its base field; a name not among the set's columns may still
    // name a field of the base table.
    const int col = d->findColumn(field);
    if (col >= 0) {
        base = d->baseColumns[col];
        if (base.isEmpty())
            fail(ErrFieldNotUpdatable, field);
    }
    const FieldDef* f = d->baseField(base.isEmpty() ? field : base);
    if (!f)
        fail(ErrItemNotFound, field);
    base = f->name;
    ColumnType type;
    type.type = f->type;
    // Only texts carry a size limit into the conversion.
    type.size = f->type == dbText ? f->size : 0;
    type.counter = f->counter;
    const QVariant stored = toStorage(type, value, base);
    // Setting a field twice replaces the value in its first place, keeping the order the INSERT
    // reuse compares.
    for (auto& p : d->pending) {
        if (p.first == base) {
            p.second = stored;
            return;
        }
    }
    d->pending.append({base, stored});
}

QStringList Recordset::fieldNames() const
{
    d->requireOpen();
    return d->names;
}

int Recordset::fieldCount() const
{
    d->requireOpen();
    return int(d->names.size());
}

void Recordset::close()
{
    // A second close does nothing.
    if (!d->open)
        return;
    d->dropSnapshot();
    d->open = false;
    d->rows.clear();
    d->rowids.clear();
    // With finalize the statements are destroyed, not just reset.
    d->park(true);
    if (d->registered) {
        d->conn->removeReader(d.get());
        d->registered = false;
    }
}

bool Recordset::isOpen() const
{
    // False also when the connection closed under the set.
    return d->open && d->conn->isOpen();
}

} // namespace vako::dao
