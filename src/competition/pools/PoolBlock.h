#pragma once
// One pool block of a sheet — header row, a line per judoka with his name,
// belt and club, a column per fight greyed where the line's judoka does not
// fight, and the result columns — drawn through the sheet layer, so that the
// printed sheet and the sheet on screen share it. Only the header row's
// height (in units) differs between the two.

#include "competition/db/TextRows.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace vako {

class SheetLayer;

// Where the columns and lines of a block lie.
class PoolBlockGeometry {
public:
    // A block of `lignes` lines at (x, y) of that size; a block without
    // lines is given the unit height of a block of one line (header only).
    PoolBlockGeometry(double x, double y, double largeur, double hauteur, int lignes,
                      bool colonneCeinture, bool etiquetteDroite, double hauteurEntete);
    PoolBlockGeometry(const QRectF& bloc, int lignes, bool colonneCeinture, bool etiquetteDroite,
                      double hauteurEntete)
        : PoolBlockGeometry(bloc.x(), bloc.y(), bloc.width(), bloc.height(), lignes, colonneCeinture,
                            etiquetteDroite, hauteurEntete) {}

    // The result cells, left to right.
    enum Resultat { Vict = 0, Pts = 1, Class = 2 };

    // The area the block was given.
    QRectF bloc() const { return m_bloc; }

    int lignes() const { return m_lignes; }
    int combats() const { return m_combats; }
    bool colonneCeinture() const { return m_ceinture; }
    bool etiquetteDroite() const { return m_droite; }
    double UM_Horz() const { return m_uh; }
    double UM_Vert() const { return m_uv; }
    double hauteurEntete() const { return m_hEntete; }

    // Cells of the header row (ligne 0) or of body line 1..lignes.
    QRectF numero(int ligne) const;
    QRectF nom(int ligne) const;
    QRectF ceinture(int ligne) const;   // empty without the belt column
    QRectF club(int ligne) const;
    QRectF combat(int ligne, int colonne) const;   // colonne from 1
    // Result cells: 0 "Vict.", 1 "Pts", 2 "Class".
    QRectF resultat(int ligne, int rang) const;
    // The right label column, the block's whole height (empty without it).
    QRectF droite() const;

private:
    double haut(int ligne) const;
    double hauteur(int ligne) const;
    QRectF cellule(int ligne, double x, double largeurUnites) const;

    QRectF m_bloc;
    double m_x, m_y;
    int m_lignes, m_combats;
    bool m_ceinture, m_droite;
    double m_uh, m_uv, m_hEntete;
    double m_xNom, m_xCeinture, m_xClub, m_xCombats, m_xResultats, m_xDroite;
};

// Font sizes and club texts the last block was drawn with.
struct PoolBlockSizes {
    float Taille_Etiquette = 0;   // the label in the top left cell
    float Taille_Num = 0;
    float Taille_Nom = 0;
    float Taille_Prenom = 0;
    float Taille_Gde = 0;
    float Taille_Club = 0;
    // Per member line: the club's short name was printed instead of its name.
    QList<bool> Use_Nom_Court;
};

// Draws the block. membres: the eight-field member rows (id text, surname,
// first name, club, club short name, belt, id, membership row), line i
// showing row i; lines after the last member show only their number.
PoolBlockSizes Dessine_Bloc_Poule(SheetLayer& feuille, const PoolBlockGeometry& bloc,
                                  const TextRows& membres, int nbMembres, const QString& etiquette);

} // namespace vako
