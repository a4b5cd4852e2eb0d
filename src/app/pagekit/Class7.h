#pragma once
// Class7: the page layer every printout draws through — the
// printer dialog and orientation, the current font and its measure, boxes,
// the check that a line still fits on the page, the standard footer with its
// page number and page break, and the two logos. Coordinates are millimetres
// from the top left corner of the printable page; font sizes are points.
// Every drawing routine draws nothing while no printer was chosen or the
// last printer dialog was cancelled (Annuler).

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <memory>

class QImage;

namespace vako {

class ClubIdentity;
class Printer;
struct Services;

class Class7 {
public:
    // The club name and logos are read from `club` when drawn, so that a
    // change of the club identity reaches the next footer.
    Class7(Services& services, const ClubIdentity& club);
    // The identity of the running program.
    explicit Class7(Services& services);

    // Current writing position, millimetres.
    qint16 X_actuel = 0;
    qint16 Y_actuel = 0;
    // 1 portrait, 2 landscape.
    qint16 Orientation_Page = 1;
    // Size of the last text measured by Taille_Texte, rounded millimetres.
    qint16 Texte_Width = 0;
    qint16 Texte_Height = 0;
    // Body and title sizes of the list printers.
    qint16 Taille_Text = 11;
    qint16 Taille_Titre = 16;
    // The user cancelled the last printer dialog.
    bool Annuler = false;

    // Footers printed since the last printer chosen (or the last
    // Suite_papier).
    qint16 Nb_Pages() const { return m_pages; }
    // The document being drawn, or nullptr before the first printer chosen.
    // Callers end it (endDoc, or Fin_Document) after their last footer, or
    // abandon it.
    Printer* Imprimante() const { return m_printer.get(); }
    // The printer to draw on, or nullptr when nothing may be drawn (no
    // printer chosen yet, or the last dialog cancelled).
    Printer* dessin() const;
    // The club whose name and logos the pages show.
    const ClubIdentity& Club() const { return m_club; }

    // Asks for the printer. Cancelled: Annuler and nothing else changes.
    // Chosen: a new document in the orientation asked, in millimetres, with
    // the page counter back to 0.
    void Dim_papier(bool paysage);
    // The same without a dialog: the printer of the run (the one chosen
    // under "Imprimante", else the system's default). None: Annuler.
    // `titre` names the printout when a PDF file is asked for.
    void Papier_courant(bool paysage, const QString& titre = QString());
    // Goes on in the document already chosen, without a dialog, for the
    // next printout of a series: the pages to come take the orientation
    // asked and the page counter starts again from 0. Call it on a fresh
    // page (after a footer). Nothing happens while nothing may be drawn.
    void Suite_papier(bool paysage);
    // Ends the document (sends it) when one is being drawn.
    void Fin_Document();

    // The font of the next texts: name, bold, size, underline, italic and
    // colour, set in that order.
    void Format_Texte(const QString& police, qint16 taille, bool gras, bool italique,
                      bool souligne, const QColor& couleur);
    // Size of the text in the current font, millimetres; also kept rounded
    // in Texte_Width and Texte_Height.
    QSizeF Taille_Texte(const QString& texte);
    // Box from (x, y), outlined or filled in the colour.
    void Rectangle(qint16 x, qint16 y, qint16 largeur, qint16 hauteur,
                   const QColor& couleur, bool plein);
    // When a line of that height no longer fits above the footer (7 mm
    // from the bottom), prints the footer and goes on at the given position
    // of the next page.
    void Verif_Place(qint16 hauteur_ligne, qint16 x_nouvelle_page, qint16 y_nouvelle_page,
                     const QString& texte_gauche);
    // Footer of the current page (club line, page number, the caller's text,
    // club logo, rule), then a new page starting at (10, 15).
    void pied(const QString& texte_gauche);
    void LOGO_Club(qint16 x, qint16 y, qint16 largeur, qint16 hauteur);
    void Logo_Vako(qint16 x, qint16 y, qint16 largeur, qint16 hauteur);

private:
    void orientation(bool paysage);
    // A new document on `printer` (none: Annuler).
    void prend(std::shared_ptr<Printer> printer, bool paysage);
    void texteEn(double x, double y, const QString& texte);
    void image(const QImage& picture, double x, double y, double largeur, double hauteur);

    Services& m_services;
    const ClubIdentity& m_club;
    std::shared_ptr<Printer> m_printer;
    qint16 m_pages = 0;
};

} // namespace vako
