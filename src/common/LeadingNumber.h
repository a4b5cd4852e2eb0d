#pragma once
// The number a text begins with, read as the database's val() reads it: one
// reading for the SQL statements and the program's own code. Blanks are
// ignored wherever they stand, "&H"/"&O" introduce hexadecimal and octal,
// an exponent is read; reading stops at the first character that cannot
// continue the number, and a text without one reads 0.
// "60" -> 60, "-6a4" -> -6, "- 60" -> -60, "1 2" -> 12, "&H10" -> 16,
// "1e3" -> 1000, "abc" -> 0.

#include <QString>

namespace vako {

double valOf(const QString& text);

} // namespace vako
