#pragma once
// The members whose medical certificate has not been handed in: the list
// of the window (by surname, then first name; a member with no value in
// the field is not listed) and its printout, one centred line each under a
// bold title, with the page number in the footer.

#include "club/members/OuvreBaseClub.h"

#include <QDate>
#include <QStringList>
#include <optional>

namespace vako {

class ClubIdentity;
class PageClub;
struct Services;

namespace SansCertificat {

inline const QString Caption = QStringLiteral("Liste des judokas sans certificat médical");

// "{nom} {prénom}, N° licence : {licence}" of each member without
// certificate, in order.
QStringList lire(dao::Database& db);

// The window's list; "Aucun judoka trouvé" when empty. Nothing after a
// failure (left silent, logged).
std::optional<QStringList> liste(Services& services, const OuvreBaseClub& ouvre);

// The footer line of the printout.
QString textePied(const ClubIdentity& club, const QDate& aujourdhui);

// Draws the list on a page set up by choisitImprimante and ends the
// document.
void dessine(PageClub& page, const QStringList& entrees, const QString& textePied);

// The whole printout: the rows read again, "Aucun judoka trouvé" when there
// are none (nothing printed), the printer dialog (cancel: nothing printed),
// the pages. False when nothing was printed.
bool imprime(Services& services, const ClubIdentity& club, const OuvreBaseClub& ouvre);

} // namespace SansCertificat

} // namespace vako
