/*
 * Puts a name in name case, character by character, after lowering it whole.
 */
#include "common/NameCase.h"

namespace vako {

QString nameCase(const QString& text)
{
    QString out = text.toLower();
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (i == 0) {
            out[i] = out.at(i).toUpper();
            continue;
        }
        // The previous character is already lowered, so "O'NEIL" becomes "O'Neil".
        const QChar before = out.at(i - 1);
        if (before == u' ' || before == u'-' || before == u'.' || before == u'\'')
            out[i] = out.at(i).toUpper();
    }
    return out;
}

} // namespace vako
