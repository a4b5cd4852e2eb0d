#include "settings/INIFile.h"

#include "settings/TextFiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace vako {

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// The non-empty lines of the file; an empty list when it does not exist,
// nothing when it exists but cannot be read. Lines end with CR LF; a bare
// LF or CR (a file edited by hand) ends a line as well.
std::optional<QStringList> readLines(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QStringList();
    const std::optional<QString> text = readTextFile(path);
    if (!text)
        return std::nullopt;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    return text->split(lineEnd, Qt::SkipEmptyParts);
}

QString keyOf(const QString& line)
{
    return line.section(QLatin1Char('='), 0, 0);
}

QString valueOf(const QString& line)
{
    return line.section(QLatin1Char('='), 1, 1);
}

bool writeLines(const QStringList& lines, const QString& path)
{
    return writeTextFile(path, lines.join(LineBreak) + LineBreak);
}

bool breaksLine(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

} // namespace

QString Lire_INI(const QString& key, const QString& path)
{
    const std::optional<QStringList> lines = readLines(path);
    if (!lines)
        return QString();
    const QString wanted = key.toUpper();
    for (const QString& line : *lines) {
        if (keyOf(line).toUpper() == wanted)
            return valueOf(line);
    }
    return QString();
}

bool Ecrire_INI(const QString& key, const QString& value, const QString& path)
{
    if (breaksLine(key) || breaksLine(value) || key.contains(QLatin1Char('=')))
        return false;
    std::optional<QStringList> lines = readLines(path);
    if (!lines)
        return false;
    const QString wanted = key.toUpper();
    bool found = false;
    for (QString& line : *lines) {
        const QString stored = keyOf(line);
        if (stored.toUpper() == wanted) {
            line = stored + QLatin1Char('=') + value;
            found = true;
        }
    }
    if (!found)
        lines->append(key + QLatin1Char('=') + value);
    return writeLines(*lines, path);
}

bool Supprimer_INI(const QString& text, const QString& path)
{
    const std::optional<QStringList> lines = readLines(path);
    if (!lines)
        return false;
    const QString wanted = text.toUpper();
    QStringList kept;
    for (const QString& line : *lines) {
        if (!keyOf(line).toUpper().contains(wanted))
            kept.append(line);
    }
    return writeLines(kept, path);
}

QStringList iniKeys(const QString& path)
{
    QStringList keys;
    for (const QString& line : readLines(path).value_or(QStringList()))
        keys.append(keyOf(line));
    return keys;
}

} // namespace vako
