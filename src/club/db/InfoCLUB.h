#pragma once
// InfoCLUB: the club password remembered for the run. It is held in memory
// only (never written, logged or shown), from the first good prompt until a
// failed open of the club database or a backup or restore forgets it.

#include <QString>

namespace vako::InfoCLUB {

// Makes `password` the remembered password.
void Retenir(const QString& password);

// Forgets the remembered password and the keys derived from it for the run.
void Oublier();

// True while a non-empty password is remembered.
bool Connu();

} // namespace vako::InfoCLUB
