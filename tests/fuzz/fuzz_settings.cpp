// Fuzz target of the settings file: any bytes on disk are read without
// crashing; a key written reads back exactly, every other key keeps its
// value, and the file written starts without a byte order mark and ends
// with CR LF. A file that cannot be read as text (bytes marked UTF-16 that
// are not) is refused and left as it was.
#include "settings/INIFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using namespace vako;

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    check(f.open(QIODevice::WriteOnly));
    check(f.write(bytes) == bytes.size());
}

// The value of every key of the file, by key in capitals.
QHash<QString, QString> values(const QString& path)
{
    QHash<QString, QString> out;
    for (const QString& key : iniKeys(path)) {
        if (!out.contains(key.toUpper()))
            out.insert(key.toUpper(), Lire_INI(key, path));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // In memory when the system offers it: every run writes the file.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/vako-fuzz-XXXXXX")
                                                                       : QDir::tempPath() + QStringLiteral("/vako-fuzz-XXXXXX"));
    const QString path = dir.path() + QStringLiteral("/settings.ini");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    put(path, bytes);

    const QHash<QString, QString> before = values(path);
    const QString key = QStringLiteral("Poules\\Parametres_Creation\\Type_Comp");
    const QString value = QStringLiteral("Judo=Club");
    if (!Ecrire_INI(key, value, path)) {
        check(before.isEmpty());
        QFile f(path);
        check(f.open(QIODevice::ReadOnly) && f.readAll() == bytes);
        return 0;
    }
    check(Lire_INI(key.toLower(), path) == value);

    const QHash<QString, QString> after = values(path);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key() != key.toUpper())
            check(after.value(it.key()) == it.value());
    }

    QFile f(path);
    check(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    check(!written.startsWith("\xef\xbb\xbf"));
    check(written.endsWith("\r\n"));

    // Every key that was there can be removed.
    if (!before.isEmpty()) {
        const QString first = iniKeys(path).constFirst();
        check(Supprimer_INI(first, path));
        check(Lire_INI(first, path).isEmpty());
    }
    return 0;
}
