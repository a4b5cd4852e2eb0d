#pragma once
// Class8: pool creation (the automatic creation of tables and pools and the
// dealing that keeps judokas of one club apart) and, in its own files, the
// printing of pool sheets. One shared instance is the competition window's
// Poules.

#include "competition/db/TextRows.h"
#include "competition/pools/Class10.h"
#include "competition/pools/ImpressionTableaux.h"
#include "competition/pools/PoolLayout.h"
#include "competition/pools/PoolSheetGrid.h"
#include "competition/pools/PoolSheetPlans.h"
#include "competition/pools/SheetLayer.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vako {

class Class7;
class CompetitionPools;

// The dealing grid: R rows (positions in a pool) by C columns (pools); each
// cell holds a judoka id or Vide.
class GrilleRepartition {
public:
    static constexpr qint16 Vide = -1;
    GrilleRepartition(int lignes = 0, int colonnes = 0)
        : m_lignes(qMax(lignes, 0)), m_colonnes(qMax(colonnes, 0)), m_cases(m_lignes * m_colonnes, Vide) {}
    int lignes() const { return m_lignes; }
    int colonnes() const { return m_colonnes; }
    // Cell (r, c), both numbered from 1.
    qint16 at(int r, int c) const { return m_cases.at((r - 1) * m_colonnes + (c - 1)); }
    void set(int r, int c, qint16 judoka) { m_cases[(r - 1) * m_colonnes + (c - 1)] = judoka; }
    // The judokas of column c, top to bottom, without the empty cells.
    QList<qint16> colonne(int c) const;
private:
    int m_lignes, m_colonnes;
    QList<qint16> m_cases;
};

class Class8 : public ImpressionTableaux {
public:
    explicit Class8(CompetitionPools& classe6);

    // ---- State of the last creation --------------------------------------------
    int NB_Max_J_Ds_Tab = 0;      // pool size of the current rule
    int Nb_Tableaux = 0;          // tables made by the last creation
    qint16 Num_Tab = 0;           // the single table of a youth grand prix of 32 or fewer
    int Nb_Judokas_ds_Club = 0;   // judokas left in the club being dealt

    // ---- Parameters (forwarded to Class10) ------------------------------------
    void Parametre_Creation();
    int Typ_Compet();
    int Nb_Max_Poules_ds_Tab();
    Class10& Regedit() { return m_regedit; }

    // ---- Automatic creation ----------------------------------------------------
    // Candidate lists are the eleven-field rows of Lst_Judoka_Pour_Crea_Poule:
    // field 1 the judoka id, 5 his club, 8 his weight category.

    // Button "Création Auto." of the new-pool window: confirmation window
    // Form105 when asked for, the creation, then the offer to print the
    // tables created. Returns the ids of the tables created.
    QList<qint16> Creation_Auto(const TextRows& list, qint16 cata, qint16 catp, bool sexe);

    // Creates tables and pools for the n first judokas of the list by the
    // competition type; another type than friendly or youth grand prix is
    // refused with "Opération impossible". All rows of one creation are
    // written in one transaction: a failure leaves nothing behind.
    QList<qint16> Crea_Poules_Auto(const TextRows& list, int n, qint16 cata, qint16 catp, bool sexe);
    QList<qint16> Crea_Poules_Comp_Typ_1(const TextRows& list, int n, qint16 cata, qint16 catp, bool sexe);
    QList<qint16> Crea_Poules_Comp_Typ_3(const TextRows& list, int n, qint16 cata, qint16 catp, bool sexe);

    // ---- Dealing ------------------------------------------------------------------
    // Deals the n first judokas of the list into an R × C grid row by row,
    // club after club, the largest club first.
    GrilleRepartition Trie_Judokas(const TextRows& list, int n, int R, int C);

    struct ClubMax {
        qint16 club = -1;
        int nombre = 0;
    };
    // The club with the most rows among the n first; on a tie the club whose
    // first judoka comes first. (-1, 0) for an empty list. Sets
    // Nb_Judokas_ds_Club.
    ClubMax Club_Max_Judokas(const TextRows& list, int n);
    // Judoka ids of the club among the n first rows, in list order.
    QList<qint16> Lst_Judokas_1_Club(qint16 club, const TextRows& list, int n);
    // Copies of the n first entries without the given judoka, order kept.
    static QList<qint16> Supprime_judoka_de_Lst(qint16 id, const QList<qint16>& ids, int n);
    static TextRows Supprime_judoka_de_Lst_11(qint16 id, const TextRows& list, int n);

    // ---- Pool sheets -----------------------------------------------------------------
    // Title of a competition type on the sheets.
    static QString Type_Competition(int type);

    // The pool grid (PoolSheetGrid.h); Cases_Tableau also keeps its line and
    // fight counts, Taille_Poule reads the competition type of the
    // parameters, Type_Tableau_ID keeps the pool's size class in
    // NB_Max_J_Ds_Tab (an engine error is thrown as dao::DaoError).
    int NB_Lignes = 0;
    int Nb_Col = 0;
    CasesTableau Cases_Tableau(int n);
    QSizeF Taille_Poule(int n) { return vako::Taille_Poule(n, Typ_Compet()); }
    static QString Type_Tableau(int type) { return vako::Type_Tableau(type); }
    QString Type_Tableau_ID(int pool);

    // What prints the tables a creation made (the competition session
    // hands this Class8 itself); the automatic creation offers to print
    // them only while one is set. Not owned.
    void setImpressions(ImpressionTableaux* impressions) { m_impressions = impressions; }

