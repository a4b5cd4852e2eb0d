#pragma once
// A generated day of competition shared by the benchmarks: 600 judokas (or
// the number asked) in 40 clubs and 20 age and sex categories, pools made
// and ranks typed, in a fresh program root.

#include "app/ProgramFolders.h"
#include "competition/pools/Class10.h"
#include "competition/session/Class6.h"
#include "platform/db/Recordset.h"
#include "support/CompetitionFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <random>

namespace vako::bench {

using vako::test::TestServices;
using vako::test::createCompetition;

// Age categories 1 to 10 for boys and girls; category 1 of the boys holds
// 150 judokas, the other 19 share the rest. Every judoka is in a pool of 4
// with his rank typed.
class Competition {
public:
    explicit Competition(int nbJudokas)
    {
        qputenv("VAKO_ROOT", m_root.path().toUtf8());
        QDir().mkpath(ProgramFolders::program());
        Class10::Def_Pts_Fct_Class(4, 3, 2, 1, 0, 0, 1);
        createCompetition(c6, ts.dialogs, m_root.path() + QStringLiteral("/jour.cmp"));
        dao::Database& db = c6.db();
        dao::Transaction tr(db);
        for (int club = 1; club <= 40; ++club)
            db.execute(QStringLiteral("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, "
                                      "C_Num_licence, C_Pts, C_Present) VALUES (?, ?, ?, ' ', 1, 1, 'INCONNUE', 0, -1)"),
                       {club, QStringLiteral("CLUB %1").arg(41 - club), QStringLiteral("C%1").arg(club)});
        int catp = 0;
        for (int cata = 1; cata <= 10; ++cata) {
            db.execute(QStringLiteral("INSERT INTO Cata VALUES (?, ?, ?, ?, -1, -1)"),
                       {cata, QStringLiteral("CAT%1").arg(cata), QStringLiteral("M%1").arg(cata),
                        QStringLiteral("F%1").arg(cata)});
            for (bool sexe : {false, true}) {
                for (int limite : {30, 34, 38, 42, 46})
                    db.execute(QStringLiteral("INSERT INTO Catp VALUES (?, ?, ?, ?, -1)"),
                               {++catp, QString::number(limite), cata, sexe});
                db.execute(QStringLiteral("INSERT INTO Catp VALUES (?, '46', ?, ?, 0)"), {++catp, cata, sexe});
            }
        }
        static const char* noms[] = {"DURAND", "DUPONT", "MARTIN", "BERNARD", "THOMAS", "PETIT", "ROBERT",
                                     "RICHARD", "DUBOIS", "MOREAU", "LAURENT", "SIMON", "MICHEL", "LEFEBVRE"};
        std::mt19937 gen(600);
        int pool = 0;
        for (int id = 1; id <= nbJudokas; ++id) {
            // The first quarter: boys of category 1; then the 19 others in turn.
            int cata = 1;
            bool sexe = false;
            if (id > nbJudokas / 4) {
                const int k = 1 + (id % 19);
                cata = 1 + k / 2;
                sexe = k % 2 == 1;
            }
            const double poids = 27.0 + std::uniform_real_distribution<double>(0.0, 24.0)(gen);
            db.execute(QStringLiteral("INSERT INTO Judokas VALUES (?, ?, ?, 3, ?, '#INCONNUE#', ?, ?, ?, -1, ?)"),
                       {id, QStringLiteral("%1%2").arg(QString::fromLatin1(noms[gen() % 14])).arg(id),
                        QStringLiteral("Prenom"), poids, 1 + int(gen() % 40), sexe, cata, id % 2 == 0});
            if ((id - 1) % 4 == 0) {
                ++pool;
                db.execute(QStringLiteral("INSERT INTO SousTableaux VALUES (?, ?, 4)"), {pool, (pool + 1) / 2});
            }
            db.execute(QStringLiteral("INSERT INTO Judoka_ds_Stab VALUES (?, ?, ?, ?, ?)"),
                       {id, pool, 1 + (id - 1) % 4, id, 1 + (id - 1) % 4});
        }
        for (int table = 1; table <= (pool + 1) / 2; ++table)
            db.execute(QStringLiteral("INSERT INTO Tableaux VALUES (?, 1, 0, -2)"), {table});
        tr.commit();
    }

    QTemporaryDir m_root;
    TestServices ts;
    Class6 c6{ts.services};
};

} // namespace vako::bench
