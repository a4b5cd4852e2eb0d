/*
 * Reads and stores one boolean choice through the registry emulation of Registre.h, under a fixed
 * key path and value name, with BooleanText giving its text form.
 */
#include "settings/PoolDisplaySetting.h"

#include "settings/BooleanText.h"
#include "settings/Registre.h"

namespace vako {

namespace {

const QString KeyPath = QStringLiteral("Software\\vako.exe\\Competition");
const QString ValueName = QStringLiteral("Visualise_poules_auto");

} // namespace

bool Visualise_poules_auto(const QString& settingsFile)
{
    RegistryKey key = Ouvre_Cle(RegistryRoot::LocalMachine, KeyPath, settingsFile);
    const QString text = Lire_Valeur(key, ValueName);
    Ferme_Cle(key);
    // An empty or unknown text gives nullopt, so the choice falls back to true.
    return textToBool(text).value_or(true);
}

void Visualise_poules_auto_Sauv(bool value, const QString& settingsFile)
{
    const QString text = boolToText(value);
    // Status codes are not reported: a value that cannot be stored reads as
    // the default next time.
    if (!Existe_Cle(RegistryRoot::LocalMachine, KeyPath, settingsFile)) {
        Cree_Cle(RegistryRoot::LocalMachine, KeyPath, settingsFile);
        // Opened only after Cree_Cle: until the key has a line in the settings file, Ouvre_Cle
        // returns the null handle.
        RegistryKey key = Ouvre_Cle(RegistryRoot::LocalMachine, KeyPath, settingsFile);
        Ecrire_Valeur(key, ValueName, text);
        Ferme_Cle(key);
    }
    RegistryKey key = Ouvre_Cle(RegistryRoot::LocalMachine, KeyPath, settingsFile);
    // Skips the write, and with it a rewrite of the whole settings file, when the stored text is
    // already the same.
    if (Lire_Valeur(key, ValueName) != text)
        Ecrire_Valeur(key, ValueName, text);
    Ferme_Cle(key);
}

} // namespace vako
