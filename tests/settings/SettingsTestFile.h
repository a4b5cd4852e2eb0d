#pragma once
// The settings file of the test's program root, and raw access to its bytes.

#include "app/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QVariant>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace vako::test {

inline QString freshSettingsFile()
{
    QDir().mkpath(ProgramFolders::program());
    return ProgramFolders::settingsFile();
}

inline void putBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The file's bytes; nothing when it does not exist.
inline std::optional<QByteArray> bytesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

} // namespace vako::test

// Readable failure messages.
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << (v.isValid() ? v.typeName() : "invalid") << '(' << v.toString().toStdString() << ')';
}

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << QString::fromUtf8(b).replace(QLatin1String("\r\n"), QLatin1String("\\r\\n")).toStdString() << '"';
}
