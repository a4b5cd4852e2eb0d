#include "competition/entries/WeightText.h"

#include "settings/FctCommunes.h"

#include <QLocale>

namespace vako {

bool poidsCaracteresValides(const QString& text)
{
    for (QChar c : text) {
        if (!c.isDigit() && c != u'.' && c != u',')
            return false;
    }
    return true;
}

std::optional<float> lirePoids(const QString& text)
{
    QString t = text;
    t.replace(u',', u'.');
    int separators = 0;
    int digits = 0;
    for (QChar c : t) {
        if (c == u'.')
            ++separators;
        else if (c >= u'0' && c <= u'9')
            ++digits;
        else
            return std::nullopt;
    }
    if (digits == 0 || separators > 1)
        return std::nullopt;
    if (t.startsWith(u'.'))
        t.prepend(u'0');
    if (t.endsWith(u'.'))
        t.append(u'0');
    bool ok = false;
    const float value = QLocale::c().toFloat(t, &ok);
    if (!ok)
        return std::nullopt;
    return value;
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
    return locale.toString(value, 'g', 7);
}

} // namespace vako
