#pragma once
// The number a text begins with, read the way the old BASIC Val() reads it:
// leading blanks skipped, an optional sign, digits and one decimal point;
// reading stops at the first other character. "60" -> 60, "-6a4" -> -6,
// "abc" -> 0.

#include <QString>

namespace vako {

double valOf(const QString& text);

} // namespace vako
