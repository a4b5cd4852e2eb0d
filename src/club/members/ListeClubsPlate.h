#pragma once
// The flat list of clubs (program/club/listeclu.vak): items separated by
// commas or line ends, an item between double quotes keeping its commas,
// five items per club, the first the club name. Printed as a header line,
// then the first four items of each club, one a line, under each other,
// with a rule after each club. The file is only read.

#include <QDate>
#include <QStringList>

namespace vako {

struct Services;
class Printer;

namespace ListeClubsPlate {

// The file read by the print.
QString chemin();

// The items of the text, in order (quotes removed; blanks around an
// unquoted item dropped; an unterminated quote runs to the end).
QStringList elements(const QString& texte);

// The printed lines: header, empty line, then per club its items 1 to 4,
// "______________" and an empty line. A short last club prints what it has.
QStringList lignes(const QStringList& elements, const QDate& aujourdhui);

// Prints the lines one under the other, a new page when one is full, and
// ends the document.
void dessine(Printer& imprimante, const QStringList& lignes);

// The whole action: "Allumez l'imprimante", the file read (missing: "Le
// fichier {path} est introuvable."), the printer dialog, the pages. False
// when nothing was printed.
bool imprime(Services& services);

} // namespace ListeClubsPlate

} // namespace vako
