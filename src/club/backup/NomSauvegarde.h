#pragma once
// The name of a backup file: the whole name chosen in a file dialog with
// ".sjd" appended when it does not end with it already. Backups of older
// versions were named by cutting the chosen name at its first dot: a name
// to restore that does not exist is completed that way. An existing file
// whose name differs only by letter case is used under its own name.

#include <QString>

namespace vako {

class Dialogs;

// The name a backup is written under: the whole file name of `choisi`
// ("Sauvegarde club 13.12.2026" -> "Sauvegarde club 13.12.2026.sjd"); empty
// when nothing is left before ".sjd".
QString Complete_Nom_Sauv(const QString& choisi);

// The name of a backup to restore that does not exist as chosen: cut before
// the first dot of its file name (never of a folder), as older versions
// named their backups; empty when nothing is left before the dot.
QString Complete_Nom_Restauration(const QString& choisi);

// Input_Nom_Sauv: asks where to write a backup. True with `nom` set to the
// completed name; false when the user cancelled or refused to replace the
// completed file, or the name was unusable (said in a message).
bool Input_Nom_Sauv(Dialogs& ui, QString& nom);

// Asks which backup to restore. An existing chosen file is taken as chosen;
// another name is completed as for a backup. False when cancelled or the
// name was unusable.
bool Input_Nom_Restauration(Dialogs& ui, QString& nom);

} // namespace vako
