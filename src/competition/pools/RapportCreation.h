#pragma once
// The report of an automatic creation: the pools left with a single judoka
// (he has nobody to fight) and the pools where judokas of one club meet
// because the clubs could not be kept apart, each with its table. Shown
// after the creation and printable.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vako {

class Class7;
namespace dao {
class Database;
}

struct PouleSignalee {
    qint16 tableau = 0;
    qint16 poule = 0;
    QString detail;   // the judoka alone, or the clubs met twice or more
};

struct RapportCreation {
    QList<PouleSignalee> seules;     // one judoka
    QList<PouleSignalee> memeClub;   // two judokas or more of a club

    bool vide() const { return seules.isEmpty() && memeClub.isEmpty(); }
    // The report, a line each, with its two headings.
    QStringList lignes() const;
};

// The report over the tables given, in table and pool order; one query.
// Engine errors are thrown.
RapportCreation rapportCreation(dao::Database& db, const QList<qint16>& tableaux);

// Prints the report (printer dialog through the kit; nothing when cancelled).
void IMPR_Rapport_Creation(Class7& kit, const RapportCreation& rapport);

} // namespace vako
