#pragma once
// One pool block of a sheet: where its cells lie (header row, one body line
// of two units per judoka line, fight cells and result cells) and its
// drawing through the sheet layer. The printed sheet and the sheet on
// screen differ only in the header height, the unit of the surface and the
// right label.

#include "competition/db/TextRows.h"
#include "competition/pools/PoolSheetGrid.h"

#include <QRectF>
#include <QString>

namespace vako {

class SheetLayer;

// The cells of a block, in the units of the surface. Rows: 0 is the header,
// 1..lignes the judoka lines.
class GeometrieBlocPoule {
public:
    // hauteurEntete: the header row height in units (0.75 on paper, 1 on
    // screen). The fight columns follow from the line count.
    GeometrieBlocPoule(const QRectF& bloc, int lignes, bool colonneCeinture, bool etiquetteDroite,
                       double hauteurEntete);

    double UM_Horz = 0;
    double UM_Vert = 0;
    int lignes() const { return m_lignes; }
    int combats() const { return m_combats; }
    bool colonneCeinture() const { return m_ceinture; }
    bool etiquetteDroite() const { return m_etiquetteDroite; }
    const QRectF& bloc() const { return m_bloc; }

    // The result cells, left to right.
    enum Resultat { Vict = 0, Pts = 1, Class = 2 };

    QRectF caseNumero(int rangee) const { return cellule(rangee, m_xNumero, 0.5); }  // the label on row 0
    QRectF caseNom(int rangee) const { return cellule(rangee, m_xNom, 5); }
    // Empty without the belt column.
    QRectF caseCeinture(int rangee) const { return m_ceinture ? cellule(rangee, m_xCeinture, 1) : QRectF(); }
    QRectF caseClub(int rangee) const { return cellule(rangee, m_xClub, 4); }
    // Fight column k, 1-based.
    QRectF caseCombat(int rangee, int k) const { return cellule(rangee, m_xCombats + (k - 1), 1); }
    QRectF caseResultat(int rangee, Resultat r) const { return cellule(rangee, m_xResultats + int(r), 1); }
    // The column of the right label, the block's full height (empty without it).
    QRectF caseEtiquetteDroite() const;

private:
    // Top and height of a row.
    double haut(int rangee) const;
    double hauteur(int rangee) const;
    QRectF cellule(int rangee, double colonne, double largeur) const;

    QRectF m_bloc;
    int m_lignes;
    int m_combats;
    bool m_ceinture;
    bool m_etiquetteDroite;
    double m_hauteurEntete;
    // Left edges of the columns, in units from the block's left edge.
    double m_xNumero = 0, m_xNom = 0, m_xCeinture = 0, m_xClub = 0, m_xCombats = 0, m_xResultats = 0,
           m_xEtiquetteDroite = 0;
};

// What a block is drawn with.
struct ContenuBlocPoule {
    // The eight-field rows of Cherche_Judokas_ds_STab, by position.
    TextRows membres;
    int nbMembres = 0;          // the rows shown: line i shows member i while i <= nbMembres
    QString etiquette;          // the label: top left cell, and the right column when drawn
};

// The font sizes a drawn block chose.
struct TaillesBlocPoule {
    float etiquette = 0;        // the label cell
    float numero = 0;
    float nom = 0;              // surnames and first names
    float ceinture = 0;
    float club = 0;             // club texts and the members' first fields
};

// Draws the block through the sheet layer: header, lines with their grey
// fight cells, and the member texts. A block of more lines than a pool of
// six fights as a pool of six, its further lines without fights.
TaillesBlocPoule Dessine_Bloc_Poule(SheetLayer& feuille, const GeometrieBlocPoule& geometrie,
                                    const ContenuBlocPoule& contenu);

} // namespace vako
