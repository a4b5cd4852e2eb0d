#pragma once
// A record set over the rows of a SELECT, with the navigation and editing
// operations the program uses. Single-table sets are updatable; sets over a
// join are read-only (ErrReadOnly on AddNew/Edit/Delete).
//
// RecordCount is exact from the moment the set is opened. Positions are
// 0-based (AbsolutePosition -1 when there is no current row).
//
// A set over one table holds its rows by rowid, in set order, and reads a
// row's fields from the file when the row becomes current: the current row
// keeps what was read until the set moves; a row not read yet shows what
// other statements wrote meanwhile, and one they deleted has no values
// (ErrNoCurrentRecord). While a walk goes on, the set's statement stays open
// on the file (it is let go at the last row, at any write of the database,
// and when the set closes).

#include "platform/db/DaoError.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace vako::dao {

class Database;

class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    void move(int rows);   // relative to the current row
    int recordCount() const;
    int absolutePosition() const;
    void setAbsolutePosition(int position);

    // Finds the first (next, from the row after the current one) row meeting
    // the criteria, a WHERE condition in the program's dialect such as
    // "tab_id = 3" or "C_Nom = ?" with the value in params. When nothing
    // matches noMatch() is true and the current row is unchanged.
    void findFirst(const QString& criteria, const QVariantList& params = {});
    void findNext(const QString& criteria, const QVariantList& params = {});
    void findLast(const QString& criteria, const QVariantList& params = {});
    void findPrevious(const QString& criteria, const QVariantList& params = {});
    bool noMatch() const;

    // Editing: addNew() or edit(), assign fields, update(). cancelUpdate()
    // drops the pending values. deleteRecord() removes the current row; the
    // set has no current row until the next move.
    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void deleteRecord();

    // Field value by name (without regard to case). Null is a null QVariant.
    // Yes/no fields read as bool, 16/32-bit integers as int, singles as the
    // double of their shortest decimal form (45.3 reads 45.3, toFloat() gives
    // the single), doubles as double, dates as QDate (QDateTime when they have
    // a time part), texts as QString.
    QVariant value(const QString& field) const;
    QVariant value(int index) const;
    void setValue(const QString& field, const QVariant& value);
    QStringList fieldNames() const;
    int fieldCount() const;

    void close();
    bool isOpen() const;

    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);
private:
    std::unique_ptr<Impl> d;
};

} // namespace vako::dao
