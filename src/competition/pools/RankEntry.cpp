#include "competition/pools/RankEntry.h"

#include "common/EngineErrors.h"
#include "competition/pools/PoolStore.h"
#include "platform/dialogs/Dialogs.h"

#include <QMap>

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
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const RankLine& ligne = lignes.at(i);
        const std::optional<int> rang = rangSaisi(ligne.texte);
        if (!rang) {
            ui.message(QStringLiteral("Un ou plusieurs classements ne sont pas valides : ligne %1.").arg(i + 1));
            return false;
        }
        const EngineErrorWatch erreurs;
        if (!store.Modifie_Judoka_ds_STableau_Classem(ligne.jtabId, *rang)) {
            // No engine error: the judoka was taken out of the pool while
            // the view was open. Saying nothing would leave the user
            // clicking a button that does nothing.
            if (!erreurs.reported())
                ui.message(QStringLiteral("Le judoka de la ligne %1 n'est plus dans cette poule : "
                                          "son classement n'est pas enregistré. Fermez la poule et rouvrez-la.")
                               .arg(i + 1),
                           MsgIcon::Exclamation);
            return false;
        }
    }
    return true;
}

namespace {

// "Deux", "Trois", ... judokas: the number in words up to six, the pool's
// largest size, in digits beyond.
QString nombreDeJudokas(qsizetype n)
{
    static const QStringList mots{QStringLiteral("Deux"), QStringLiteral("Trois"), QStringLiteral("Quatre"),
                                  QStringLiteral("Cinq"), QStringLiteral("Six")};
    return n >= 2 && n - 2 < mots.size() ? mots.at(n - 2) : QString::number(n);
}

} // namespace

bool Verifie_Classements(Dialogs& ui, const QList<RankLine>& lignes)
{
    const qsizetype n = lignes.size();
    QMap<int, qsizetype> parRang;
    for (qsizetype i = 0; i < n; ++i) {
        const std::optional<int> rang = rangSaisi(lignes.at(i).texte);
        if (!rang)
            return true;
        if (*rang < 1 || *rang > n) {
            ui.message(QStringLiteral("Le classement de la ligne %1 doit être compris entre 1 et %2.").arg(i + 1).arg(n),
                       MsgIcon::Exclamation);
            return false;
        }
        ++parRang[*rang];
    }
    for (auto it = parRang.cbegin(); it != parRang.cend(); ++it) {
        if (it.value() < 2)
            continue;
        const QString question = QStringLiteral("%1 judokas ont le rang %2 : confirmer ?")
                                     .arg(nombreDeJudokas(it.value()))
                                     .arg(it.key());
        if (!ui.askYesNo(question, MsgIcon::Question))
            return false;
    }
    return true;
}

} // namespace vako
