#include "common/FieldText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace vako {

QString Texte_Champ(const QVariant& field)
{
    if (field.isNull())
        return QString();
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (field.typeId()) {
    case QMetaType::QDate:
        return locale.toString(field.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime: {
        const QDateTime moment = field.toDateTime();
        QString text = locale.toString(moment.date(), QLocale::ShortFormat);
        if (moment.time() != QTime(0, 0))
            text += QLatin1Char(' ') + moment.time().toString(QStringLiteral("HH:mm:ss"));
        return text;
    }
    // Numbers in plain digits, never in exponent form ("100000", not
    // "1E+05"): the shortest digits that read back as the same value.
    case QMetaType::Double:
        return locale.toString(field.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::Float:
        // A single-precision value shows its 7 significant digits.
        return locale.toString(QString::number(field.toFloat(), 'g', 7).toDouble(), 'f',
                               QLocale::FloatingPointShortest);
    default:
        return field.toString();
    }
}

} // namespace vako
