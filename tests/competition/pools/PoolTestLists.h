#pragma once
// Candidate lists for the pool tests: judokas numbered from 1 in list
// order, club by club, in the eleven-field form of the candidate selection.

#include "competition/db/TextRows.h"

#include <QList>
#include <QString>
#include <utility>

namespace vako::test {

// One candidate row: id, surname, first name, licence, club, sex, weight,
// weight category, age category, belt, presence.
inline TextRow candidat(int id, int club, int catp = 7)
{
    return {QString::number(id), QStringLiteral("NOM%1").arg(id, 3, 10, QLatin1Char('0')), QStringLiteral("Prenom"),
            QStringLiteral("#INCONNUE#"), QString::number(club), QStringLiteral("0"), QStringLiteral("30"),
            QString::number(catp), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("-1")};
}

// Clubs given as (club id, number of judokas), in list order.
inline TextRows candidats(const QList<std::pair<int, int>>& clubs, int catp = 7)
{
    TextRows rows;
    int id = 0;
    for (const auto& [club, nombre] : clubs)
        for (int i = 0; i < nombre; ++i)
            rows << candidat(++id, club, catp);
    return rows;
}

} // namespace vako::test
