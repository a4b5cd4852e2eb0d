/*
 * Marks a cell text that a spreadsheet would read as a formula, so that it stays text.
 */
#include "common/FormuleTableur.h"

#include <QRegularExpression>

namespace vako {

QString neutraliseFormule(const QString& cellule)
{
    // Matches "-12", "-3,5" or "-180 €"; "-1e3" or "-A1" does not match.
    static const QRegularExpression montantNegatif(QStringLiteral("^-[0-9]+([.,][0-9]+)?( €)?$"));
    if (cellule.isEmpty() || !QStringLiteral("=+-@").contains(cellule.at(0)))
        return cellule;
    if (cellule == QLatin1String("-") || montantNegatif.match(cellule).hasMatch())
        return cellule;
    return QLatin1Char('\'') + cellule;
}

} // namespace vako
