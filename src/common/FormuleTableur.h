#pragma once
// What a spreadsheet would take for a formula when a text is pasted into it
// or read from an exported file: a cell starting with "=", "+", "@" or "-".
// Such a cell gets a leading apostrophe, so that it stays text. A lone "-"
// (the placeholder of an empty value) and a plain negative amount ("-12",
// "-3,5", "-180 €") are left as they are.

#include <QString>

namespace vako {

QString neutraliseFormule(const QString& cellule);

} // namespace vako
