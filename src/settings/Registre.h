#pragma once
// The registry of the program. This platform has none: a registry key is a
// group of settings-file keys named "<root>\<key path>\<value name>" (for
// example "HKEY_LOCAL_MACHINE\Software\vako.exe\Competition\Visualise_poules_auto").
// A key exists when the file holds a line below it; creating a key writes its
// unnamed default value. The operations return the registry's status codes.

#include <QString>

namespace vako {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// Status codes of the registry operations.
constexpr long RegSuccess = 0;            // ERROR_SUCCESS
constexpr long RegAccessDenied = 5;       // ERROR_ACCESS_DENIED: the settings file cannot be written
constexpr long RegInvalidHandle = 6;      // ERROR_INVALID_HANDLE
constexpr long RegInvalidParameter = 87;  // ERROR_INVALID_PARAMETER: a text the file cannot hold

// An open key: the key's full name and the settings file holding it.
// A default-constructed handle is the null handle (0).
struct RegistryKey {
    QString name;
    QString settingsFile;
    bool isOpen() const { return !name.isEmpty(); }
    explicit operator bool() const { return isOpen(); }
};

// Name of the root as the settings file spells it ("HKEY_LOCAL_MACHINE"...).
QString registryRootName(RegistryRoot root);

// The opened key, or the null handle when it does not exist.
RegistryKey Ouvre_Cle(RegistryRoot root, const QString& path, const QString& settingsFile);
bool Existe_Cle(RegistryRoot root, const QString& path, const QString& settingsFile);
// Creates the key (and so its parents); RegSuccess when it exists afterwards.
long Cree_Cle(RegistryRoot root, const QString& path, const QString& settingsFile);
// The value's text without leading and trailing blanks; empty text when the
// value is missing or the handle is null.
QString Lire_Valeur(const RegistryKey& key, const QString& valueName);
long Ecrire_Valeur(const RegistryKey& key, const QString& valueName, const QString& text);
void Ferme_Cle(RegistryKey& key);

} // namespace vako
