/*
 * Reads the leading number of a text one character at a time, building the whole part first and
 * then the fraction once a decimal point is seen.
 */
#include "competition/db/NumericText.h"

namespace vako {

double valOf(const QString& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    double value = 0;
    double scale = 0;   // 0 while reading the whole part
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        // Only the first point starts the fraction. A second one fails the digit test and ends the
        // reading, so "1.5.2" gives 1.5.
        if (c == u'.' && scale == 0) {
            scale = 1;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        const int digit = c.unicode() - u'0';
        if (scale == 0) {
            value = value * 10 + digit;
        } else {
            // Each fraction digit weighs a tenth of the one before, so "2.75" adds 0.7 and then
            // 0.05.
            scale /= 10;
            value += digit * scale;
        }
    }
    return negative ? -value : value;
}

} // namespace vako