    // ---- Printing of the sheets (Class8_Printing.cpp, Class8_SheetParts.cpp) ----
    // The page kit the sheets are drawn through (the competition window's
    // Impressions); nothing is printed without one. Not owned.
    void setPageKit(Class7* kit) { m_kit = kit; }
    Class7* pageKit() const { return m_kit; }

    // Layout state of the last block or elimination table drawn:
    // millimetres of one grid unit, top of the next block of a friendly
    // sheet, font sizes of the member lines, and per member line whether
    // the club's short name was printed.
    double UM_Horz = 0;
    double UM_Vert = 0;
    double Y_Debu = 0;
    float Taille_Num = 0;
    float Taille_Nom = 0;
    float Taille_Prenom = 0;
    float Taille_Gde = 0;
    float Taille_Club = 0;
    QList<bool> Use_Nom_Court;

    // Prints every pool of the table: one printer choice, one document.
    // A table that is gone or has no judoka is not printed (a notice says
    // so); a cancelled printer dialog prints nothing and says nothing.
    void Impr_Tableau(qint16 table);
    // The tables in a row with one printer choice and into one document,
    // each table keeping its orientation, page numbers and footers.
    void Impr_Tableaux(const QList<qint16>& tableaux) override;
    // One pool of the table being printed, placed by the competition type
    // (index from 1, pools in order): the header and printer choice at the
    // first, page breaks, and after the last the elimination table, the
    // ranking box, the footer and the end of the document.
    void Impr_Poule_Position(int nbPoules, const TextRows& membres, int nbMembres, qint16 table, qint16 poule,
                             int judokasTableau, int index);
    // One pool block (PoolBlock.h) of `lignes` lines.
    void Poule(double x, double y, double largeur, double hauteur, const TextRows& membres, int nbMembres,
               int lignes, bool colonneCeinture, const QString& etiquette, bool etiquetteDroite);
    // Title, category and logos of the sheet; premier: the first page of
    // the table, where the printer is chosen (or, in a series, the
    // orientation of its pages set).
    void Entete_Tableau(qint16 table, bool premier);
    void Titre_Tableau(double x, double y, double largeur, double hauteur, int type, qint16 table);
    void Categorie_Tableau(double x, double y, double largeur, double hauteur, qint16 table);
    // Elimination table of `colonnes` stages, the entries labelled top to
    // bottom; more than 14 stages cannot be drawn ("Impossible de dessinner
    // le tableau !").
    void Tableau_Imp(const QStringList& libelles, double x, double y, double largeur, double hauteur,
                     int colonnes);
    // The box of the final ranking (four places).
    void Classement_Tableau(double x, double y, double largeur, double hauteur);

    // The sheet layer the sheets are drawn with.
    SheetLayer& Feuille() { return m_feuille; }

private:
    // A candidate as the dealing sees him.
    struct Candidat {
        qint16 judoka;
        qint16 club;
    };
    static QList<Candidat> candidatsDe(const TextRows& list, int n);
    static ClubMax clubMax(const QList<Candidat>& candidats);
    static QList<qint16> judokasDuClub(qint16 club, const QList<Candidat>& candidats);

    // n limited to 0..taille: the rows of a list that an operation uses.
    static int borne(int n, qsizetype taille) { return n < 0 ? 0 : int(qMin<qsizetype>(n, taille)); }
    QList<qint16> creer(const PoolLayout& layout, const TextRows& list, int n, qint16 cata, qint16 catp,
                        bool sexe);

    // ---- Printing ------------------------------------------------------------------
    // What a table's sheets show, read before the printer is chosen.
    struct TableauImprime {
        qint16 table = 0;
        bool existe = false;
        int type = 0;                 // competition type
        QString categorie;            // "Catégorie : ... ; ..."
        QList<qint16> poules;
        QList<TextRows> membres;      // per pool, in position order
        int judokas = 0;
    };
    TableauImprime lireTableau(qint16 table);      // engine errors thrown
    // The table being printed is `table` (read when it is not).
    bool tableauCourant(qint16 table);
    bool paysage() const;
    void entete(bool premier);
    int pageCourante() const;
    void finTravail();
    void pouleAmicaleSeule(const TextRows& membres, int n, qint16 poule);
    void pouleAmicale(int nbPoules, const TextRows& membres, int n, qint16 poule, int index);
    void pouleGrandPrix(int nbPoules, const TextRows& membres, int n, int judokas, int index);
    void dessineGrandPrix(int index, double y, int lignes, const TextRows& membres, int n);
    void finPlanGrandPrix(int dernier, int nbPoules);
    void allerPage(int page, const QString& pied);
    QString piedGrandPrix() const;
    QString piedAmical() const;

    CompetitionPools& m_classe6;
    Services& m_services;
    Class10 m_regedit;
    ImpressionTableaux* m_impressions = nullptr;
    Class7* m_kit = nullptr;
    SheetLayer m_feuille;
    TableauImprime m_tableau;
    bool m_serie = false;         // the printer of a series is chosen
    bool m_abandon = false;       // the printer dialog was cancelled
    int m_pages = 1;              // pages of the table being printed
    QList<PlaceBloc> m_blocs;     // friendly sheet: the place of each pool
    PlanGrandPrix m_plan;         // youth grand prix: the plan of the table
    bool m_ajuste = false;        // Poules_Ajust
    int m_lignesPrecedentes = 0;  // lines of the last pool drawn
};

} // namespace vako
