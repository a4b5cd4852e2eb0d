#pragma once
// The page of the club printouts: 2100 x 2970 units (tenths of a
// millimetre, swapped in landscape), a running line position that starts
// at 100, the page check that ends a page at 2700 and goes on at 100 of the
// next, and the small club footer (club logo, a rule, one centred line).
// Draws through the page kit Class7 (printer dialog, fonts, boxes, logo).

#include "app/pagekit/Class7.h"

#include <QString>

namespace vako {

class ClubIdentity;
class Printer;
struct Services;

class PageClub {
public:
    static constexpr double Largeur = 2100;
    static constexpr double Hauteur = 2970;
    static constexpr double Haut = 100;        // where a page starts
    static constexpr double LimiteBas = 2700;  // a line starting here goes to the next page

    // `textePied`: the centred line of the footer.
    PageClub(Services& services, const ClubIdentity& club, QString textePied);

    // Asks for the printer and sets the page up; false when cancelled.
    bool choisitImprimante(bool paysage = false);
    // Sets the page up on the printer of the run, without a dialog (a PDF
    // file is asked for, offered under `titre`); false when there is none.
    bool imprimanteCourante(bool paysage = false, const QString& titre = QString());
    // Ends the page (footer) and goes on at the top of a new one.
    void nouvellePage();

    Class7& kit() { return m_kit; }
    Printer& imprimante() { return *m_kit.Imprimante(); }

    // Running vertical position.
    double y = Haut;

    // Before a line: when y reached the bottom, footer, new page, y = 100.
    void verifPage();
    // The footer of the current page.
    void pied();
    // Ends the document: footer of the last page, then sent.
    void fin();

    // The font of the next texts (Arial, not italic, black).
    void police(double taille, bool gras = false, bool souligne = false);
    void texte(double x, double yTexte, const QString& t);
    // A text ending at the right edge of the page.
    void texteADroite(double yTexte, const QString& t);
    double largeurTexte(const QString& t);
    double hauteurTexte(const QString& t);
    void cadre(double x, double yCadre, double largeur, double hauteur);
    void ligne(double x1, double y1, double x2, double y2);

private:
    bool prepare(bool paysage);

    Class7 m_kit;
    QString m_textePied;
    double m_largeur = Largeur;
    double m_hauteur = Hauteur;
};

} // namespace vako
