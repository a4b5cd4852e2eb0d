/*
 * Checks typed texts character by character against sets of allowed or refused characters, and
 * reads a typed year.
 */
#include "common/TypedText.h"

#include <limits>

namespace vako {

namespace {
bool onlyFrom(const QString& text, const QString& allowed)
{
    for (const QChar c : text)
        if (!allowed.contains(c))
            return false;
    return true;
}
} // namespace

bool nomSaisiValide(const QString& text)
{
    static const QString refused = QStringLiteral("?,.;!#");
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (refused.contains(c))
            return false;
    return true;
}

bool numeroDepartementValide(const QString& text)
{
    // Upper-casing first lets "2a" pass like "2A".
    return !text.isEmpty() && onlyFrom(text.toUpper(), QStringLiteral("0123456789AB"));
}

bool licenceClubValide(const QString& text)
{
    // The digits-only test also lets the empty text through.
    return text == QLatin1String("INCONNUE") || onlyFrom(text, QStringLiteral("0123456789"));
}

bool poidsCategorieValide(const QString& text)
{
    // "-64" and "+36" pass and "64" does not; a lone "-" passes too.
    return !text.isEmpty() && (text.startsWith(u'-') || text.startsWith(u'+'))
           && onlyFrom(text, QStringLiteral("0123456789+-"));
}

int anneeSaisie(const QString& text)
{
    if (text.isEmpty() || !onlyFrom(text, QStringLiteral("0123456789")))
        return -1;
    bool ok = false;
    const int year = text.toInt(&ok);
    // The digits test rules out any sign; toInt fails past the int range, and 32767 is the highest
    // year kept, so "40000" gives -1.
    return ok && year <= std::numeric_limits<qint16>::max() ? year : -1;
}

} // namespace vako
