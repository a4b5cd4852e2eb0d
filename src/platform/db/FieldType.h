#pragma once
// Field type codes of the engine, as the structure operations give them.

#include <QString>

namespace vako::dao {

enum FieldType : int {
    dbBoolean = 1,  // yes/no; read as bool, stored -1 / 0
    dbInteger = 3,  // 16-bit signed integer
    dbLong    = 4,  // 32-bit signed integer
    dbSingle  = 6,  // 32-bit float; read as the double of its shortest form (45.3)
    dbDouble  = 7,  // 64-bit float
    dbDate    = 8,  // date and time; read as QDateTime (QDate when no time part)
    dbText    = 10, // text of at most `size` characters (1..255)
    dbMemo    = 12, // long text
};

// A counter is a 32-bit integer the engine numbers itself on insertion.
constexpr int dbAutoIncrField = 16;

// Table attributes: 0 for the user's tables.
constexpr long dbSystemObject = 0x80000002L;

// Option value of "create database": encrypted when a password is given.
constexpr int dbEncrypt = 2;

// Connect text for the general sort order and code page.
inline const QString dbLangGeneral = QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0");

struct FieldDef {
    QString name;
    int type = dbText;
    int size = 0;          // characters for dbText, else the type's byte size when read back
    bool counter = false;  // with dbLong: a counter (auto-numbered key)
};

} // namespace vako::dao
