#pragma once
// The age categories of the meets: the rows of Années of the categories
// file and the rules that place a member in one of them.

#include "club/db/FichierCategories.h"

#include <QList>

namespace vako {

// The rows of Années (youngest first). Throws the engine's error.
QList<LigneAnnees> lireCategoriesRencontre(Dialogs& ui);

// Born in one of the row's years.
bool neDansAnnees(const LigneAnnees& l, int annee);

// The pair of times (0 to 6) of an age group, -1 for a group that has none
// ("Baby").
int paireDuGroupe(const QString& groupe);

// The printed rule of the lists: born in one of the row's years or, for a
// row of a single year (the seniors), before it.
bool appartient(const LigneAnnees& l, int annee);

} // namespace vako
