#pragma once
// Small functions shared by the club and competition screens.

#include <QString>

namespace vako {

// The decimal separator of the user's locale ("," in French).
QString Separateur_Decimal();

} // namespace vako
