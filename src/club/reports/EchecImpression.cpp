/*
 * Ends a print run in one of two ways. Abandoning reads the printer's last error, kills the
 * document, and shows the fixed message with that reason on a second line. Finishing abandons on
 * an earlier error, or else sends the document and reports a failure of the send.
 */
#include "club/reports/EchecImpression.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/print/Printer.h"

namespace vako {

namespace {

void signale(Dialogs& ui, const QString& raison)
{
    QString texte = texteErreurImpression();
    if (!raison.isEmpty())
        texte += QLatin1Char('\n') + raison;
    ui.message(texte, MsgIcon::Critical);
}

} // namespace

QString texteErreurImpression()
{
    return QStringLiteral("Une erreur s'est produite, essayez de nouveau.");
}

void abandonneImpression(Dialogs& ui, Printer& p)
{
    // Read before killDoc, so the reason shown is the error that stopped the run.
    const QString raison = p.lastError();
    p.killDoc();
    signale(ui, raison);
}

bool termineImpression(Dialogs& ui, Printer& p)
{
    if (!p.lastError().isEmpty()) {
        abandonneImpression(ui, p);
        return false;
    }
    p.endDoc();
    // A failure of endDoc itself is only reported; the document is not killed afterwards.
    const QString erreur = p.lastError();
    if (!erreur.isEmpty()) {
        signale(ui, erreur);
        return false;
    }
    return true;
}

} // namespace vako
