/*
 * Reads a typed number through its C form, without the desktop's locale, and writes one back
 * rounded, trimmed and with the user's decimal separator.
 */
#include "common/NombreSaisi.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace vako {

std::optional<double> lireNombre(const QString& texte, FormeNombre forme)
{
    // Digits, then at most one comma or point and more digits; either part may be empty.
    static const QRegularExpression nombre(QStringLiteral("^(\\d*)(?:[,.](\\d*))?$"));
    QString t = texte.trimmed();
    bool negatif = false;
    if (forme.negatif && t.startsWith(QLatin1Char('-'))) {
        negatif = true;
        t.remove(0, 1);
    }
    const QRegularExpressionMatch m = nombre.match(t);
    // A lone separator matches with both parts empty and is refused.
    if (!m.hasMatch() || (m.capturedLength(1) == 0 && m.capturedLength(2) == 0))
        return std::nullopt;
    if (forme.decimales >= 0 && m.capturedLength(2) > forme.decimales)
        return std::nullopt;
    // The C form of the number, read without the desktop's locale.
    const QString c = (m.capturedLength(1) ? m.captured(1) : QStringLiteral("0")) + QLatin1Char('.')
        + (m.capturedLength(2) ? m.captured(2) : QStringLiteral("0"));
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return negatif ? -v : v;
}

QString texteNombreSaisi(double valeur, int decimales)
{
    const double facteur = std::pow(10.0, decimales);
    // Rounding comes first: 75.456 with 1 decimal gives round(754.56)/10 = 75.5, written "75.5",
    // then "75,5" under a French locale.
    QString t = QString::number(std::round(valeur * facteur) / facteur, 'f', decimales);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    // -0.04 with one decimal prints "-0.0", trimmed to "-0", shown as "0".
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace vako
