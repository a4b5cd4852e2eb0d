#pragma once
// ListPrintouts: the printed competition lists drawn through the page kit
// Class7 — an age category club by club with the weigh-in boxes
// (IMPR_Liste_Cata_Club), an age category by weight (IMPR_Liste_Cata_Catp)
// and the judokas club by club (IMPR_Liste_J_Club). Sizes in millimetres.
// Each asks for the printer first and prints nothing when it is cancelled;
// the texts of the rows (clubs, belts, categories) are read once per list.

#include "competition/db/TextRows.h"

#include <QString>

namespace vako {

class Class7;
class CompetitionEntries;

class ListPrintouts {
public:
    ListPrintouts(Class7& kit, CompetitionEntries& c6) : m_kit(kit), m_c6(c6) { }

    // Only field 1 (J_ID) of each row is read: the judokas are read again,
    // all in one query.
    void IMPR_Liste_Cata_Club(const QString& cata, const TextRows& liste_judokas, int nb_judokas);
    // Rows of eleven fields grouped by weight category, then club.
    void IMPR_Liste_Cata_Catp(const QString& texte, const TextRows& liste_judokas, int nb_judokas);
    // One full judoka row per judoka, grouped by club.
    void IMPR_Liste_J_Club(const QString& txt_haut, const TextRows& liste_judokas, int nb_judokas);

private:
    // The two lists by club: column at x 100 holds the licence, or the age
    // category with `colonneCata`.
    void listeParClub(const QString& titre, const TextRows& judokas, bool colonneCata);
    // Side of the weigh-in boxes: the height of "AZERTY" in Arial 10.
    qint16 coteCase();

    Class7& m_kit;
    CompetitionEntries& m_c6;
};

} // namespace vako
