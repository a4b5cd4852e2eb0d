#pragma once
// The flat list of clubs (program/club/listeclu.vak): items separated by
// commas or line ends, an item between double quotes keeping its commas,
// five items per club, the first the club name. Printed as a header line,
// then the first four items of each club, one a line, under each other,
// with a rule after each club. The file is only read. Without the file the
// same list is printed from the club directory (table Clubs).

#include <QDate>
#include <QList>
#include <QStringList>

namespace vako {

struct FicheClub;
struct Services;
class Printer;
class RepertoireClubs;

namespace ListeClubsPlate {

// The file read by the print.
QString chemin();

// The items of the text, in order (quotes removed; blanks around an
// unquoted item dropped; an unterminated quote runs to the end).
QStringList elements(const QString& texte);

// The printed lines: header, empty line, then per club its items 1 to 4,
// "______________" and an empty line. A short last club prints what it has.
QStringList lignes(const QStringList& elements, const QDate& aujourdhui);

// The same list from the club directory: header, empty line, then per club
// its name, officer, address, postcode and town and telephone (each line
// that has something to show), "______________" and an empty line.
QStringList lignesRepertoire(const QList<FicheClub>& clubs, const QDate& aujourdhui);

// Prints the lines one under the other, a new page when one is full, and
// ends the document.
void dessine(Printer& imprimante, const QStringList& lignes);

// The whole action: "Allumez l'imprimante", the file read (missing: the
// clubs of the directory instead; neither: "Le fichier {path} est
// introuvable et aucun club n'est enregistré."), the printer dialog, the
// pages. False when nothing was printed.
bool imprime(Services& services, RepertoireClubs& repertoire);

} // namespace ListeClubsPlate

} // namespace vako
