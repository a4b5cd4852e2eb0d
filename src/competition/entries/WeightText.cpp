/*
 * Converts weights between text and numbers. It offers a character check, a parse through
 * lireNombre narrowed to float, a rewrite of both separators to the user's own, and the display
 * form.
 */
#include "competition/entries/WeightText.h"

#include "common/NombreSaisi.h"
#include "settings/FctCommunes.h"

#include <QLocale>

namespace vako {

bool poidsCaracteresValides(const QString& text)
{
    for (QChar c : text) {
        // An empty text passes, as there is no character to reject; a minus sign or a space fails.
        if (!c.isDigit() && c != u'.' && c != u',')
            return false;
    }
    return true;
}

std::optional<float> lirePoids(const QString& text)
{
    const std::optional<double> poids = lireNombre(text);
    if (!poids)
        return std::nullopt;
    return float(*poids);
}

QString poidsAvecSeparateurUtilisateur(const QString& text)
{
    const QString sep = Separateur_Decimal();
    QString t = text;
    t.replace(QLatin1Char(','), sep);
    t.replace(QLatin1Char('.'), sep);
    return t;
}

QString texteNombre(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // 'g' with 7 significant digits: 32.5 gives "32.5" or "32,5", 40 gives "40", and 1000 or more
    // is shown with no group separator.
    return locale.toString(value, 'g', 7);
}

} // namespace vako
