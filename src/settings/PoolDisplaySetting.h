#pragma once
// The machine-wide choice "Visualisation automatique des poules" of the
// table screen, kept in the registry value "Visualise_poules_auto" of the key
// HKEY_LOCAL_MACHINE\Software\vako.exe\Competition.

#include <QString>

namespace vako {

// True when the value is missing, empty or not a boolean text.
bool Visualise_poules_auto(const QString& settingsFile);

// Stores the new state: creates the key when missing, and writes the value
// only when it differs from the stored text.
void Visualise_poules_auto_Sauv(bool value, const QString& settingsFile);

} // namespace vako
