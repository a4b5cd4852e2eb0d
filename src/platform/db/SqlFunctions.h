#pragma once
// Collations and SQL functions of the program's dialect, registered on
// every connection:
//   collation VAKO        text compared without regard to case (accents
//                         count, "é" = "É"), in the general sort order;
//                         declared on every text column;
//   collation VAKO_RTRIM  the same, ignoring trailing blanks, for the
//                         statements that ask for it ("x = ? COLLATE VAKO_RTRIM");
//   val(x)                the leading number of a text, 0 when none (VB Val);
//   ucase, lcase, len, nz, iif   as in the original dialect;
//   like                  wildcards * or %, ? or _, # (digit), [a-z], [!a-z],
//                         without regard to case.

#include "platform/db/Sqlite.h"

#include <QString>
#include <QVariant>

namespace vako::dao::detail {

void registerEngineFunctions(sqlite3* db);

// VB Val of a text: blanks skipped, leading number read, 0 when none.
double vbVal(const QString& text, bool* integral = nullptr);

// Text comparison of the engine (the VAKO collation).
int compareText(const QString& a, const QString& b);

// Jet LIKE pattern match, without regard to case.
bool likeMatch(const QString& text, const QString& pattern, QChar escape = QChar());

} // namespace vako::dao::detail
