/*
 * Reads a typed day-month-year date, with separators or run together, into a QDate, and words the
 * message for a refused text.
 */
#include "common/DateSaisie.h"

#include <QRegularExpression>

namespace vako {

const QString FormeDateSaisie = QStringLiteral("dd/MM/yyyy");

namespace {

// Four digits are the year itself. With two, e.g. today in 2024: plusTard 2034, century 2000; "45"
// gives 2045 > 2034, so 1945; "34" stays 2034.
int annee(const QString& chiffres, const QDate& aujourdhui)
{
    const int a = chiffres.toInt();
    if (chiffres.size() == 4)
        return a;
    // The century that puts the year in [today - 89, today + 10].
    const int plusTard = aujourdhui.year() + 10;
    int siecle = (plusTard / 100) * 100;
    if (siecle + a > plusTard)
        siecle -= 100;
    return siecle + a;
}

} // namespace

std::optional<QDate> lireDate(const QString& texte, const QDate& aujourdhui)
{
    static const QRegularExpression separee(
        QStringLiteral("^(\\d{1,2})\\s*[/.\\- ]\\s*(\\d{1,2})\\s*[/.\\- ]\\s*(\\d{4}|\\d{2})$"));
    // Run-together dates need a two-digit day and month: "290212" matches, "2922012" does not.
    static const QRegularExpression collee(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4}|\\d{2})$"));
    const QString t = texte.trimmed();
    QRegularExpressionMatch m = separee.match(t);
    if (!m.hasMatch())
        m = collee.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(annee(m.captured(3), aujourdhui), m.captured(2).toInt(), m.captured(1).toInt());
    // QDate is invalid for a day that does not exist; four-digit years before 1800, as in
    // "01/01/0012", are refused too.
    if (!d.isValid() || d.year() < 1800)
        return std::nullopt;
    return d;
}

QString messageDateRefusee(const QString& texte)
{
    if (texte.trimmed().isEmpty())
        return QStringLiteral("Tapez une date : le jour, le mois et l'année, par exemple 29/02/2012 ou 29022012.");
    return QStringLiteral("« %1 » n'est pas une date valide. Tapez le jour, le mois et l'année, par exemple "
                          "29/02/2012 ou 29022012.")
        .arg(texte.trimmed());
}

} // namespace vako
