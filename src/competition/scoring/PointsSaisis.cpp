/*
 * Reads seven typed texts as points per rank. The first six fill rangs[0] to rangs[5] and the
 * seventh fills presence. Any text that is not a positive whole number up to 32767 gives nullopt
 * for the whole set, and PointsInvalides is the message for that case.
 */
#include "competition/scoring/PointsSaisis.h"

namespace vako {

const QString PointsInvalides = QStringLiteral("Une ou des valeurs ne sont pas valides (entiers positifs seulement)");

namespace {

std::optional<qint16> entier(const QString& texte)
{
    // Allowing at most five characters means toInt cannot overflow. Empty text, signs and spaces
    // are refused, and "99999" passes this test but fails the 32767 check.
    if (texte.isEmpty() || texte.size() > 5)
        return std::nullopt;
    for (const QChar c : texte)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int v = texte.toInt();
    if (v > 32767)
        return std::nullopt;
    return qint16(v);
}

} // namespace

std::optional<PointsParClassement> lirePoints(const QStringList& textes)
{
    // Anything other than exactly seven texts is refused before any parsing.
    if (textes.size() != 7)
        return std::nullopt;
    PointsParClassement p;
    for (int i = 0; i < 7; ++i) {
        const auto v = entier(textes.at(i));
        if (!v)
            return std::nullopt;
        if (i < 6)
            p.rangs[i] = *v;
        else
            p.presence = *v;
    }
    return p;
}

} // namespace vako
