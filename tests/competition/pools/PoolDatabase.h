/*
 * Each test gets a fresh competition, opened in SetUp through the Class6 member. Every helper runs
 * its SQL on that member's database through db(), so the helpers can only be used once SetUp has
 * succeeded. The insert helpers fill fixed placeholder values for the columns the pool tests never
 * vary: times -1, a licence text and club points 0. compte and membres read rows back through
 * recordsets. ts is declared before c6 so that its services exist when c6 is built.
 */
#pragma once
// An open competition for the pool tests, with small helpers that write
// reference rows, clubs and judokas straight into it and count rows.

#include "PoolTestLists.h"

#include "app/ProgramFolders.h"
#include "competition/session/Class6.h"
#include "platform/db/Recordset.h"
#include "support/CompetitionFixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vako::test {

class PoolDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program folder is made before the competition is opened; mkpath also succeeds when
        // the folder already exists.
        QDir().mkpath(ProgramFolders::program());
        openNewCompetition(c6, ts.dialogs);
        ASSERT_TRUE(c6.isOpen());
        // Dialogs recorded while opening are dropped, so a test's checks on shown dialogs see only
        // its own.
        ts.dialogs.clear();
    }

    dao::Database& db() { return c6.db(); }

    void cata(int id, const QString& nom)
    {
        db().execute(QStringLiteral("INSERT INTO Cata (CA_ID, CA_Nom, CA_Nom_M, CA_Nom_F, CA_Tps_M, CA_Tps_F) "
                                    "VALUES (?, ?, ?, ?, -1, -1)"),
                     {id, nom, nom, nom});
    }
    void catp(int id, int poids, bool moins, bool sexe, int cata)
    {
        // The weight is stored as text, e.g. 30 becomes "30".
        db().execute(QStringLiteral("INSERT INTO Catp (CP_ID, CP_Poids, CP_Cata, CP_Sexe, CP_Moins) VALUES (?, ?, ?, ?, ?)"),
                     {id, QString::number(poids), cata, sexe, moins});
    }
    void club(int id, const QString& nom, const QString& court)
    {
        db().execute(QStringLiteral("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, "
                                    "C_Num_licence, C_Pts, C_Present) VALUES (?, ?, ?, ' ', -1, -1, 'INCONNUE', 0, ?)"),
                     {id, nom, court, true});
    }
    void judoka(int id, const QString& nom, int club, double poids, bool present = true, bool sexe = false,
                int cata = 1, int ceinture = 3, const QString& prenom = QStringLiteral("Jean"))
    {
        // J_catp is written as -1, so every judoka starts outside any weight category.
        db().execute(QStringLiteral("INSERT INTO Judokas (J_ID, J_nom, J_Prenom, J_ceinture, J_poids, J_licence, J_club, "
                                    "J_sexe, J_cata, J_catp, J_present) VALUES (?, ?, ?, ?, ?, '#INCONNUE#', ?, ?, ?, -1, ?)"),
                     {id, nom, prenom, ceinture, poids, club, sexe, cata, present});
    }
    int compte(const QString& table, const QString& where = QString(), const QVariantList& params = {})
    {
        // The WHERE clause is added only when one is given, e.g. compte("Judokas", "J_club = ?",
        // {2}) runs "SELECT * FROM Judokas WHERE J_club = ? " with 2 bound.
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM ") + table
                                         + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                                     params);
        return rs->recordCount();
    }
    // Members of a pool by position: "judoka@position".
    QStringList membres(int pool)
    {
        QStringList out;
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Judoka_ds_Stab WHERE JTAB_Stableau = ? "
                                                    "ORDER BY JTAB_Indice"),
                                     {pool});
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(QStringLiteral("JTAB_Judoka")).toString() + QLatin1Char('@')
                       + rs->value(QStringLiteral("JTAB_Indice")).toString();
        return out;
    }

    TestServices ts;
    // Members are built in declaration order, so ts must stay above c6, which takes ts.services.
    Class6 c6{ts.services};
};

} // namespace vako::test
