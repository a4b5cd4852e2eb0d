/*
 * Builds a filled club database in a temporary root that the object owns. The constructor points
 * VAKO_ROOT at that root, creates the club database, and fills it in one transaction: families
 * first, then courses, then tariffs, then members through ajouteMembre. ajouteMembre writes each
 * member's record from membre() and then his attendance rows. membre() derives every field from
 * the member number alone, so the same n always gives the same record.
 */
#pragma once
// A club database of the size the club benchmarks work on, in a fresh
// program root of its own: 600 members, 250 families, 40 courses, 20
// tariffs and 42,000 attendance rows (70 days for each member), written in
// one transaction.

#include "club/members/FicheJudoka.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/ClubFixture.h"

#include <QDate>
#include <QTemporaryDir>

namespace vako::bench {

class ClubBenchData {
public:
    static constexpr int Membres = 600;
    static constexpr int Familles = 250;
    static constexpr int Cours = 40;
    static constexpr int Tarifs = 20;
    static constexpr int JoursParMembre = 70;

    ClubBenchData()
    {
        // The root is set before anything is created, so the creation and opening below use this
        // object's directory.
        qputenv("VAKO_ROOT", m_root.path().toUtf8());
        test::createClubDatabase();
        auto db = test::openClubDatabase();
        // Every insert up to tr.commit() belongs to this one transaction.
        dao::Transaction tr(*db);
        // Family names repeat every 200 (f = 1 and f = 201 both give FAMILLE1, f = 200 gives
        // FAMILLE0), while Nfami keeps each family's own number.
        for (int f = 1; f <= Familles; ++f)
            db->execute(QStringLiteral("INSERT INTO Familles (nom_fam, prenom_fam, Nfami, adresse_fam, adresse_fam_suite, "
                                       "adresse_fam_ville, adresse_fam_cp, tel_fam, tel_famp, tel_famb) "
                                       "VALUES (?, ?, ?, ?, ' ', 'CHERBOURG', '50100', '0233000000', '-', '-')"),
                        {QStringLiteral("FAMILLE%1").arg(f % 200), QStringLiteral("p%1").arg(f), f,
                         QStringLiteral("%1 rue des Lilas").arg(f)});
        // Designations are padded to two digits, Cours 01 to Cours 40, so their text order is
        // their number order.
        for (int c = 1; c <= Cours; ++c)
            db->execute(QStringLiteral("INSERT INTO cours (Des_cours, n) VALUES (?, ?)"),
                        {QStringLiteral("Cours %1").arg(c, 2, 10, QLatin1Char('0')), c});
        for (int t = 1; t <= Tarifs; ++t)
            db->execute(QStringLiteral("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, env, Divers, "
                                       "Coup_sport, Pass_sport, Tarif_amen) VALUES (?, 40, 55.5, 50, 45, 4, 10, -1, 0, 0)"),
                        {QStringLiteral("Tarif %1").arg(t)});
        // Members must come after the three loops above, since each one refers to a family, course
        // and tariff written there; n = 600 gives family 101, course 1 and Tarif 1.
        for (int n = 1; n <= Membres; ++n)
            ajouteMembre(*db, n);
        tr.commit();
    }

    // Writes member `n` and his attendance of 70 days.
    static void ajouteMembre(dao::Database& db, int n)
    {
        // The query is opened on the number about to be added and serves only to get a recordset
        // on Judokas for addNew.
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Judokas WHERE Number = ?"), {n});
        rs->addNew();
        rs->setValue(QStringLiteral("Number"), n);
        ecrireFiche(*rs, membre(n), true);
        rs->update();
        rs->close();
        // One row per day for 70 consecutive days from this start, so 600 members give 42,000
        // rows.
        const QDate debut(2025, 9, 1);
        for (int j = 0; j < JoursParMembre; ++j)
            db.execute(QStringLiteral("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (?, ?, 'P')"),
                       {n, debut.addDays(j)});
    }

    // Member `n` as the generator writes him.
    static FicheJudoka membre(int n)
    {
        FicheJudoka f;
        // Names repeat every 500: n = 1 and n = 501 both give MEMBRE1.
        f.nom = QStringLiteral("MEMBRE%1").arg(n % 500);
        f.prenom = QStringLiteral("prenom%1").arg(n);
        // Year 1990 to 2019, month 1 to 12, day 1 to 28, so every date is valid; n = 7 gives year
        // 1997, month 8, day 8.
        f.naissance = QDate(1990 + n % 30, 1 + n % 12, 1 + n % 28);
        f.nfamille = 1 + n % Familles;
        f.adresse = QStringLiteral("%1 rue des Lilas").arg(n);
        f.codePostal = QStringLiteral("50100");
        f.ville = QStringLiteral("CHERBOURG");
        f.ntel = f.ntelp = QStringLiteral("-");
        f.club = QStringLiteral("JUDO CLUB CHERBOURG");
        f.licenceClub = QStringLiteral("05500123");
        // n = 7 gives M08081997AB00007: the birth date as ddMMyyyy, then the number padded to five
        // digits.
        f.licence = QStringLiteral("M%1AB%2").arg(f.naissance.toString(QStringLiteral("ddMMyyyy"))).arg(n, 5, 10, QLatin1Char('0'));
        f.desTarifs = QStringLiteral("Tarif %1").arg(1 + n % Tarifs);
        f.ceinture = QStringLiteral("Jaune");
        f.ncours = 1 + n % Cours;
        f.poids = QString::number(30 + n % 60);
        f.ceintureObtenue[0] = true;
        f.ceintureDate[0] = QDate(2015, 6, 20);
        return f;
    }

private:
    // The directory and the database in it are removed when the object is destroyed, but VAKO_ROOT
    // still names its path.
    QTemporaryDir m_root;
};

} // namespace vako::bench
