/*
 * Emulates registry keys and values with lines of the settings file. keyName builds
 * "<root>\<path>"; a key exists when some settings key starts with that name and a backslash; a
 * value is the settings key "<key name>\<value name>". A handle holds only the name and the file,
 * so closing it just clears it.
 */
#include "settings/Registre.h"

#include "settings/INIFile.h"

namespace vako {

namespace {

const QChar Sep = QLatin1Char('\\');

QString keyName(RegistryRoot root, const QString& path)
{
    // Leading and trailing backslashes are dropped, so "\Software\x\" and "Software\x" name the
    // same key; an empty path names the root itself.
    QString p = path;
    while (p.startsWith(Sep))
        p.remove(0, 1);
    while (p.endsWith(Sep))
        p.chop(1);
    return p.isEmpty() ? registryRootName(root) : registryRootName(root) + Sep + p;
}

// True when a line of the settings file lies below the key.
bool keyExists(const QString& name, const QString& settingsFile)
{
    // Compared in capitals with the separator appended, so a line under "...\Competition2" does
    // not make "...\Competition" exist.
    const QString prefix = (name + Sep).toUpper();
    for (const QString& stored : iniKeys(settingsFile)) {
        if (stored.toUpper().startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

QString registryRootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot: return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryRoot::CurrentUser: return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryRoot::LocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegistryRoot::Users: return QStringLiteral("HKEY_USERS");
    }
    // Reached only for a value outside the four enumerators.
    return QString();
}

RegistryKey Ouvre_Cle(RegistryRoot root, const QString& path, const QString& settingsFile)
{
    const QString name = keyName(root, path);
    if (!keyExists(name, settingsFile))
        return RegistryKey();
    return RegistryKey{name, settingsFile};
}

bool Existe_Cle(RegistryRoot root, const QString& path, const QString& settingsFile)
{
    RegistryKey key = Ouvre_Cle(root, path, settingsFile);
    const bool exists = key.isOpen();
    Ferme_Cle(key);
    return exists;
}

long Cree_Cle(RegistryRoot root, const QString& path, const QString& settingsFile)
{
    const QString name = keyName(root, path);
    if (keyExists(name, settingsFile))
        return RegSuccess;
    // The key's unnamed default value, empty, makes the key exist.
    return Ecrire_INI(name + Sep, QString(), settingsFile) ? RegSuccess : RegAccessDenied;
}

QString Lire_Valeur(const RegistryKey& key, const QString& valueName)
{
    if (!key.isOpen())
        return QString();
    QString text = Lire_INI(key.name + Sep + valueName, key.settingsFile);
    qsizetype first = 0;
    // Only spaces are trimmed, not tabs: "  5 " reads "5".
    while (first < text.size() && text.at(first) == QLatin1Char(' '))
        ++first;
    qsizetype last = text.size();
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

long Ecrire_Valeur(const RegistryKey& key, const QString& valueName, const QString& text)
{
    if (!key.isOpen())
        return RegInvalidHandle;
    // Checked before Ecrire_INI, so "=" in the text or a line break gives RegInvalidParameter
    // instead of the RegAccessDenied that a refused write would give.
    if (valueName.contains(QLatin1Char('=')) || text.contains(QLatin1Char('='))
        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return RegInvalidParameter;
    return Ecrire_INI(key.name + Sep + valueName, text, key.settingsFile) ? RegSuccess
                                                                           : RegAccessDenied;
}

void Ferme_Cle(RegistryKey& key)
{
    key = RegistryKey();
}

} // namespace vako
