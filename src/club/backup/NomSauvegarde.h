#pragma once
// The name of a backup file: the name chosen in a file dialog is cut before
// the first dot of its file name (never of a folder) and ".sjd" appended.
// An existing file whose name differs only by letter case is used under its
// own name.

#include <QString>

namespace vako {

class Dialogs;

// The completed name of `choisi`; empty when nothing is left before the dot
// (".sjd", "/a/.b").
QString Complete_Nom_Sauv(const QString& choisi);

// Input_Nom_Sauv: asks where to write a backup. True with `nom` set to the
// completed name; false when the user cancelled or refused to replace the
// completed file, or the name was unusable (said in a message).
bool Input_Nom_Sauv(Dialogs& ui, QString& nom);

// Asks which backup to restore. An existing chosen file is taken as chosen;
// another name is completed as for a backup. False when cancelled or the
// name was unusable.
bool Input_Nom_Restauration(Dialogs& ui, QString& nom);

} // namespace vako
