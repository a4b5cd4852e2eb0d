// Dealing of the candidates into the pools of an automatic creation: clubs
// are dealt whole, largest first, one judoka per cell in row order, so that
// judokas of one club land in different pools as long as there are pools
// enough.
#include "competition/pools/Class8.h"

#include "competition/pools/CompetitionPools.h"

#include <QHash>

namespace vako {

namespace {
// Field 1 of a candidate row is read as the judoka id, and field 5 (next line) as the club id,
// both narrowed to qint16.
qint16 judokaDe(const TextRow& row) { return qint16(col(row, 1).toInt()); }
qint16 clubDe(const TextRow& row) { return qint16(col(row, 5).toInt()); }
} // namespace

// Gives the non-empty cells of column c from top to bottom, skipping Vide, so a column left short
// yields a shorter list.
QList<qint16> GrilleRepartition::colonne(int c) const
{
    QList<qint16> ids;
    for (int r = 1; r <= m_lignes; ++r)
        if (at(r, c) != Vide)
            ids << at(r, c);
    return ids;
}

// Only the first borne(n, list.size()) rows become candidates, in list order; the order matters
// because clubMax breaks ties on it.
QList<Class8::Candidat> Class8::candidatsDe(const TextRows& list, int n)
{
    QList<Candidat> candidats;
    const int fin = borne(n, list.size());
    candidats.reserve(fin);
    for (int i = 0; i < fin; ++i)
        candidats << Candidat{judokaDe(list[i]), clubDe(list[i])};
    return candidats;
}

// Counts candidates per club and keeps the index where each club first appears. The largest club
// wins, and on a tie the club seen earliest wins, so the result does not depend on the QHash's
// iteration order. Example: clubs [3,5,5,3,7] give 3→(2,0), 5→(2,1), 7→(1,4), so club 3 is chosen.
// An empty list returns a default ClubMax.
Class8::ClubMax Class8::clubMax(const QList<Candidat>& candidats)
{
    struct Compte {
        int nombre = 0;
        int premier = 0;
    };
    QHash<qint16, Compte> comptes;
    for (int i = 0; i < candidats.size(); ++i) {
        auto it = comptes.find(candidats[i].club);
        if (it == comptes.end())
            comptes.insert(candidats[i].club, Compte{1, i});
        else
            ++it->nombre;
    }
    ClubMax best;
    // Holds the first index of the club currently kept in best, for the tie rule.
    int premier = 0;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it) {
        if (it->nombre > best.nombre || (it->nombre == best.nombre && it->premier < premier)) {
            best = ClubMax{it.key(), it->nombre};
            premier = it->premier;
        }
    }
    return best;
}

// The club's judokas come back in candidate order, which is the order Trie_Judokas takes them when
// the random setting is off.
QList<qint16> Class8::judokasDuClub(qint16 club, const QList<Candidat>& candidats)
{
    QList<qint16> ids;
    for (const Candidat& c : candidats)
        if (c.club == club)
            ids << c.judoka;
    return ids;
}

// Besides returning the largest club, stores its size in Nb_Judokas_ds_Club.
Class8::ClubMax Class8::Club_Max_Judokas(const TextRows& list, int n)
{
    const ClubMax max = clubMax(candidatsDe(list, n));
    Nb_Judokas_ds_Club = max.nombre;
    return max;
}

QList<qint16> Class8::Lst_Judokas_1_Club(qint16 club, const TextRows& list, int n)
{
    return judokasDuClub(club, candidatsDe(list, n));
}

// Drops every occurrence of id, and also every element past borne(n, ids.size()).
QList<qint16> Class8::Supprime_judoka_de_Lst(qint16 id, const QList<qint16>& ids, int n)
{
    QList<qint16> copie;
    const int fin = borne(n, ids.size());
    for (int i = 0; i < fin; ++i)
        if (ids[i] != id)
            copie << ids[i];
    return copie;
}

// The same filter applied to rows, comparing each row's field-1 judoka id.
TextRows Class8::Supprime_judoka_de_Lst_11(qint16 id, const TextRows& list, int n)
{
    TextRows copie;
    const int fin = borne(n, list.size());
    for (int i = 0; i < fin; ++i)
        if (judokaDe(list[i]) != id)
            copie << list[i];
    return copie;
}

// Fills the grid row by row, left to right, emptying one whole club before taking the next largest
// club among the remaining candidates. Consecutive judokas of a club therefore fall in consecutive
// columns. Example with C = 3 and clubs A(4), B(2): row 1 gets A A A, row 2 gets A B B, so A lands
// in columns 1, 2, 3, 1. Candidates beyond the R×C cells are not placed.
GrilleRepartition Class8::Trie_Judokas(const TextRows& list, int n, int R, int C)
{
    GrilleRepartition grille(R, C);
    QList<Candidat> restants = candidatsDe(list, n);
    const bool hasard = m_regedit.Judokas_ds_ordre_Rnd();
    QList<qint16> club;
    Nb_Judokas_ds_Club = 0;

    for (int r = 1; r <= R; ++r) {
        for (int c = 1; c <= C; ++c) {
            // When the candidates run out, the remaining cells stay as the grid was constructed.
            if (restants.isEmpty())
                return grille;
            // A new club is taken when the current one is used up. k below is then at least 1,
            // because the club comes from the remaining candidates.
            if (Nb_Judokas_ds_Club <= 0 || club.isEmpty()) {
                club = judokasDuClub(clubMax(restants).club, restants);
                Nb_Judokas_ds_Club = int(club.size());
            }
            const int k = int(club.size());
            // With the random setting the judoka is drawn with random.below(k) among the club's k
            // remaining judokas; otherwise the first is taken.
            const int choisi = hasard ? m_services.random.below(k) : 0;
            const qint16 judoka = club.takeAt(choisi);
            grille.set(r, c, judoka);
            // Removed in place: the remaining candidates keep their order.
            restants.removeIf([judoka](const Candidat& x) { return x.judoka == judoka; });
            --Nb_Judokas_ds_Club;
        }
    }
    return grille;
}

} // namespace vako
