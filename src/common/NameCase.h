#pragma once
// Name case shared by the competition texts: lower case, with the first
// character and every character that follows a blank, "-", "." or "'" in
// capitals. jean-pierre -> Jean-Pierre, d'artagnan -> D'Artagnan.

#include <QString>

namespace vako {

QString nameCase(const QString& text);

} // namespace vako
