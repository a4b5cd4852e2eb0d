#include "competition/pools/JudokaParNumero.h"

#include "competition/entries/CompetitionEntries.h"
#include "competition/db/TextRows.h"

namespace vako {

int Judoka_Du_Numero(CompetitionEntries& c6)
{
    Dialogs& ui = c6.services().dialogs;
    const QString texte = ui.input(QStringLiteral("Numéro du judoka"));
    // An empty answer is the box cancelled: nobody is chosen.
    if (texte.isEmpty())
        return -1;
    for (const QChar ch : texte)
        if (!ch.isDigit() || ch.unicode() > 127) {
            ui.inform(QStringLiteral("Le numéro du judoka n'est pas valide"), MsgIcon::Exclamation);
            return -1;
        }
    // Judoka ids are 16-bit: a longer number cannot be one.
    bool ok = false;
    const int numero = texte.toInt(&ok);
    if (!ok || numero > 32767 || col(c6.Cherche_Judoka(numero), 1).isEmpty()) {
        ui.inform(QStringLiteral("Le judoka n°%1 n'existe pas.").arg(texte), MsgIcon::Exclamation);
        return -1;
    }
    return numero;
}

} // namespace vako
