#pragma once
// The member sheets of the chosen members in one document, on the printer
// of the run: members in the order of name and first name, each on his own
// pages, each page with the footer of the member sheet.

#include "club/members/ImpressionFiche.h"

#include <QList>
#include <QSet>

namespace vako {

namespace ImpressionFiches {

// What the sheets print for the members whose line is in `choisis`, in
// the order of name and first name. Families, courses and tariffs are read
// once per value, and each member gets his own (never his predecessor's).
QList<DonneesFiche> lire(dao::Database& db, const QSet<QString>& choisis);

// Imprime_Fiches: asks about the tariffs, then prints. False when nothing
// was sent (no member chosen, no printer, an error: the document abandoned).
bool Imprime_Fiches(Services& services, const ClubIdentity& club, const OuvreBaseClub& ouvre,
                    const QSet<QString>& choisis);

} // namespace ImpressionFiches

} // namespace vako
