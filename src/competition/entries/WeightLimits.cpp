/*
 * Reads the two limits from the settings file, each trimmed and parsed by lirePoids. A key that
 * fails to parse leaves the struct's default in place, so each limit falls back on its own.
 */
#include "competition/entries/WeightLimits.h"

#include "app/ProgramFolders.h"
#include "competition/entries/WeightText.h"
#include "settings/INIFile.h"

namespace vako {

const QString LimitesPoids::Cle_Minimum = QStringLiteral("POIDS_MINIMUM");
const QString LimitesPoids::Cle_Maximum = QStringLiteral("POIDS_MAXIMUM");

LimitesPoids LimitesPoids::lire()
{
    LimitesPoids l;
    const QString fichier = ProgramFolders::settingsFile();
    if (const auto v = lirePoids(Lire_INI(Cle_Minimum, fichier).trimmed()))
        l.minimum = *v;
    if (const auto v = lirePoids(Lire_INI(Cle_Maximum, fichier).trimmed()))
        l.maximum = *v;
    return l;
}

} // namespace vako
