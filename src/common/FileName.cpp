#include "common/FileName.h"

#include <QDir>

namespace vako {

namespace {

// The file of `folder` whose name is, without regard to case, either the
// name as typed (with its extension) or `lowered`, if any. Several such
// files: the one named as typed wins, then the lower-case one, then the first
// in name order.
QString fichierExistant(const QString& folder, const QString& lowered, const QString& typed)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    const QString typedLowered = typed.toLower();
    QString found;
    for (const QString& f : files) {
        const QString fl = f.toLower();
        if (fl != lowered && fl != typedLowered)
            continue;
        if (f == typed)
            return f;
        if (found.isEmpty() || f == lowered)
            found = f;
    }
    return found;
}

} // namespace

NomFichier nomFichierAvecExtension(const QString& chosen, const QString& extention)
{
    const QString ext = extention.toLower();
    QString folder;
    QString name = chosen;
    const qsizetype slash = chosen.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        folder = chosen.left(slash + 1);
        name = chosen.mid(slash + 1);
    }
    const QString dotExt = QLatin1Char('.') + ext;
    const QString typed = name.endsWith(dotExt, Qt::CaseInsensitive) ? name : name + dotExt;
    // The name with exactly one extension, in the case typed...
    QString keep = name;
    keep.remove(dotExt, Qt::CaseInsensitive);
    if (chosen.isEmpty() || keep.isEmpty())
        return {folder + keep + dotExt, true};
    keep += dotExt;
    // ... and as the lower-casing file systems of the system's origin would
    // name it, which an existing file may bear.
    const QString lowered = keep.toLower();
    const QString existing = fichierExistant(folder, lowered, typed);
    // A new file keeps the name as the user typed it.
    return {folder + (existing.isEmpty() ? keep : existing), false};
}

} // namespace vako
