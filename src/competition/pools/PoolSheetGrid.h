#pragma once
// The pool grid of a sheet, independent of any drawing: the fixed order of
// the fights of a pool, the grid of grey cells it gives, the block sizes by
// competition type, the unit sizes of a block and the pool-type labels.

#include <QList>
#include <QSizeF>
#include <QString>

namespace vako {

class PoolStore;

// One fight: the lines (1-based) of the two judokas who meet.
struct Combat {
    int a = 0;
    int b = 0;
    // Column heading, "{a}x{b}".
    QString titre() const;
    friend bool operator==(const Combat&, const Combat&) = default;
};

// The fights of a pool of n lines, column 1 first. A pool of more than six
// lines (only a damaged file holds one) fights as a pool of six, its extra
// lines taking part in no fight; no lines, no fights.
QList<Combat> Ordre_Combats(int n);

// The pool's grid: cases[line - 1][column - 1] is 0 when the judoka of that
// line fights in that column, 1 when the cell is greyed.
struct CasesTableau {
    int NB_Lignes = 0;
    int Nb_Col = 0;
    QList<Combat> combats;          // column headings, in order
    QList<QList<int>> cases;
};
CasesTableau Cases_Tableau(int n);

// Block size in millimetres of a pool of n lines by competition type
// (Class10::Type): friendly and youth grand prix have their own tables, rows
// beyond 5 lines (and any other n) take the row of 6. Other types have no
// sizes: an empty QSizeF.
QSizeF Taille_Poule(int n, int typeCompetition);

// Width of one grid unit of a block: the number cell 0.5, name 5, belt 1
// (with the belt column), club 4, two spacers of 0.1, one unit per fight,
// three result units and the right label 1 (when drawn).
double UM_Horz_Poule(double largeur, int combats, bool colonneCeinture, bool etiquetteDroite);
// Height of one grid unit: n body lines of 2 units under a header row of
// `hauteurEntete` units (0.75 on paper, 1 on screen).
double UM_Vert_Poule(double hauteur, int lignes, double hauteurEntete);

// Label of a pool's size class (STAB_Type).
QString Type_Tableau(int type);

// Label and size class of a stored pool; a pool that does not exist reads
// as size class 0 with the unknown-type label.
struct TypeTableauPoule {
    QString libelle;
    int taille = 0;     // STAB_Type: the most judokas the pool takes
};
TypeTableauPoule Type_Tableau_ID(PoolStore& store, int pool);

} // namespace vako
