#include "competition/pools/RankEntry.h"

#include "competition/pools/PoolStore.h"
#include "platform/dialogs/Dialogs.h"

#include <limits>

namespace vako {

std::optional<int> rangSaisi(const QString& texte)
{
    if (texte.isEmpty())
        return std::nullopt;
    // Only the ASCII digits: toUInt alone would take spaces and a sign.
    for (const QChar c : texte) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const uint rang = texte.toUInt(&ok);
    // The rank field is 16-bit: a larger number would fail the write.
    if (!ok || rang > uint(std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return int(rang);
}

bool Enregistre_Classements(PoolStore& store, Dialogs& ui, const QList<RankLine>& lignes)
{
    for (const RankLine& ligne : lignes) {
        const std::optional<int> rang = rangSaisi(ligne.texte);
        if (!rang) {
            ui.message(QStringLiteral("Un ou plusieurs classements ne sont pas valides"));
            return false;
        }
        if (!store.Modifie_Judoka_ds_STableau_Classem(ligne.jtabId, *rang))
            return false;
    }
    return true;
}

} // namespace vako
