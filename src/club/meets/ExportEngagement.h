#pragma once
// The entry list written for the organiser of the meet: a comma-separated
// file (UTF-8 with a byte-order mark, CR LF), one line per entered member in
// the order of the printed list.

#include "club/meets/ListeEngagement.h"

namespace vako {

class ClubIdentity;

namespace ExportEngagement {

inline const QString EnTete =
    QStringLiteral("Nom,Prénom,Poids,Club,Catégorie d'âge,Date de naissance,ceinture,licence");

// "Poussinette", "Minime G", "Baby F" ...: the label of an age group for
// the sex of the licence ("M" boys, any other letter girls); empty for an
// unknown group.
QString etiquette(const QString& groupe, const QString& licence);

// The text of the file.
QString texte(const QList<CategorieEngages>& categories, const QString& club);

// Exporte_Liste: asks for the file, then writes it whole. False when
// cancelled, declined or failed.
bool Exporte_Liste(Services& services, ListeEngagement& liste, const ClubIdentity& club);

} // namespace ExportEngagement

} // namespace vako
