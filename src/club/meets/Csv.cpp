/*
 * Turns each field into a spreadsheet cell, neutralised and then quoted when needed, and joins the
 * cells of a line with commas.
 */
#include "club/meets/Csv.h"

#include "common/FormuleTableur.h"

namespace vako {

QString champCsv(const QString& champ)
{
    QString c = neutraliseFormule(champ);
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
