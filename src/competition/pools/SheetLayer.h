#pragma once
// SheetLayer: the drawing routines of the pool sheets, shared by the printed
// sheets (millimetres) and the sheet drawn on screen (twips): text centred in
// a box, boxes with an optional grey fill, one font size fitted to a column
// of boxes, the choice between a club's name and its short name, and today's
// date in words. Positions and sizes are in the units the drawing surface is
// in; only the margin kept inside a box depends on the unit.
// While there is nothing to draw on (no printer chosen, dialog cancelled),
// nothing is drawn or measured.

#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

namespace vako {

class Clock;
class Printer;

// The unit a sheet is drawn in and the margin a text keeps inside its box,
// per point of font size.
struct SheetUnits {
    int scaleMode;           // printer scale mode of the surface (6 mm, 1 twips)
    double margeParPoint;    // margin in that unit for each point of the font

    static SheetUnits millimetres() { return {6, 1.0 / 50}; }
    static SheetUnits twips() { return {1, 8}; }
};

class SheetLayer {
public:
    // The surface to draw on, asked at each call: nullptr draws nothing.
    using Surface = std::function<Printer*()>;

    // One box of a column whose texts share one size.
    struct Case {
        QString texte;
        float largeur = 0;
        float hauteur = 0;
    };
    // One club box: short name, the box, and the club's name.
    struct CaseClub {
        QString nom_court;
        float largeur = 0;
        float hauteur = 0;
        QString nom;
    };

    SheetLayer(Surface surface, const Clock& clock, SheetUnits units);

    // Current writing position.
    float X_actuel = 0;
    float Y_actuel = 0;
    // Size of the last text measured by Taille_Texte.
    float Text_Width = 0;
    float Text_Height = 0;
    // Size chosen for the club texts by the last Format_Texte_Clubs.
    float Taille_Club = 0;

    const SheetUnits& unites() const { return m_units; }

    // The font of the next texts: name, bold, underline, italic, colour, then
    // the size.
    void Dim_Texte(const QString& police, float taille, bool gras, bool italique,
                   bool souligne, const QColor& couleur);
    // Size of the text in the current font, also kept in Text_Width and
    // Text_Height.
    QSizeF Taille_Texte(const QString& texte);
    // The text centred both ways in the box, in the current font; cadre
    // outlines the box in black. avance_x moves X_actuel to the box's right
    // edge, avance_y moves Y_actuel to its bottom edge.
    void Imp_TXT_Centre(const QString& texte, float x, float y, float largeur, float hauteur,
                        bool avance_x, bool avance_y, bool cadre);
    // The box outlined in the colour, first filled with light grey when
    // plein; moves the position as Imp_TXT_Centre does.
    void Rectangle(float x, float y, float largeur, float hauteur, const QColor& couleur,
                   bool plein, bool avance_x, bool avance_y);
    // Sets and returns the one font size with which every text fits its box:
    // half a point below the largest size that fits the tightest box. When
    // no text fits at any size, 1 point.
    float Format_Texte(const QList<Case>& liste, const QString& police, bool gras,
                       bool italique, bool souligne, const QColor& couleur);
    // Per row, the club text to print: the name while it fits above 8
    // points, else the short name; empty when neither fits. The common size
    // goes into Taille_Club and becomes the current font size.
    QStringList Format_Texte_Clubs(const QList<CaseClub>& liste, const QString& police,
                                   bool gras, bool italique, bool souligne,
                                   const QColor& couleur);
    // Today in words: "1 Août 2026".
    QString Txt_Date() const;

private:
    // Largest size from `depuis` down to 1 by half points at which a text of
    // these measures per point fits the box, or 0 when none does.
    float tailleQuiTient(float depuis, double hauteurParPoint, double largeurParPoint,
                         float largeur, float hauteur) const;
    // Name, bold, underline, italic and colour of the font.
    void police(Printer& p, const QString& police, bool gras, bool italique, bool souligne,
                const QColor& couleur) const;

    Surface m_surface;
    const Clock& m_clock;
    SheetUnits m_units;
};

} // namespace vako
