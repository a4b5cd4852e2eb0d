/*
 * Holds one shared printer and a page count. prend installs the printer returned by the printer
 * dialog or the current-printer request, and every drawing call goes through dessin, which yields
 * nothing after a cancelled choice. Verif_Place and pied handle page breaks: footer, page count
 * up, writing position back to the top, new page.
 */
#include "app/pagekit/Class7.h"

#include "app/ClubIdentity.h"
#include "platform/dialogs/PrintoutTitle.h"
#include "platform/dialogs/Services.h"
#include "platform/print/FittedText.h"
#include "platform/print/Printer.h"

#include <QImage>
#include <algorithm>
#include <QLocale>

namespace vako {

namespace {
constexpr int MillimetreScale = 6;
// The rule above the footer, from the bottom of the page.
constexpr double FooterRule = 7;
} // namespace

Class7::Class7(Services& services, const ClubIdentity& club)
    : m_services(services), m_club(club)
{
}

Class7::Class7(Services& services) : Class7(services, ClubIdentity::current()) {}

Printer* Class7::dessin() const
{
    return Annuler ? nullptr : m_printer.get();
}

void Class7::Dim_papier(bool paysage)
{
    prend(m_services.dialogs.choosePrinter(), paysage);
}

void Class7::Papier_courant(bool paysage, const QString& titre)
{
    const PrintoutTitle nom(titre);
    prend(m_services.dialogs.currentPrinter(), paysage);
}

void Class7::prend(std::shared_ptr<Printer> printer, bool paysage)
{
    // No printer: only Annuler changes; the previous printer and page count stay, but dessin hides
    // them.
    if (!printer) {
        Annuler = true;
        return;
    }
    Annuler = false;
    m_printer = std::move(printer);
    m_pages = 0;
    orientation(paysage);
    m_printer->setScaleMode(MillimetreScale);
}

void Class7::orientation(bool paysage)
{
    Orientation_Page = paysage ? 2 : 1;
    m_printer->setOrientation(paysage ? PrinterOrientation::Landscape : PrinterOrientation::Portrait);
}

void Class7::Suite_papier(bool paysage)
{
    if (!dessin())
        return;
    m_pages = 0;
    orientation(paysage);
}

void Class7::Fin_Document()
{
    if (Printer* p = dessin())
        p->endDoc();
}

void Class7::Format_Texte(const QString& police, qint16 taille, bool gras, bool italique,
                          bool souligne, const QColor& couleur)
{
    Printer* p = dessin();
    if (!p)
        return;
    p->setFontName(police);
    p->setFontBold(gras);
    p->setFontSize(taille);
    p->setFontUnderline(souligne);
    p->setFontItalic(italique);
    p->setForeColor(couleur);
}

QSizeF Class7::Taille_Texte(const QString& texte)
{
    const Printer* p = dessin();
    // Without a printer the size is 0 by 0 and so are Texte_Width and Texte_Height; a width of
    // 12.6 rounds to 13.
    const QSizeF size = p ? QSizeF(p->textWidth(texte), p->textHeight(texte)) : QSizeF(0, 0);
    Texte_Width = qint16(qRound(size.width()));
    Texte_Height = qint16(qRound(size.height()));
    return size;
}

void Class7::Rectangle(qint16 x, qint16 y, qint16 largeur, qint16 hauteur,
                       const QColor& couleur, bool plein)
{
    if (Printer* p = dessin())
        p->line(x, y, x + largeur, y + hauteur, couleur, plein ? BoxMode::FilledBox : BoxMode::Box);
}

void Class7::Verif_Place(qint16 hauteur_ligne, qint16 x_nouvelle_page, qint16 y_nouvelle_page,
                         const QString& texte_gauche)
{
    const Printer* p = dessin();
    // A break happens once the line would reach the rule: on a page 297 high the limit is 290, so
    // Y 280 with a line of 10 breaks, Y 279 does not.
    if (!p || Y_actuel + hauteur_ligne < p->scaleHeight() - FooterRule)
        return;
    X_actuel = x_nouvelle_page;
    Y_actuel = y_nouvelle_page;
    pied(texte_gauche);
}

void Class7::texteEn(double x, double y, const QString& texte)
{
    // Uses m_printer without the dessin check; pied, its only caller, has already done it.
    Printer* p = m_printer.get();
    p->setCurrentX(x);
    p->setCurrentY(y);
    p->print(texte, false);
}

void Class7::pied(const QString& texte_gauche)
{
    Printer* p = dessin();
    if (!p)
        return;
    Format_Texte(QStringLiteral("Arial"), 8, false, true, false, Qt::black);
    const double largeur = p->scaleWidth();
    const double hauteur = p->scaleHeight();

    const QString ligne = m_club.Nom_Club + QStringLiteral(". Compétition du ")
        + QLocale().toString(m_services.clock.today(), QLocale::ShortFormat)
        + QStringLiteral(". Edité avec VAKO.EXE");
    // The footer line sits two text heights above the bottom of the page.
    const double y = hauteur - 2 * p->textHeight(ligne);
    // The three texts share the line without running into each other: the
    // caller's text takes at most two fifths of it, the centred line what
    // is left between it and the page number.
    const QString page = QStringLiteral("Page : ") + QString::number(m_pages + 1);
    const double largeurPage = p->textWidth(page);
    const FittedText gauche = fitText(*p, texte_gauche, largeur * 2 / 5 - 15);
    // With a width of 210 the caller's text gets at most 69; fitted to 40 with a page label 20
    // wide, cote is max(55, 20) + 2 = 57 and the club line is centred between 57 and 153.
    const double cote = std::max(15 + gauche.width, largeurPage) + 2;
    printCentredWithin(*p, cote, largeur - cote, y, ligne);

    // The label was built from m_pages + 1 before this increment, so the first footer reads "Page
    // : 1" and leaves the count at 1.
    ++m_pages;
    // Right-aligned: its measured width is taken off the printable width.
    texteEn(largeur - largeurPage, y, page);

    printWithin(*p, 15, y, largeur * 2 / 5 - 15, texte_gauche);
    // The club logo fills the 10 by 10 corner at the bottom left, under the rule.
    image(m_club.Logo_Club, 0, hauteur - 10, 10, 10);
    p->line(10, hauteur - FooterRule, largeur, hauteur - FooterRule, Qt::black);

    X_actuel = 10;
    Y_actuel = 15;
    p->newPage();
}

void Class7::image(const QImage& picture, double x, double y, double largeur, double hauteur)
{
    Printer* p = dessin();
    // A null image draws nothing.
    if (p && !picture.isNull())
        p->paintPicture(picture, x, y, largeur, hauteur);
}

void Class7::LOGO_Club(qint16 x, qint16 y, qint16 largeur, qint16 hauteur)
{
    image(m_club.Logo_Club, x, y, largeur, hauteur);
}

void Class7::Logo_Vako(qint16 x, qint16 y, qint16 largeur, qint16 hauteur)
{
    image(m_club.Logo_Programme, x, y, largeur, hauteur);
}

} // namespace vako
