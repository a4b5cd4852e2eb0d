#include "settings/INIFile.h"

#include "settings/TextFiles.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <memory>
#include <optional>

namespace vako {

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// A file written less than this before it was read may have been written
// again within the same tick of the file system's clock, leaving the same
// stamp: such a read is not trusted to stand for the file (the ticks of
// some file systems last up to two seconds).
constexpr qint64 ClockTickNs = 2'000'000'000;

QString keyOf(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? line : line.left(eq);
}

// Everything after the first "=": a value may hold "=" itself.
QString valueOf(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

// The non-empty lines of a settings text, and where each key is first found.
struct Settings {
    FileStamp stamp;
    bool trusted = false;                 // the stamp stands for this content
    QStringList lines;
    QHash<QString, qsizetype> firstLine;  // key in capitals -> index in lines

    static std::shared_ptr<Settings> parse(const QString& text)
    {
        // Lines end with CR LF; a bare LF or CR (a file edited by hand)
        // ends a line as well.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
        auto s = std::make_shared<Settings>();
        s->lines = text.split(lineEnd, Qt::SkipEmptyParts);
        s->firstLine.reserve(s->lines.size());
        // From the end, so that the first line of a key is the one kept.
        for (qsizetype i = s->lines.size() - 1; i >= 0; --i)
            s->firstLine.insert(keyOf(s->lines.at(i)).toUpper(), i);
        return s;
    }
};

// The last settings file read or written. One file is enough: every caller
// passes the same path.
struct Cache {
    QMutex mutex;
    QString path;
    std::shared_ptr<const Settings> settings;
};

Cache& cache()
{
    static Cache c;
    return c;
}

qint64 nowNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}

// The parsed file: empty when it does not exist, nothing when it exists but
// cannot be read.
std::shared_ptr<const Settings> load(const QString& path)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    const std::optional<FileStamp> stamp = fileStamp(path);
    if (stamp && c.settings && c.path == path && c.settings->trusted && c.settings->stamp == *stamp)
        return c.settings;

    const qint64 readAt = nowNs();
    const TextFileContent content = readTextFile(path, MaxSettingsFileBytes);
    if (content.fault == TextFileFault::Missing)
        return std::make_shared<Settings>();
    if (!content.ok())
        return nullptr;
    std::shared_ptr<Settings> parsed = Settings::parse(content.text);
    parsed->stamp = content.stamp;
    parsed->trusted = content.stamp.modifiedNs + ClockTickNs < readAt;
    c.path = path;
    c.settings = parsed;
    return parsed;
}

bool breaksLine(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Writes the lines and keeps them as the cached content of the file.
bool writeLines(const QStringList& lines, const QString& path)
{
    QString text = lines.join(LineBreak) + LineBreak;
    // Never a byte order mark: a reader that does not expect one would
    // take it into the first key.
    while (text.startsWith(QChar(u'\xfeff')))
        text.remove(0, 1);
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    if (!writeTextFile(path, text)) {
        c.settings.reset();
        return false;
    }
    std::shared_ptr<Settings> written = Settings::parse(text);
    if (const std::optional<FileStamp> stamp = fileStamp(path)) {
        written->stamp = *stamp;
        written->trusted = true;   // this program wrote it
        c.path = path;
        c.settings = written;
    } else {
        c.settings.reset();
    }
    return true;
}

} // namespace

QString Lire_INI(const QString& key, const QString& path)
{
    const std::shared_ptr<const Settings> s = load(path);
    if (!s)
        return QString();
    const auto it = s->firstLine.constFind(key.toUpper());
    return it == s->firstLine.cend() ? QString() : valueOf(s->lines.at(*it));
}

bool Ecrire_INI(const QString& key, const QString& value, const QString& path)
{
    if (breaksLine(key) || breaksLine(value) || key.contains(QLatin1Char('=')))
        return false;
    const std::shared_ptr<const Settings> s = load(path);
    if (!s)
        return false;
    QStringList lines = s->lines;
    const QString wanted = key.toUpper();
    bool found = false;
    if (s->firstLine.contains(wanted)) {
        for (QString& line : lines) {
            const QString stored = keyOf(line);
            if (stored.toUpper() == wanted) {
                line = stored + QLatin1Char('=') + value;
                found = true;
            }
        }
    }
    if (!found)
        lines.append(key + QLatin1Char('=') + value);
    return writeLines(lines, path);
}

bool Supprimer_INI(const QString& text, const QString& path)
{
    const std::shared_ptr<const Settings> s = load(path);
    if (!s)
        return false;
    const QString wanted = text.toUpper();
    QStringList kept;
    for (const QString& line : s->lines) {
        if (!keyOf(line).toUpper().contains(wanted))
            kept.append(line);
    }
    return writeLines(kept, path);
}

QStringList iniKeys(const QString& path)
{
    QStringList keys;
    if (const std::shared_ptr<const Settings> s = load(path)) {
        for (const QString& line : s->lines)
            keys.append(keyOf(line));
    }
    return keys;
}

} // namespace vako
