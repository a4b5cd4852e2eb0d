/*
 * Builds the clipboard text cell by cell. premiereCellule writes with no separator, cellule puts a
 * tab first and finLigne closes the line. Both cell calls go through ajoute, which blanks tab, CR
 * and LF and passes the text to neutraliseFormule. Amounts are kept as whole cents, read with
 * centimes and written back with texteCentimes.
 */
#include "club/reports/TableCopiee.h"

#include "common/FieldText.h"
#include "common/FormuleTableur.h"

#include <QLocale>
#include <cmath>

namespace vako {

void TableCopiee::premiereCellule(const QString& texte)
{
    ajoute(texte);
}

void TableCopiee::cellule(const QString& texte)
{
    m_texte += QLatin1Char('\t');
    ajoute(texte);
}

void TableCopiee::finLigne()
{
    m_texte += QLatin1Char('\n');
}

void TableCopiee::ajoute(const QString& texte)
{
    // Copied because the argument is const; the blanking keeps the value inside its one cell.
    QString c = texte;
    for (QChar& ch : c)
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            ch = QLatin1Char(' ');
    m_texte += neutraliseFormule(c);
}

QString TableCopiee::texteCopie(const QVariant& v)
{
    if (!v.isNull() && v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    return Texte_Champ(v);
}

qint64 centimes(const QVariant& montant)
{
    // Rounding, not truncation: 0.29 * 100 is just under 29 in binary and still gives 29.
    return montant.isNull() ? 0 : std::llround(montant.toDouble() * 100.0);
}

QString texteCentimes(qint64 centimes)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Quotient and remainder of the absolute value are both non-negative, and the sign comes back
    // at the end. So -25 gives "0", then ",25", then "-0,25".
    const qint64 absolu = centimes < 0 ? -centimes : centimes;
    QString texte = locale.toString(absolu / 100);
    if (const qint64 reste = absolu % 100) {
        // Two digits, zero-padded, then one trailing zero dropped: 50 gives "5", so 5550 becomes
        // "55,5", while 5 stays "05". A zero remainder writes no decimals, so 30000 gives "300".
        QString decimales = QStringLiteral("%1").arg(reste, 2, 10, QLatin1Char('0'));
        if (decimales.endsWith(QLatin1Char('0')))
            decimales.chop(1);
        texte += locale.decimalPoint() + decimales;
    }
    return centimes < 0 ? locale.negativeSign() + texte : texte;
}

} // namespace vako
