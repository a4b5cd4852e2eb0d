#pragma once
// The printed sheet of one member ("&Imprimer cette fiche"): read from the
// club database (the member by his Number, his family, course and tariff),
// then drawn on a club page: names, addresses, family, club and course, the
// tariff table when asked for, certificate, competition data, the belts
// block and the footer.

#include "club/members/OuvreBaseClub.h"
#include "club/members/FicheJudoka.h"
#include "club/members/ListesClub.h"

#include <optional>

namespace vako {

class ClubIdentity;
class PageClub;
struct Services;

struct DonneesFiche {
    FicheJudoka judoka;
    std::optional<Famille> famille;   // nothing: the family was deleted
    QString cours;                    // designation, empty when none
    std::optional<Tarif> tarif;       // nothing: no tariff of that designation
};

namespace ImpressionFiche {

// Reads what the sheet prints; nothing when the member is gone.
std::optional<DonneesFiche> lire(dao::Database& db, int Number);

// Draws the sheet on the current page, footer excepted (for a series).
void dessineFiche(PageClub& page, const DonneesFiche& d, bool avecTarifs);
// Draws the sheet on a page set up by choisitImprimante and ends the document.
void dessine(PageClub& page, const DonneesFiche& d, bool avecTarifs);

// The footer line of the sheet.
QString textePied(const ClubIdentity& club, const QDate& aujourdhui);

// The whole printout: the two prompts, the member read, the printer dialog
// (cancel: nothing printed, nothing said), the sheet. False when nothing
// was printed.
bool imprime(Services& services, const ClubIdentity& club, const OuvreBaseClub& ouvre, int Number);

} // namespace ImpressionFiche

} // namespace vako
