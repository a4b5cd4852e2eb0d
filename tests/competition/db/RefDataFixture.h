/*
 * A gtest fixture that opens a new competition before each test and gives helpers that create
 * every level of reference data through Class6: age and weight categories, regions, départements,
 * districts and clubs. Each helper reads the next id from Class6 before saving and returns it, so
 * a test chains levels, e.g. passing departement()'s result to district(). judoka() writes its row
 * straight into the table, and rows() and valeur() read tables back so a test can check what was
 * stored.
 */
#pragma once
// An open competition with helpers that enter reference data and clubs
// through Class6, for the reference-data, club and password tests.

#include "competition/session/Class6.h"
#include "platform/db/Recordset.h"
#include "support/CompetitionFixture.h"

#include <gtest/gtest.h>

namespace vako::test {

struct RefDataTest : ::testing::Test {
    TestServices ts;
    RecordingCompetitionWindow window;
    // c6 is built from ts.services and &window, which works because members are constructed in
    // declaration order and ts and window come first.
    Class6 c6{ts.services, &window};
    QString path;

    void SetUp() override
    {
        path = openNewCompetition(c6, ts.dialogs);
        ASSERT_TRUE(c6.isOpen());
        // The messages of opening the competition are dropped, so each test sees only its own.
        ts.dialogs.clear();
    }

    int cata(const QString& nom)
    {
        const int id = c6.ID_Nouvelle_Cata();
        EXPECT_TRUE(c6.Enregistre_Cata(0, nom, nom, nom, -1, -1)) << nom.toStdString();
        // A failed save marks the test failed, but the id is still returned.
        return id;
    }
    int catp(int cata, bool sexe, int poids, bool moins)
    {
        const int id = c6.ID_Nouvelle_Catp();
        EXPECT_TRUE(c6.Enregistre_Catp(0, poids, moins, sexe, cata)) << poids;
        return id;
    }
    int region(const QString& nom)
    {
        const int id = c6.ID_Nouvelle_Region();
        EXPECT_TRUE(c6.Enregistre_Region(nom)) << nom.toStdString();
        return id;
    }
    int departement(const QString& nom, const QString& numero, int region)
    {
        const int id = c6.ID_Nouveau_Departement();
        EXPECT_TRUE(c6.Enregistre_Departement(nom, numero, region)) << nom.toStdString();
        return id;
    }
    int district(const QString& nom, int departement)
    {
        const int id = c6.ID_Nouveau_District();
        EXPECT_TRUE(c6.Enregistre_District(nom, departement)) << nom.toStdString();
        return id;
    }
    int club(const QString& nom, int district, const QString& licence = QStringLiteral("INCONNUE"),
             bool present = true)
    {
        const int id = c6.ID_Nouveau_Club();
        // The short name is the first eight characters of the name and the responsible person is
        // always "Resp".
        EXPECT_TRUE(c6.Enregistre_Club(0, nom, nom.left(8), licence, QStringLiteral("Resp"), present, district))
            << nom.toStdString();
        return id;
    }
    // A judoka row of a club, written straight into the table.
    void judoka(int club)
    {
        // The row goes in through a recordset rather than a Class6 save; only J_ID, J_nom and
        // J_club are set, and the name is NOM followed by the id.
        const qint16 id = c6.ID_Nouveau_Judoka();
        auto rs = c6.db().openRecordset(QStringLiteral("SELECT * FROM Judokas"));
        rs->addNew();
        rs->setValue(QStringLiteral("J_ID"), id);
        rs->setValue(QStringLiteral("J_nom"), QStringLiteral("NOM%1").arg(id));
        rs->setValue(QStringLiteral("J_club"), club);
        rs->update();
    }
    int rows(const QString& table)
    {
        return c6.db().openRecordset(QStringLiteral("SELECT * FROM ") + table)->recordCount();
    }
    // The one value of `field` in the row of `table` where `key` = id.
    QVariant valeur(const QString& table, const QString& key, int id, const QString& field)
    {
        auto rs = c6.db().openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, key), {id});
        // An empty QVariant stands for no row with that key.
        return rs->eof() ? QVariant() : rs->value(field);
    }
};

} // namespace vako::test
