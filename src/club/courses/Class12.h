#pragma once
// Class12: the French names of a date's weekday and month, in three sizes:
// "L" whole ("Lundi", "Janvier"), "C" short ("Lun", "Jan"), "1L" one letter.
// The size is compared in capitals; another size gives the whole weekday
// and an empty month.

#include <QDate>
#include <QString>

namespace vako::Class12 {

QString Jour_En_Lettres(const QDate& date, const QString& taille);
QString Mois_En_Lettres(const QDate& date, const QString& taille);

} // namespace vako::Class12
