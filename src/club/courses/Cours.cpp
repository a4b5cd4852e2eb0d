/*
 * Holds the course texts: the fixed field-name lists for the age-group boxes and weekdays, the
 * list lines shown for courses and members, and refusSaisie, which validates a course entry before
 * it is saved.
 */
#include "club/courses/Cours.h"

#include "common/TypedText.h"

namespace vako {

namespace ChampsCours {

const QStringList& categories()
{
    static const QStringList l{"Baby", "Poussinet", "Poussin", "Benjamin", "Minime", "Cadet", "Junior", "Senior"};
    return l;
}

const QStringList& jours()
{
    static const QStringList l{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    return l;
}

} // namespace ChampsCours

QString ligneCours(const QString& designation, int n)
{
    return designation + QStringLiteral(", n° cours : ") + QString::number(n);
}

QString ligneJudoka(const QString& nom, const QString& prenom, int annee, const QString& licence)
{
    // A year of 0 or less is left out, leaving empty parentheses, while 2010 gives "(2010)".
    return nom + QLatin1Char(' ') + prenom + QStringLiteral(" (") + (annee > 0 ? QString::number(annee) : QString())
        + QStringLiteral("), n° licence : ") + licence;
}

QString refusSaisie(const SaisieCours& s)
{
    if (!nomSaisiValide(s.designation))
        return QStringLiteral("Le nom du cours n'est pas valide.");
    // All start times, then all durations, are joined and checked in one call each, so the
    // inactive days are checked too.
    QString debuts, durees;
    for (const HoraireJour& j : s.jours) {
        debuts += j.debut;
        durees += j.duree;
    }
    if (!nomSaisiValide(debuts))
        return QStringLiteral("Une des heures de début du cours n'est pas valide.");
    if (!nomSaisiValide(durees))
        return QStringLiteral("Une des durées du cours n'est pas valide.");
    // Only active days need both a start and a duration; the message names the first incomplete
    // day, counting from Lundi.
    for (int i = 0; i < 7; ++i) {
        const HoraireJour& j = s.jours[size_t(i)];
        if (j.actif && (j.debut.isEmpty() || j.duree.isEmpty()))
            return QStringLiteral("Vous devez compléter les horaires de début du cours de ") + ChampsCours::jours().at(i)
                + QStringLiteral(" ET la durée du Cours.");
    }
    return QString();
}

} // namespace vako
