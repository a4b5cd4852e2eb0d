#pragma once
// ListTexts: the texts a judoka list shows beside the numbers of a row —
// club names, belt names, weight category labels, age category names for
// each sex — each read once per list rather than once per judoka.

#include "platform/db/Database.h"

#include <QHash>
#include <QPair>
#include <QString>

namespace vako {

struct ListTexts {
    QHash<int, QString> clubs;                 // C_ID -> C_Nom
    QHash<int, QString> ceintures;             // CE_ID -> belt name in name case
    QHash<int, QString> categoriesPoids;       // CP_ID -> "-30Kg"; -2 -> "Toutes catégories"
    QHash<QPair<int, bool>, QString> categoriesAge;   // (CA_ID, sex) -> name for that sex

    // Four queries: clubs, belts, weight categories, age categories.
    static ListTexts lire(dao::Database& db);

    QString club(int id) const { return clubs.value(id); }
    QString ceinture(int id) const { return ceintures.value(id); }
    QString categoriePoids(int id) const { return categoriesPoids.value(id); }
    QString categorieAge(int id, bool sexe) const { return categoriesAge.value(qMakePair(id, sexe)); }
};

} // namespace vako
