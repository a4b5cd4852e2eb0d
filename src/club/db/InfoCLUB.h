#pragma once
// InfoCLUB: the club password remembered for the run. It is held in memory
// only (never written, logged or shown), from the first good prompt until a
// failed open of the club database or a backup or restore forgets it.

#include <QString>

namespace vako {
class Dialogs;
}

namespace vako::InfoCLUB {

// The remembered password; when none is held, asks for it with the
// "Connexion" dialog (caption "Mot de passe de " and `path`) and remembers
// what it returns. Empty when the user cancelled.
QString Mot_De_Passe(Dialogs& ui, const QString& path);

// Makes `password` the remembered password.
void Retenir(const QString& password);

// Forgets the remembered password and the keys derived from it for the run.
void Oublier();

// True while a non-empty password is remembered.
bool Connu();

} // namespace vako::InfoCLUB
