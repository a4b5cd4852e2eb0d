#pragma once
// A current club database and the meet logic reaching it, with a meet that
// passes every check.

#include "club/meets/Invitations.h"
#include "platform/db/Recordset.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vako::test {

struct MeetsTest : ::testing::Test {
    void SetUp() override { createClubDatabase(); }

    Invitations invitations() { return Invitations(ts, [] { return openClubDatabase(); }); }

    static Rencontre rencontre(const QString& ville = QStringLiteral("Cherbourg 2027"))
    {
        Rencontre r;
        r.ville = ville;
        r.lieu = QStringLiteral("Gymnase Chantereyne");
        r.dateComp = QDate(2027, 8, 14);
        r.dateRep = QDate(2027, 8, 1);
        r.horaires[1] = QStringLiteral("9h00");   // Poussinettes
        r.horaires[8] = QStringLiteral("14h00");  // Cadets
        return r;
    }

    static int compte(const QString& sql, const QVariantList& params = {})
    {
        auto db = openClubDatabase();
        return db->openRecordset(sql, params)->value(0).toInt();
    }

    TestServices ts;
};

} // namespace vako::test
