/*
 * Reads the members whose certificate field is 0 and turns each one into a text line, for the
 * window and for the printout. liste wraps the query for the window and only logs a database
 * failure. imprime reads the rows again, reports a failure in a message, asks for a printer and
 * hands the lines to dessine. dessine lays them out with PiedNumerote, which breaks pages and
 * numbers the footers, and ends the document before imprime looks at the printer's last error.
 */
#include "club/members/SansCertificat.h"

#include "app/ClubIdentity.h"
#include "club/members/Echec.h"
#include "club/members/PageClub.h"
#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Services.h"
#include "platform/print/Printer.h"

namespace vako::SansCertificat {

namespace {

const QString Aucun = QStringLiteral("Aucun judoka trouvé");

// The footer of this list: a rule at 2900, the page number on the left and
// the club line centred, both ending at the foot of the page.
class PiedNumerote {
public:
    PiedNumerote(PageClub& page, QString texte) : m_page(page), m_texte(std::move(texte)) {}

    // Switches to 7-point text without strike-through, so callers must set their own font again
    // afterwards. The counter goes up before the text is drawn, so the first footer reads "Page :
    // 1".
    void dessine()
    {
        m_page.police(7);
        m_page.imprimante().setFontStrikethru(false);
        m_page.ligne(0, 2900, PageClub::Largeur, 2900);
        ++m_numero;
        const QString numero = QStringLiteral("Page : ") + QString::number(m_numero);
        const double y = PageClub::Hauteur - m_page.hauteurTexte(m_texte);
        m_page.texte(100, y, numero);
        m_page.texte((PageClub::Largeur - m_page.largeurTexte(m_texte)) / 2, y, m_texte);
    }

    // Before a line: at 2700 or below, footer, new page, y = 100.
    void verifie()
    {
        if (m_page.y < PageClub::LimiteBas)
            return;
        m_page.y = PageClub::Haut;
        // The footer goes on the page being left, before newPage starts the next one.
        dessine();
        m_page.imprimante().newPage();
    }

private:
    PageClub& m_page;
    QString m_texte;
    int m_numero = 0;
};

void centre(PageClub& page, const QString& t, double ecart)
{
    // x = (Largeur − text width) / 2; y then moves down by the text height plus `ecart`.
    page.texte((PageClub::Largeur - page.largeurTexte(t)) / 2, page.y, t);
    page.y += page.hauteurTexte(t) + ecart;
}

} // namespace

QStringList lire(dao::Database& db)
{
    QStringList l;
    auto rs = db.openRecordset(QStringLiteral("SELECT nom_judoka, prénom_judoka, n_licence_judoka FROM Judokas "
                                              "WHERE certificat_médica = 0 ORDER BY nom_judoka, prénom_judoka"));
    for (; !rs->eof(); rs->moveNext())
        l << fieldText(*rs, QStringLiteral("nom_judoka")) + QLatin1Char(' ')
                + fieldText(*rs, QStringLiteral("prénom_judoka")) + QStringLiteral(", N° licence : ")
                + fieldText(*rs, QStringLiteral("n_licence_judoka"));
    return l;
}

std::optional<QStringList> liste(Services& services, const OuvreBaseClub& ouvre)
{
    QStringList l;
    try {
        BusyCursor sablier(services.dialogs);
        auto db = ouvre();
        l = lire(*db);
    } catch (const dao::DaoError& e) {
        logEngineError(e, "certificats");
        return std::nullopt;
    }
    // An empty result still returns the empty list after the message; only a database failure
    // gives nothing.
    if (l.isEmpty())
        services.dialogs.inform(Aucun);
    return l;
}

QString textePied(const ClubIdentity& club, const QDate& aujourdhui)
{
    return club.Nom_Club + QStringLiteral(". Liste au ") + Texte_Champ(QVariant(aujourdhui))
        + QStringLiteral(". Edité avec VAKO.EXE");
}

void dessine(PageClub& page, const QStringList& entrees, const QString& textePied)
{
    PiedNumerote pied(page, textePied);
    // The first line starts at 200; the check here breaks the page only if that start is already
    // past the limit.
    page.y = 200;
    pied.verifie();
    page.police(12, true);
    centre(page, QStringLiteral("   --- ") + Caption.toUpper() + QStringLiteral(" ---"), 100);
    page.police(10);
    for (const QString& e : entrees) {
        pied.verifie();
        // Set again for each line, because a page break leaves the footer's 7-point font in place.
        page.police(10);
        centre(page, e, 15);
    }
    // The last page gets its footer here, since verifie draws one only when it breaks a page.
    pied.dessine();
    page.imprimante().endDoc();
}

bool imprime(Services& services, const ClubIdentity& club, const OuvreBaseClub& ouvre)
{
    Dialogs& ui = services.dialogs;
    QStringList entrees;
    try {
        BusyCursor sablier(ui);
        auto db = ouvre();
        // The rows are read again rather than taken from the window, so the printout shows the
        // table as it stands now.
        entrees = lire(*db);
    } catch (const dao::DaoError& e) {
        signaleEchec(ui, QStringLiteral("Une erreur s'est produite, essayez de nouveau."), e);
        return false;
    }
    if (entrees.isEmpty()) {
        ui.inform(Aucun);
        return false;
    }
    PageClub page(services, club, QString());
    if (!page.choisitImprimante())
        return false;
    BusyCursor sablier(ui);
    dessine(page, entrees, textePied(club, services.clock.today()));
    const QString erreur = page.imprimante().lastError();
    if (!erreur.isEmpty()) {
        ui.message(QStringLiteral("Une erreur s'est produite.\n") + erreur, MsgIcon::Critical);
        return false;
    }
    return true;
}

} // namespace vako::SansCertificat
