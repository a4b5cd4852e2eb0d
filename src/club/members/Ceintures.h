#pragma once
// The belts of a member record: the texts of the "Ceinture" list, and for
// every belt but "Inconnue" its date and flag fields in Judokas and the label
// of the printed sheet.

#include <QString>
#include <QStringList>
#include <array>

namespace vako {

struct CeintureObtenue {
    QString texte;     // text of the "Ceinture" list, "Blanche"
    QString champDate; // "Bl"
    QString champTest; // "Bltst"
    QString etiquette; // label of the printed sheet, "Blanche : "
};

constexpr int NbCeinturesObtenues = 17;

// The seventeen belts, white first.
const std::array<CeintureObtenue, NbCeinturesObtenues>& ceinturesObtenues();

// The texts of the "Ceinture" list: "Inconnue" then the seventeen belts.
QStringList listeCeintures();

} // namespace vako
