#pragma once
// Every field of every member as text, for the member grid: the field names
// in table order, then one row per member in the order of name and first
// name. Null shows as "XXX", dates in the short form, yes/no fields as
// "Vrai"/"Faux", numbers in the locale.

#include "club/members/OuvreBaseClub.h"

#include <QList>
#include <QStringList>
#include <QVariant>

namespace vako {

class Dialogs;

struct TableauJudokas {
    QStringList champs;
    QList<QStringList> lignes;
};

// One value as the grid shows it.
QString texteCellule(const QVariant& valeur);

// Reads the table into `tableau`. An engine error is shown and answers
// false; what was read stays in `tableau`.
bool litTableauJudokas(Dialogs& ui, const OuvreBaseClub& ouvre, TableauJudokas& tableau);

} // namespace vako
