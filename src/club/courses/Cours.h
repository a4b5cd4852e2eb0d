#pragma once
// What a course holds on screen and in table Cours: its designation, the
// eight age groups it is meant for and, per weekday, whether it takes place
// with its start time and duration. The field names of each box, the list
// entries of the courses and members, and the checks of a save.

#include <QString>
#include <QStringList>
#include <array>

namespace vako {

struct HoraireJour {
    bool actif = false;
    QString debut;
    QString duree;
};

struct SaisieCours {
    QString designation;
    std::array<bool, 8> categories{};   // Baby ... Senior
    std::array<HoraireJour, 7> jours{}; // Lundi ... Dimanche
};

namespace ChampsCours {

// "Baby", "Poussinet", ... "Senior": the age-group fields, box order.
const QStringList& categories();
// "Lundi" ... "Dimanche".
const QStringList& jours();
inline QString heure(int jour) { return QStringLiteral("heur_") + jours().at(jour); }
inline QString duree(int jour) { return QStringLiteral("durée_") + jours().at(jour); }

} // namespace ChampsCours

// "{Des_cours}, n° cours : {n}".
QString ligneCours(const QString& designation, int n);
// "{NOM} {prénom} ({année}), n° licence : {licence}".
QString ligneJudoka(const QString& nom, const QString& prenom, int annee, const QString& licence);

// The checks of a save, in order; the message of the first that fails, or
// an empty text.
QString refusSaisie(const SaisieCours& s);

} // namespace vako
