#include "common/FileName.h"

namespace vako {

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
    name = name.toLower();
    name.remove(QLatin1Char('.') + ext);
    return {folder + name + QLatin1Char('.') + ext, chosen.isEmpty() || name.isEmpty()};
}

} // namespace vako
