#pragma once
// The seven boxes of the points by rank as typed: whole numbers of digits
// only, none empty, none above what a 16-bit field keeps.

#include <QStringList>
#include <array>
#include <optional>

namespace vako {

extern const QString PointsInvalides;   // the refusal shown for any bad box

// textes: the boxes for the ranks 1 to 6, then "Points Présence". The
// values in the order of Class10::Def_Pts_Fct_Class, or nothing when one
// box is not valid.
struct PointsParClassement {
    std::array<qint16, 6> rangs{};
    qint16 presence = 0;
};
std::optional<PointsParClassement> lirePoints(const QStringList& textes);

} // namespace vako
