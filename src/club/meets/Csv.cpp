#include "club/meets/Csv.h"

#include <QRegularExpression>

namespace vako {

QString champCsv(const QString& champ)
{
    static const QRegularExpression nombreNegatif(QStringLiteral("^-[0-9]+([.,][0-9]+)?$"));
    QString c = champ;
    if (!c.isEmpty() && QStringLiteral("=+-@").contains(c.at(0)) && !nombreNegatif.match(c).hasMatch())
        c.prepend(QLatin1Char('\''));
    if (c.contains(QLatin1Char(',')) || c.contains(QLatin1Char('"')) || c.contains(QLatin1Char('\n'))
        || c.contains(QLatin1Char('\r')))
        c = QLatin1Char('"') + c.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return c;
}

QString ligneCsv(const QStringList& champs)
{
    QStringList out;
    for (const QString& c : champs)
        out << champCsv(c);
    return out.join(QLatin1Char(','));
}

} // namespace vako
