#pragma once
// An open competition with a small set of reference data, for the judoka
// register and import tests:
// - clubs 1 "Judo Club Vannes" (jcv, Morbihan, Bretagne), 2 "Dojo Cherbourg"
//   (dc, Manche, Normandie), both present, and 3 "Club Absent", not present;
// - age categories 1 Benjamin (Benjamins / Benjamines), 2 Minime (Minimes
//   for both sexes), 3 Poussin (Poussins / Poussines, weight categories for
//   boys only);
// - weight categories: Benjamins -30 (1), -34 (2), -38 (3), +38 (4);
//   Benjamines -32 (5), -36 (6), +36 (7); Minimes boys -50 (8), +50 (9),
//   girls -48 (10), +48 (11); Poussins -25 (12);
// - birth years 2014 -> Benjamin, 2012 and earlier -> Minime, 2016 -> Poussin.

#include "competition/session/Class6.h"
#include "platform/db/Recordset.h"
#include "support/CompetitionFixture.h"
#include "support/FreshRoot.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vako::test {

inline void addReferenceData(dao::Database& db)
{
    dao::Transaction transaction(db);
    auto run = [&](const char* sql, const QVariantList& p) { db.execute(QString::fromUtf8(sql), p); };
    const char* region = "INSERT INTO Regions (R_ID, R_Nom) VALUES (?, ?)";
    run(region, {1, QStringLiteral("BRETAGNE")});
    run(region, {2, QStringLiteral("NORMANDIE")});
    const char* dep = "INSERT INTO Departements (D_ID, D_Nom, D_Num, D_Region) VALUES (?, ?, ?, ?)";
    run(dep, {1, QStringLiteral("Morbihan"), QStringLiteral("56"), 1});
    run(dep, {2, QStringLiteral("Manche"), QStringLiteral("50"), 2});
    const char* district = "INSERT INTO Districts (DI_ID, DI_Nom, DI_Departement) VALUES (?, ?, ?)";
    run(district, {1, QStringLiteral("VANNES"), 1});
    run(district, {2, QStringLiteral("CHERBOURG"), 2});
    const char* club = "INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, C_Num_licence, "
                       "C_Pts, C_Present) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)";
    run(club, {1, QStringLiteral("Judo Club Vannes"), QStringLiteral("Jcv"), QStringLiteral("Le Gall"), 1, 1,
               QStringLiteral("INCONNUE"), true});
    run(club, {2, QStringLiteral("Dojo Cherbourg"), QStringLiteral("Dc"), QStringLiteral("Marie"), 2, 2,
               QStringLiteral("05500001"), true});
    run(club, {3, QStringLiteral("Club Absent"), QStringLiteral("Ca"), QStringLiteral("Personne"), 1, 1,
               QStringLiteral("INCONNUE"), false});
    const char* cata = "INSERT INTO Cata (CA_ID, CA_Nom, CA_Nom_M, CA_Nom_F, CA_Tps_M, CA_Tps_F) VALUES (?, ?, ?, ?, -1, -1)";
    run(cata, {1, QStringLiteral("Benjamin"), QStringLiteral("Benjamins"), QStringLiteral("Benjamines")});
    run(cata, {2, QStringLiteral("Minime"), QStringLiteral("Minimes"), QStringLiteral("Minimes")});
    run(cata, {3, QStringLiteral("Poussin"), QStringLiteral("Poussins"), QStringLiteral("Poussines")});
    const char* catp = "INSERT INTO Catp (CP_ID, CP_Poids, CP_Cata, CP_Sexe, CP_Moins) VALUES (?, ?, ?, ?, ?)";
    struct C { int id, poids, cata; bool fille, moins; };
    const C catps[] = {{1, 30, 1, false, true}, {2, 34, 1, false, true}, {3, 38, 1, false, true},
                       {4, 38, 1, false, false}, {5, 32, 1, true, true}, {6, 36, 1, true, true},
                       {7, 36, 1, true, false}, {8, 50, 2, false, true}, {9, 50, 2, false, false},
                       {10, 48, 2, true, true}, {11, 48, 2, true, false}, {12, 25, 3, false, true}};
    for (const C& c : catps)
        run(catp, {c.id, QString::number(c.poids), c.cata, c.fille, c.moins});
    const char* annee = "INSERT INTO Annees (A_ID, A_Annee, A_EtMoins, A_Cata) VALUES (?, ?, ?, ?)";
    run(annee, {1, 2012, true, 2});
    run(annee, {2, 2014, false, 1});
    run(annee, {3, 2016, false, 3});
    transaction.commit();
}

// A competition file holding the reference data, made once per test
// program and copied by each test (creating a file costs many disk syncs).
inline QString competitionTemplate()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        TestServices t;
        Class6 c6(t.services);
        const QString made = dir.path() + QStringLiteral("/modele.cmp");
        createCompetition(c6, t.dialogs, made);
        addReferenceData(c6.db());
        c6.Ferme_Base();
        path = made;
    }
    return path;
}

// Opens a copy of the template competition in the test's root.
inline void openTemplateCompetition(Class6& c6, ScriptedDialogs& dialogs)
{
    const QString path = testRoot() + QStringLiteral("/essai.cmp");
    QFile::copy(competitionTemplate(), path);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    c6.opendb_compet(path);
    dialogs.clear();
}

class EntriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openTemplateCompetition(c6, ts.dialogs);
        ASSERT_TRUE(c6.isOpen());
    }

    // Number of judoka rows.
    int judokaCount()
    {
        auto rs = c6.db().openRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM Judokas"));
        return rs->value(0).toInt();
    }

    // Adds a judoka that duplicates nothing.
    void add(const QString& nom, const QString& prenom, const QString& licence = QStringLiteral("#INCONNUE#"),
             int club = 1, bool fille = false, int cata = 1, float poids = 32)
    {
        ASSERT_TRUE(c6.Enregistre_Judoka(nom, prenom, 3, poids, licence, club, fille, cata, -1, false));
    }

    TestServices ts;
    Class6 c6{ts.services};
};

} // namespace vako::test
