/*
 * Turns a date's weekday or month into a French name. The names come from fixed tables indexed
 * from zero, and the table is chosen by the size code after it is upper-cased, so "c" and "C" are
 * the same.
 */
#include "club/courses/Class12.h"

#include <QStringList>

namespace vako::Class12 {

namespace {

QString nom(const QStringList& noms, int index)
{
    // An invalid QDate gives 0 for dayOfWeek() and month(), so the index is -1 and this returns an
    // empty text.
    return index >= 0 && index < noms.size() ? noms.at(index) : QString();
}

} // namespace

QString Jour_En_Lettres(const QDate& date, const QString& taille)
{
    static const QStringList longs{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    static const QStringList courts{"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"};
    static const QStringList lettres{"L", "M", "M", "J", "V", "S", "D"};
    const QString t = taille.toUpper();
    // QDate counts Monday as 1, so Monday maps to index 0 and Sunday (7) to 6.
    const int i = date.dayOfWeek() - 1;
    if (t == QLatin1String("C"))
        return nom(courts, i);
    if (t == QLatin1String("1L"))
        return nom(lettres, i);
    return nom(longs, i);
}

QString Mois_En_Lettres(const QDate& date, const QString& taille)
{
    static const QStringList longs{"Janvier", "Février", "Mars",    "Avril",     "Mai",      "Juin",
                                   "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
    static const QStringList courts{"Jan", "Fév", "Mar", "Avr", "Mai", "Juin", "Juil", "Août", "Sept", "Oct", "Nov", "Déc"};
    static const QStringList lettres{"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
    const QString t = taille.toUpper();
    const int i = date.month() - 1;
    // Unlike the weekday, the month needs an explicit "L"; any code other than L, C or 1L returns
    // an empty text.
    if (t == QLatin1String("L"))
        return nom(longs, i);
    if (t == QLatin1String("C"))
        return nom(courts, i);
    if (t == QLatin1String("1L"))
        return nom(lettres, i);
    return QString();
}

} // namespace vako::Class12
