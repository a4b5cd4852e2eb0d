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

#include <QList>
#include <QString>

namespace vako {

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

class Class8 {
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

    // The page kit that prints a table's pool sheets, set by the competition
    // session; the automatic creation offers to print the tables it made
    // only while one is set. Not owned.
    void setImpressions(ImpressionTableaux* impressions) { m_impressions = impressions; }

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

    CompetitionPools& m_classe6;
    Services& m_services;
    Class10 m_regedit;
    ImpressionTableaux* m_impressions = nullptr;
};

} // namespace vako
