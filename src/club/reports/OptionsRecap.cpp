/*
 * Gives the season under way on a date, the fixed list of seasons the window offers, and the check
 * of the typed blank-row count. The check warns through the dialogs and answers no value when the
 * text is refused.
 */
#include "club/reports/OptionsRecap.h"

#include "platform/dialogs/Dialogs.h"

#include <QStringList>

namespace vako {

QString saisonDe(const QDate& jour)
{
    const int y = jour.year();
    // August starts a season: 15 September 2010 gives 2010/2011, and 3 March 2011 gives 2010/2011
    // too.
    const int debut = jour.month() >= 8 ? y : y - 1;
    return QStringLiteral("%1/%2").arg(debut).arg(debut + 1);
}

QStringList saisonsProposees()
{
    QStringList saisons;
    // Ten seasons, 2002/2003 through 2011/2012, oldest first.
    for (int y = 2002; y <= 2011; ++y)
        saisons << QStringLiteral("%1/%2").arg(y).arg(y + 1);
    return saisons;
}

std::optional<int> verifieLignesVierges(Dialogs& ui, QString& texte)
{
    // Any character outside 0 to 9, a sign or a blank included, refuses the text and resets it to
    // "0". The range refusal further down leaves the text as typed.
    for (const QChar c : std::as_const(texte)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            ui.inform(QStringLiteral("Ce nombre n'est pas valide."), MsgIcon::Exclamation);
            texte = QStringLiteral("0");
            return std::nullopt;
        }
    }
    // Leading zeros aside, more than three digits is beyond 100 whatever
    // their number: nothing is converted that could overflow.
    qsizetype zeros = 0;
    // The test zeros + 1 < size keeps the last character, so "000" leaves "0" and "0042" leaves
    // "42".
    while (zeros + 1 < texte.size() && texte[zeros] == QLatin1Char('0'))
        ++zeros;
    const QStringView chiffres = QStringView(texte).mid(zeros);
    const int n = chiffres.size() <= 3 ? chiffres.toInt() : -1;
    // An empty text passes the digit loop and converts to 0, hence its own test. "00150" gives 150
    // and "1234" gives -1, and both are refused.
    if (texte.isEmpty() || n < 0 || n > OptionsRecap::MaxLignesVierges) {
        ui.inform(QStringLiteral("Ce nombre doit être compris entre 0 et 100."), MsgIcon::Exclamation);
        return std::nullopt;
    }
    return n;
}

} // namespace vako
