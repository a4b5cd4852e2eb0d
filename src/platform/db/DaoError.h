#pragma once
// Errors of the database engine layer. Numbers follow the engine the program
// was written for where the callers test them; the others are our own,
// stable and listed here.

#include <QString>
#include <exception>
#include <string>

namespace vako::dao {

enum ErrorNumber : int {
    ErrInvalidArgument    = 3001, // "Argument non valide."
    ErrTableExists        = 3010, // a table of that name exists already
    ErrUpdateWithoutEdit  = 3020, // Update without AddNew or Edit
    ErrNoCurrentRecord    = 3021, // no current record (EOF/BOF, deleted row)
    ErrFileNotFound       = 3024, // the file does not exist
    ErrDiskFull           = 3026, // disk or folder full
    ErrWrongPassword      = 3031, // not a valid password
    ErrCannotLock         = 3050, // the file cannot be locked / written
    ErrSqlSyntax          = 3075, // statement the engine does not understand
    ErrTableNotFound      = 3078, // no such table in the statement
    ErrTypeMismatch       = 3464, // value of the wrong type for a field or criterion
    ErrFieldTooSmall      = 3163, // text longer than its field
    ErrFieldExists        = 3191, // a field of that name exists already
    ErrCannotChangeType   = 3219, // the type of a field holding data cannot change
    ErrItemNotFound       = 3265, // field or table not in the collection
    ErrPropertyNotFound   = 3270, // property not found
    ErrPropertyExists     = 3367, // property of that name exists already
    ErrNotADatabase       = 3343, // unrecognised, empty or truncated file
    ErrNumericOverflow    = 3349, // number outside its field's type
    ErrDatabaseClosed     = 3420, // object no longer valid (closed database or set)
    ErrReadOnly           = 3027, // database or set opened read-only
    ErrEngine             = 3000, // any other failure; the message gives the engine's text
    ErrNoTransaction      = 3034, // commit or rollback without a transaction
    ErrInvalidPath        = 3044, // the folder of the file does not exist
    ErrTooFewParameters   = 3061, // unknown name in a statement, or a "?" without its value
    ErrSelectInExecute    = 3065, // execute() given a SELECT
    ErrUndefinedFunction  = 3085, // function unknown to the engine
    ErrTextAfterStatement = 3142, // text after the end of the statement
    ErrFieldNotUpdatable  = 3164, // field of a set that cannot be assigned (expression)
    ErrDatabaseExists     = 3204, // create database on a file that exists already
    ErrInvalidOperation   = 3219, // same number: operation the engine refuses
    ErrStaleJournal       = 3960, // a journal of an earlier file stood where a file was to be
                                  // created: it was moved aside (never deleted) under the name
                                  // the message gives, and nothing was created; try again
};

class DaoError : public std::exception {
public:
    DaoError(int number, QString description)
        : m_number(number), m_description(std::move(description)),
          m_what(QStringLiteral("%1: %2").arg(number).arg(m_description).toStdString()) {}
    int number() const noexcept { return m_number; }
    // French text for the user.
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }
private:
    int m_number;
    QString m_description;
    std::string m_what;
};

} // namespace vako::dao
