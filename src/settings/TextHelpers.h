#pragma once
// Text of a database field value.

#include <QString>
#include <QVariant>

namespace vako {

// The field's value as text; empty text for Null. Dates take the short date
// form and numbers the decimal separator of the user's locale.
QString Texte_Champ(const QVariant& field);

} // namespace vako
