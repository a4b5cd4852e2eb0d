/*
 * Reads the member table into text. litTableauJudokas opens the base through the given opener and
 * keeps the recordset's field names. It then turns every value of every row into the grid's text
 * with texteCellule. An engine error raised while opening or reading is reported through the
 * dialogs and ends the reading.
 */
#include "club/reports/TableauJudokas.h"

#include "common/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Dialogs.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace vako {

QString texteCellule(const QVariant& valeur)
{
    // Null is tested before the type, so a null number or date shows "XXX" rather than a converted
    // default.
    if (valeur.isNull())
        return QStringLiteral("XXX");
    QLocale locale;
    // Without group separators 1500 shows as "1500"; the locale still gives the decimal sign.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (valeur.typeId()) {
    case QMetaType::Bool:
        return valeur.toBool() ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    case QMetaType::QDate:
        return locale.toString(valeur.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return locale.toString(valeur.toDateTime(), QLocale::ShortFormat);
    case QMetaType::Double:
        // The shortest digits that read back to the same value: 12.5 in a French locale gives
        // "12,5", with no trailing zeros.
        return locale.toString(valeur.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Int:
    case QMetaType::LongLong:
        return locale.toString(valeur.toLongLong());
    default:
        return valeur.toString();
    }
}

bool litTableauJudokas(Dialogs& ui, const OuvreBaseClub& ouvre, TableauJudokas& tableau)
{
    try {
        auto db = ouvre();
        auto rs = db->openRecordset(
            QStringLiteral("select * from judokas order by nom_judoka ASC, prénom_judoka ASC"));
        tableau.champs = rs->fieldNames();
        const int n = rs->fieldCount();
        // Rows are appended as they are read, so an exception leaves the field names and the
        // earlier rows in tableau.
        for (; !rs->eof(); rs->moveNext()) {
            QStringList ligne;
            ligne.reserve(n);
            for (int i = 0; i < n; ++i)
                ligne << texteCellule(rs->value(i));
            tableau.lignes << std::move(ligne);
        }
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        return false;
    }
    return true;
}

} // namespace vako
