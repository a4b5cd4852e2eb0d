/*
 * Splits a licence number into a sex code, a birth date and a birth year. Any text that is not 16
 * characters starting with M or F (either case) followed by eight digits keeps the "-2" code and
 * empty texts.
 */
#include "competition/entries/LicenceNumber.h"

namespace vako {

namespace {

// The number written by `count` digits from `from` (0-based), -1 when one of
// them is not a digit.
int digitsAt(const QString& text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return -1;
        // Example: "0315" read from 0 with count 2 gives 0, then 0*10+3 = 3.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

LicenceParts decomposeLicence(const QString& licence)
{
    LicenceParts parts;
    // This size check must stay ahead of digitsAt, which reads positions 1 to 8 with no bounds
    // check of its own.
    if (licence.size() != 16)
        return parts;
    const QChar sex = licence.at(0).toUpper();
    if (sex != u'M' && sex != u'F')
        return parts;
    const int day = digitsAt(licence, 1, 2);
    const int month = digitsAt(licence, 3, 2);
    const int year = digitsAt(licence, 5, 4);
    if (day < 0 || month < 0 || year < 0)
        return parts;
    parts.sexCode = sex == u'M' ? QStringLiteral("0") : QStringLiteral("-1");
    // Numbers print without leading zeros, so "05031998" becomes "5/3/1998".
    parts.birthDate = QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year);
    parts.birthYear = QString::number(year);
    return parts;
}

} // namespace vako
