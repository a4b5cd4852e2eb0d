/*
 * Holds the length check of the club's licence number and the text telling where that number comes
 * from.
 */
#include "common/LicenceClub.h"

namespace vako {

const QString OrigineLicenceClub = QStringLiteral(
    "Le n° de licence du club vient du « Numéro licenceFFJDA » de la fenêtre de démarrage (%1 caractères au "
    "plus). Corrigez-le avec le bouton « Corriger... » de l'onglet « Club ».")
                                       .arg(LongueurLicenceClub);

QString refusLicenceClub(const QString& texte)
{
    // Blanks around the text do not count: "  1234  " is taken as 4 characters.
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return QStringLiteral("Le n° de licence FFJDA du club n'est pas indiqué.");
    // A 9-character number gives "compte 9 caractères pour un maximum de 8".
    if (t.size() > LongueurLicenceClub)
        return QStringLiteral("Le n° de licence FFJDA du club compte %1 caractères pour un maximum de %2.")
            .arg(t.size())
            .arg(LongueurLicenceClub);
    return QString();
}

} // namespace vako
