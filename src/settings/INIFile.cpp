#include "settings/INIFile.h"

#include "settings/TextFiles.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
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

QStringView keyOf(QStringView line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? line : line.first(eq);
}

// Everything after the first "=": a value may hold "=" itself.
QString valueOf(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

// A byte order mark where a line starts (files joined together, or one
// written by another program) is no part of its key.
QStringView withoutLeadingMarks(QStringView text)
{
    while (text.startsWith(QChar(u'\xfeff')))
        text = text.sliced(1);
    return text;
}

bool sameKey(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The non-empty lines of a settings file.
struct Settings {
    FileStamp stamp;
    bool trusted = false;                     // the stamp stands for this content
    QStringList lines;
    QHash<QString, qsizetype> found;          // key in capitals -> its first line, -1 for none

    static std::shared_ptr<Settings> parse(const QString& text)
    {
        // Lines end with CR LF; a bare LF or CR (a file edited by hand)
        // ends a line as well. Empty lines are dropped.
        auto s = std::make_shared<Settings>();
        qsizetype start = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
                continue;
            const QStringView line = withoutLeadingMarks(QStringView(text).sliced(start, i - start));
            if (!line.isEmpty())
                s->lines.append(line.toString());
            start = i + 1;
        }
        return s;
    }

    // The first line of the key, -1 for none. Each key is looked for once
    // per content of the file.
    qsizetype firstLine(QStringView key)
    {
        key = withoutLeadingMarks(key);
        const QString upper = key.toString().toUpper();
        if (const auto it = found.constFind(upper); it != found.cend())
            return *it;
        qsizetype index = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (sameKey(keyOf(lines.at(i)), key)) {
                index = i;
                break;
            }
        }
        found.insert(upper, index);
        return index;
    }
};

// The last settings file read or written, and the lock every operation
// holds. One file is enough: every caller passes the same path.
struct Cache {
    QMutex mutex;
    QString path;
    std::shared_ptr<Settings> settings;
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

// The parsed file (the cache's lock held): empty when it does not exist,
// nothing when it exists but cannot be read.
std::shared_ptr<Settings> load(Cache& c, const QString& path)
{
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

// Writes the lines and keeps them as the cached content of the file (the
// cache's lock held).
bool writeLines(Cache& c, const QStringList& lines, const QString& path)
{
    // No line starts with a byte order mark (see parse()): none is written.
    const QString text = lines.join(LineBreak) + LineBreak;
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
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    const std::shared_ptr<Settings> s = load(c, path);
    if (!s)
        return QString();
    const qsizetype line = s->firstLine(key);
    return line < 0 ? QString() : valueOf(s->lines.at(line));
}

bool Ecrire_INI(const QString& key, const QString& value, const QString& path)
{
    if (breaksLine(key) || breaksLine(value) || key.contains(QLatin1Char('=')))
        return false;
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    const std::shared_ptr<Settings> s = load(c, path);
    if (!s)
        return false;
    QStringList lines = s->lines;
    bool found = false;
    if (s->firstLine(key) >= 0) {
        for (QString& line : lines) {
            const QStringView stored = keyOf(line);
            if (sameKey(stored, withoutLeadingMarks(key))) {
                line = stored.toString() + QLatin1Char('=') + value;
                found = true;
            }
        }
    }
    if (!found)
        lines.append(withoutLeadingMarks(key).toString() + QLatin1Char('=') + value);
    return writeLines(c, lines, path);
}

bool Supprimer_INI(const QString& text, const QString& path)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    const std::shared_ptr<Settings> s = load(c, path);
    if (!s)
        return false;
    QStringList kept;
    for (const QString& line : s->lines) {
        if (!keyOf(line).contains(text, Qt::CaseInsensitive))
            kept.append(line);
    }
    return writeLines(c, kept, path);
}

QStringList iniKeys(const QString& path)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    QStringList keys;
    if (const std::shared_ptr<Settings> s = load(c, path)) {
        for (const QString& line : s->lines)
            keys.append(keyOf(line).toString());
    }
    return keys;
}

} // namespace vako
