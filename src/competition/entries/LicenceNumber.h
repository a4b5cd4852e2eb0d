#pragma once
// The FFJDA licence number: 16 characters, "M" or "F", the birth date as
// ddmmyyyy, then 7 characters that are not interpreted.

#include <QString>

namespace vako {

// Text kept in the licence field of a judoka without licence number.
inline const QString LicenceInconnue = QStringLiteral("#INCONNUE#");

struct LicenceParts {
    // "0" male, "-1" female, "-2" not a valid licence number.
    QString sexCode = QStringLiteral("-2");
    QString birthDate;   // "{day}/{month}/{year}", numbers without leading zeros
    QString birthYear;
    bool valid() const { return sexCode != QLatin1String("-2"); }
};

LicenceParts decomposeLicence(const QString& licence);

} // namespace vako
