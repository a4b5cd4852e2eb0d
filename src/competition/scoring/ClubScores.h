#pragma once
// ClubScores: the clubs' scores from the ranks of the pools. Every member
// row of a pool brings his club the points for taking part, plus the points
// of his rank for the ranks 1 to 6 (points by rank: Class10). The scores
// are summed in memory from one read of the clubs, the judokas and the
// member rows, and every club's C_Pts is written in one transaction.

#include "competition/db/CompetitionDatabase.h"
#include "competition/db/TextRows.h"
#include "platform/dialogs/Services.h"

#include <QList>
#include <QString>
#include <array>

namespace vako {

// The largest score the club table can keep (a 16-bit field).
constexpr int ScoreMaxEnregistrable = 32767;

// The line of a club in the window of the scores: "{position}e : {club}
// avec {score} Point(s)"; row (C_ID, C_Nom, score).
QString ligneScore(int position, const TextRow& club);

class ClubScores {
public:
    // `nbClubs` receives the number of present clubs.
    ClubScores(const CompetitionDatabase& base, Services& services, int& nbClubs)
        : m_base(base), m_services(services), m_nbClubs(nbClubs) { }

    // Computes and stores the scores; returns the present clubs best first
    // (equal scores in the clubs' stored order) as (C_ID, C_Nom, score).
    // A score above ScoreMaxEnregistrable is listed but not stored: a
    // message names the clubs concerned and their C_Pts keep their former
    // value. An engine error is shown; nothing is written and the list is
    // empty.
    TextRows Calcule_Pts_Clubs();

    // The sums themselves. points: [0] taking part, [1]..[6] ranks 1 to 6.
    struct Club {
        int id = 0;
        QString nom;
        bool present = false;
        int score = 0;
    };
    struct Membre {
        int judoka = 0;
        int classement = 0;   // 0 when no rank
    };
    // The clubs (in stored order) with their scores, best first, equal
    // scores in stored order. judokaClub: J_ID -> J_club; a member row
    // whose judoka or club is gone adds nothing.
    static QList<Club> calcule(QList<Club> clubs, const QHash<int, int>& judokaClub, const QList<Membre>& membres,
                               const std::array<qint16, 7>& points);

private:
    dao::Database& db() const { return m_base.db(); }

    const CompetitionDatabase& m_base;
    Services& m_services;
    int& m_nbClubs;
};

} // namespace vako
