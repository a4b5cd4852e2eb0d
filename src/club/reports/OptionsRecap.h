#pragma once
// What the recap sheets print: the seventeen years of birth with their
// ticks, the season of the page head and the optional columns, the number
// of blank rows after each year. Also the checks of the window: the season
// proposed on a date, the blank-row count typed.

#include "club/db/CategoriesAge.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace vako {

class Dialogs;

struct OptionsRecap {
    static constexpr int NbAnnees = CategoriesAge::NbBoites;
    // The last row stands for its year and every earlier one.
    static constexpr int RangEtAvant = NbAnnees - 1;
    static constexpr int MaxLignesVierges = 100;

    std::array<QString, NbAnnees> annees;   // the year boxes, as shown
    std::array<bool, NbAnnees> cochees{};   // the rows ticked
    QString saison;                          // as typed
    bool parents = true;                     // a family band above each member row
    bool adhesions = true;                   // "1er", "2nd", "3eme", "Total"
    bool licence = true;
    bool enveloppes = true;
    bool reductions = true;                  // "Coupon Sport", "Pass-Sport", "Tarif aménagé"
    bool certificats = true;
    bool sexe = true;
    bool casesVides = false;                 // tariff, envelope, certificate, reductions empty
    int lignesVierges = 0;                   // after the members of each year
};

// The season under way on `jour`: "{y}/{y+1}" from August, else "{y-1}/{y}".
QString saisonDe(const QDate& jour);

// The seasons the window lists.
QStringList saisonsProposees();

// The blank-row count typed: digits only (else "Ce nombre n'est pas
// valide.", and the text becomes "0"), from 0 to 100 (else, an empty text
// too, "Ce nombre doit être compris entre 0 et 100."); warning icon. The
// count when the text is accepted; a long string of digits is simply out
// of range.
std::optional<int> verifieLignesVierges(Dialogs& ui, QString& texte);

} // namespace vako
