#pragma once
// The tables of the club database that Class3 checks itself (Judokas and
// Presences are checked by the structure check, Def_Champ "CLUB"): for each,
// its fields in order with the type and size a new table gets, and the size
// a field gets when it is added to a table that exists already, where the
// two differ.

#include "common/Def_Champ.h"

#include <QHash>
#include <QList>
#include <QString>

namespace vako {

struct ClubTable {
    QString nom;
    QList<ChampDef> champs;          // in order, sizes of a new table
    QHash<QString, int> tailleAjout; // field -> size when added to an existing table
    bool separable = false;          // initial choice of the personalised backup
};

namespace ClubSchema {

// Judokas as verif_judokas completes it: the catalogue of the structure
// check, with the sizes that step gives the fields it has to add itself.
ClubTable judokas();
ClubTable clubs();
ClubTable tarifs();
ClubTable familles();
ClubTable cours();
ClubTable listEngageCompet();
ClubTable invitComp();

// Every table of the club database in the order they are created.
QStringList tables();

// The days of the week of a course, Monday first.
QStringList jours();
// The fourteen categories of an invitation.
QStringList categoriesInvitation();

} // namespace ClubSchema

} // namespace vako
