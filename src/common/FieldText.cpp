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
    case QMetaType::Double:
        return locale.toString(field.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Float:
        // A single-precision value shows its 7 significant digits.
        return locale.toString(double(field.toFloat()), 'g', 7);
    default:
        return field.toString();
    }
}

} // namespace vako
