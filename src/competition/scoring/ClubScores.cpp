/*
 * Computes each club's score from the pool member rows and stores it in Clubs.C_Pts.
 * Calcule_Pts_Clubs reads the clubs, a J_ID to J_club map and the member rows, then passes them to
 * the static calcule with Class10's points per rank. It writes each score in one transaction,
 * skipping scores above ScoreMaxEnregistrable. It returns the present clubs as text rows and gives
 * the caller their count through the reference m_nbClubs. A dao::DaoError is reported, sets the
 * count to 0 and gives an empty list.
 */
#include "competition/scoring/ClubScores.h"

#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "competition/pools/Class10.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <algorithm>

namespace vako {

QString ligneScore(int position, const TextRow& club)
{
    // A row ("5", "X", "40") at position 2 reads "2e : X avec 40 Point(s)".
    return QStringLiteral("%1e : %2 avec %3 Point(s)").arg(position).arg(col(club, 2), col(club, 3));
}

QList<ClubScores::Club> ClubScores::calcule(QList<Club> clubs, const QHash<int, int>& judokaClub,
                                            const QList<Membre>& membres, const std::array<qint16, 7>& points)
{
    // Scores are reset to 0 so any score passed in does not count. The index finds a club's
    // position from its C_ID.
    QHash<int, int> index;   // C_ID -> position in clubs
    for (int i = 0; i < clubs.size(); ++i) {
        clubs[i].score = 0;
        index.insert(clubs.at(i).id, i);
    }
    for (const Membre& m : membres) {
        const auto judoka = judokaClub.constFind(m.judoka);
        if (judoka == judokaClub.cend())
            continue;
        const auto club = index.constFind(*judoka);
        if (club == index.cend())
            continue;
        // Each counted row earns points[0] for taking part, and ranks 1 to 6 add points[rank].
        // With points[0] = 2 and points[2] = 7, a second place brings 9, while rank 0 or a rank
        // above 6 brings only 2.
        int gain = points[0];
        if (m.classement >= 1 && m.classement <= 6)
            gain += points[m.classement];
        clubs[*club].score += gain;
    }
    // stable_sort keeps clubs with equal scores in their stored order.
    std::stable_sort(clubs.begin(), clubs.end(), [](const Club& a, const Club& b) { return a.score > b.score; });
    return clubs;
}

TextRows ClubScores::Calcule_Pts_Clubs()
{
    Dialogs& ui = m_services.dialogs;
    QList<Club> clubs;
    QList<Club> trop;
    try {
        dao::Database& base = db();
        {
            auto rs = base.openRecordset(QStringLiteral("SELECT C_ID, C_Nom, C_Present FROM Clubs"));
            for (; !rs->eof(); rs->moveNext())
                clubs.append({rs->value(0).toInt(), Texte_Champ(rs->value(1)), rs->value(2).toBool(), 0});
        }
        QHash<int, int> judokaClub;
        {
            auto rs = base.openRecordset(QStringLiteral("SELECT J_ID, J_club FROM Judokas"));
            for (; !rs->eof(); rs->moveNext())
                if (!rs->value(1).isNull())
                    judokaClub.insert(rs->value(0).toInt(), rs->value(1).toInt());
        }
        QList<Membre> membres;
        {
            auto rs = base.openRecordset(
                QStringLiteral("SELECT JTAB_Judoka, JTAB_Classement FROM Judoka_ds_Stab ORDER BY JTAB_ID"));
            for (; !rs->eof(); rs->moveNext())
                membres.append({rs->value(0).toInt(), rs->value(1).toInt()});
        }
        clubs = calcule(clubs, judokaClub, membres, Class10::Output_Pts_Fct_Class());

        dao::Transaction transaction(base);
        for (const Club& c : clubs) {
            // A score above 32767 is not written; the club keeps its former C_Pts but still
            // appears in the returned list and in the message.
            if (c.score > ScoreMaxEnregistrable) {
                trop.append(c);
                continue;
            }
            base.execute(QStringLiteral("UPDATE Clubs SET C_Pts = ? WHERE C_ID = ?"), {c.score, c.id});
        }
        transaction.commit();
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        m_nbClubs = 0;
        // Returns before the rows are built, so the caller gets an empty list and a count of 0.
        return {};
    }

    TextRows rows;
    // Only present clubs are returned and counted, although absent clubs also had their scores
    // written.
    for (const Club& c : clubs)
        if (c.present)
            rows.append({QString::number(c.id), c.nom, QString::number(c.score)});
    m_nbClubs = int(rows.size());

    if (!trop.isEmpty()) {
        QStringList noms;
        for (const Club& c : trop)
            noms << QStringLiteral("%1 (%2 points)").arg(c.nom).arg(c.score);
        ui.inform(QStringLiteral("Le score de ces clubs dépasse %1 points, la plus grande valeur que le fichier "
                                 "compétition peut garder : il est affiché et imprimé mais n'est pas enregistré.\n%2")
                      .arg(ScoreMaxEnregistrable)
                      .arg(noms.join(QChar(u'\n'))),
                  MsgIcon::Exclamation);
    }
    return rows;
}

} // namespace vako
