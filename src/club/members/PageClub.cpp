/*
 * Wraps the page kit with the geometry of club printouts: prepare scales the printer to the page
 * in tenths of a millimetre and puts y at the top, verifPage and nouvellePage move to the next
 * page after drawing the footer, and fin closes the document. One of choisitImprimante or
 * imprimanteCourante must succeed before any drawing, since imprimante dereferences the kit's
 * printer.
 */
#include "club/members/PageClub.h"

#include "platform/print/Printer.h"

namespace vako {

PageClub::PageClub(Services& services, const ClubIdentity& club, QString textePied)
    : m_kit(services, club), m_textePied(std::move(textePied))
{
}

bool PageClub::choisitImprimante(bool paysage)
{
    m_kit.Dim_papier(paysage);
    return prepare(paysage);
}

bool PageClub::imprimanteCourante(bool paysage, const QString& titre)
{
    m_kit.Papier_courant(paysage, titre);
    return prepare(paysage);
}

bool PageClub::prepare(bool paysage)
{
    // False when the kit reports Annuler or holds no printer; scale and y are then left as they
    // were.
    if (m_kit.Annuler || !m_kit.Imprimante())
        return false;
    // Landscape swaps the two sides: 2970 wide, 2100 high.
    m_largeur = paysage ? Hauteur : Largeur;
    m_hauteur = paysage ? Largeur : Hauteur;
    imprimante().scale(0, 0, m_largeur, m_hauteur);
    y = Haut;
    return true;
}

void PageClub::verifPage()
{
    // Below 2700 the line fits; at 2700 or more the footer is drawn and y returns to 100.
    if (y < LimiteBas)
        return;
    nouvellePage();
}

void PageClub::nouvellePage()
{
    pied();
    imprimante().newPage();
    y = Haut;
}

void PageClub::police(double taille, bool gras, bool souligne)
{
    m_kit.Format_Texte(QStringLiteral("Arial"), qint16(taille), gras, false, souligne, Qt::black);
}

void PageClub::pied()
{
    Printer& p = imprimante();
    police(7);
    p.setFontStrikethru(false);
    m_kit.LOGO_Club(1700, 500, 300, 300);
    ligne(0, 2870, m_largeur, 2870);
    // The footer line is centred horizontally, with its bottom on the page's bottom edge.
    texte((m_largeur - largeurTexte(m_textePied)) / 2, m_hauteur - hauteurTexte(m_textePied), m_textePied);
}

void PageClub::fin()
{
    pied();
    imprimante().endDoc();
}

void PageClub::texte(double x, double yTexte, const QString& t)
{
    Printer& p = imprimante();
    p.setCurrentX(x);
    p.setCurrentY(yTexte);
    p.print(t, false);
}

void PageClub::texteADroite(double yTexte, const QString& t)
{
    texte(m_largeur - largeurTexte(t), yTexte, t);
}

double PageClub::largeurTexte(const QString& t)
{
    return imprimante().textWidth(t);
}

double PageClub::hauteurTexte(const QString& t)
{
    return imprimante().textHeight(t);
}

void PageClub::cadre(double x, double yCadre, double largeur, double hauteur)
{
    // Coordinates are rounded and narrowed to 16-bit integers for the kit.
    m_kit.Rectangle(qint16(qRound(x)), qint16(qRound(yCadre)), qint16(qRound(largeur)), qint16(qRound(hauteur)),
                    Qt::black, false);
}

void PageClub::ligne(double x1, double y1, double x2, double y2)
{
    imprimante().line(x1, y1, x2, y2, Qt::black, BoxMode::Line);
}

} // namespace vako
