#pragma once
// "Imprimer toutes les feuilles": the tables whose pool sheets go into one
// document, in table order, all of them or those of the age categories,
// sex and weight categories chosen.

#include <QList>
#include <QSet>
#include <QtGlobal>

#include <optional>

namespace vako {

namespace dao {
class Database;
}

struct ChoixFeuilles {
    QSet<int> categoriesAge;       // CA_ID; empty: every age category
    std::optional<bool> sexe;      // nothing: both
    QSet<int> categoriesPoids;     // CP_ID (-2: the tables of all weights); empty: every weight
};

// The numbers of the tables chosen, in table order; one query. Engine
// errors are thrown.
QList<qint16> tableauxAImprimer(dao::Database& db, const ChoixFeuilles& choix);

} // namespace vako
