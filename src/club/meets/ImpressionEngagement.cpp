/*
 * Prints the entry list of a meet on the current printer, on a 2100 x 2970 scale. Imprime_Liste
 * fetches the entrants by category and draws the logo and the club name. Each non-empty category
 * then gets a header and one line per entrant, with shading on every other line. Page holds the
 * vertical position y and the page count. verifie and saut close the page with a footer once y
 * reaches Bas, and the last footer is drawn just before the document ends.
 */
#include "club/meets/ImpressionEngagement.h"

#include "app/ClubIdentity.h"
#include "common/EngineErrors.h"
#include "platform/dialogs/PrintoutTitle.h"
#include "platform/print/FittedText.h"
#include "platform/print/Printer.h"

#include <QLocale>
#include <cmath>

namespace vako::ImpressionEngagement {

namespace {

constexpr double Largeur = 2100;
constexpr double Bas = 2500;   // a line ending here goes to the next page
const QColor Grise(224, 224, 224);
constexpr double Marge = 10;   // between a text and the edge of its cell

class Page {
public:
    Page(Printer& p, const QString& pied) : m_p(p), m_pied(pied) {}

    void texte(double x, double y, const QString& t)
    {
        m_p.setCurrentX(x);
        m_p.setCurrentY(y);
        m_p.print(t, false);
    }
    // A text centred in its cell, kept inside it (a long surname gets a
    // smaller font, then is cut).
    void centre(double x1, double x2, double y, const QString& t)
    {
        printCentredWithin(m_p, x1 + Marge, x2 - Marge, y, t);
    }
    void police(double taille, bool gras)
    {
        m_p.setFontName(QStringLiteral("Arial"));
        m_p.setFontSize(taille);
        m_p.setFontBold(gras);
        m_p.setFontUnderline(false);
        m_p.setFontStrikethru(false);
    }
    void pied()
    {
        police(7, false);
        // The footer's rule and text both move up with the text height. Example: a height of 30
        // gives a = 80, so the rule lies at 2820 and the text at 2890.
        const double a = std::round(m_p.textHeight(m_pied) + 50);
        m_p.line(0, 2900 - a, Largeur, 2900 - a);
        // Pages are numbered from 1, the counter rising as each footer is drawn.
        ++m_pages;
        const QString page = QStringLiteral("Page : %1").arg(m_pages);
        texte(100, 2970 - a, page);
        // Centred on the page, clear of the page number.
        const double bord = 100 + m_p.textWidth(page) + 50;
        centre(bord, Largeur - bord, 2970 - a, m_pied);
        police(10, false);
    }
    void saut()
    {
        pied();
        m_p.newPage();
        y = 100;
    }
    void verifie()
    {
        // It is called once y has been advanced, so a next line that would start at or below Bas
        // goes to a new page, and the footer closes the current one.
        if (y >= Bas)
            saut();
    }

    double y = 0;

private:
    Printer& m_p;
    QString m_pied;
    int m_pages = 0;
};

} // namespace

bool Imprime_Liste(Services& services, ListeEngagement& liste, const ClubIdentity& club)
{
    Dialogs& ui = services.dialogs;
    QList<CategorieEngages> categories;
    try {
        categories = liste.engagesParCategorie();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        return false;
    }
    const PrintoutTitle titre(QStringLiteral("Liste d'engagement ") + liste.nomCompetition());
    std::shared_ptr<Printer> imprimante = ui.currentPrinter();
    if (!imprimante)
        return false;
    BusyCursor sablier(ui);
    Printer& p = *imprimante;
    p.setOrientation(PrinterOrientation::Portrait);
    p.scale(0, 0, Largeur, 2970);
    const QLocale locale;
    Page page(p, QStringLiteral("%1. Liste d'engagement des judokas pour la compétition de %2. Edité avec VAKO.EXE le : %3.")
                     .arg(club.Nom_Club, liste.nomCompetition(),
                          locale.toString(services.clock.today(), QLocale::ShortFormat)));

    if (!club.Logo_Club.isNull())
        p.paintPicture(club.Logo_Club, 100, 50, 250, 250);
    page.police(18, true);
    page.centre(400, Largeur - 400, 100, club.Nom_Club);   // clear of the logo
    // The first line starts 100 units below the bottom of the club name, which is drawn from y =
    // 100.
    page.y = 200 + p.textHeight(club.Nom_Club);
    page.police(10, false);

    for (const CategorieEngages& c : categories) {
        if (c.engages.isEmpty())
            continue;
        // A header needs 100 units above it, so a category starting within 100 of Bas begins on a
        // new page.
        if (page.y + 100 >= Bas)
            page.saut();
        page.police(14, true);
        // Example: group "poussin" gives the header "POUSSINS".
        const QString entete = (c.categorie.groupe + QLatin1Char('s')).toUpper();
        page.centre(50, 1050, page.y + 100, entete);
        page.y += p.textHeight(entete) + 150;
        page.police(10, false);
        page.verifie();
        bool grise = false;
        for (const Engage& e : c.engages) {
            // An empty surname is measured as "A" so that its line still has a height.
            const double h = p.textHeight(e.nom.isEmpty() ? QStringLiteral("A") : e.nom);
            // grise restarts for each category, so shading begins with each category's second
            // line. The box runs from 5 above the line to its bottom.
            if (grise)
                p.line(0, page.y - 5, Largeur, page.y + h, Grise, BoxMode::FilledBox);
            grise = !grise;
            page.texte(30, page.y, e.licence.left(1).toUpper());
            page.centre(50, 450, page.y, e.nom);
            page.centre(450, 850, page.y, e.prenom);
            page.centre(850, 1100, page.y, locale.toString(e.naissance, QLocale::ShortFormat));
            page.centre(1100, 1500, page.y, e.licence);
            page.centre(1500, 1850, page.y, e.ceinture);
            page.centre(1850, 2050, page.y,
                        (e.poids.isNull() ? QString() : QString::number(e.poids.toInt())) + QStringLiteral(" Kg"));
            page.y += h + 10;
            page.verifie();
        }
    }
    page.pied();
    p.endDoc();
    // If the printer reports an error after endDoc, the job is cancelled and the user is told.
    if (!p.lastError().isEmpty()) {
        p.killDoc();
        ui.message(QStringLiteral("Une erreur s'est produite, essayez de nouveau."), MsgIcon::Critical);
        return false;
    }
    return true;
}

} // namespace vako::ImpressionEngagement
