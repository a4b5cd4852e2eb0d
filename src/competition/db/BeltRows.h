#pragma once
// The eighteen belts every competition database holds; the identifier of a
// belt row equals its rank.

#include <QList>
#include <QString>

namespace vako {

struct BeltRow {
    int rang;
    QString grade;
    QString court;
    int ptsCompet;
};

const QList<BeltRow>& BeltRows();

} // namespace vako
