/*
 * Reads the decimal separator of the default QLocale at each call.
 */
#include "settings/FctCommunes.h"

#include <QLocale>

namespace vako {

QString Separateur_Decimal()
{
    return QLocale().decimalPoint();
}

} // namespace vako
