/*
 * Shared fixture for the member tests: each test starts from a freshly created club database
 * seeded with three families (two with the same name and first name), two courses and two tariffs.
 * The helpers all go through that database. fiches() hands it to the member-record layer as a
 * factory, valide() builds a record expected to pass every check, ajoute() saves one and finds its
 * Number by licence, and champ() and compte() read single values back. The TestServices member
 * carries the scripted dialogs that saves and windows report through, so tests read the messages
 * from there.
 */
#pragma once
// A current club database with a few families, courses and tariffs, the
// member records reached through it, and a member record that passes every
// check.

#include "club/members/FichesJudokas.h"
#include "platform/db/Recordset.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vako::test {

struct MembersTest : ::testing::Test {
    void SetUp() override
    {
        // The database is created before it is opened. Every helper opens its own connection
        // rather than keeping one.
        createClubDatabase();
        auto db = openClubDatabase();
        // Every family gets the same postcode and phone numbers; only name, first name, number,
        // street and town vary. Nfami is the family number that member records point to.
        const auto famille = [&](const char* nom, const char* prenom, int n, const char* adresse, const char* ville) {
            db->execute(QStringLiteral("INSERT INTO Familles (nom_fam, prenom_fam, Nfami, adresse_fam, adresse_fam_suite, "
                                       "adresse_fam_ville, adresse_fam_cp, tel_fam, tel_famp, tel_famb) "
                                       "VALUES (?, ?, ?, ?, ' ', ?, '50100', '0233000000', '0600000000', '-')"),
                        {QString::fromUtf8(nom), QString::fromUtf8(prenom), n, QString::fromUtf8(adresse),
                         QString::fromUtf8(ville)});
        };
        famille("MARTIN", "paul", 1, "3 rue des Lilas", "CHERBOURG");
        famille("DURAND", "anne", 2, "12 quai Caligny", "CHERBOURG");
        // Same text as family 1 but number 3. The Form29 tests pick it to check that the window
        // keeps the number chosen, not the first family with that text.
        famille("MARTIN", "paul", 3, "8 rue Victor Hugo", "TOURLAVILLE");  // a namesake
        db->execute(QStringLiteral("INSERT INTO cours (Des_cours, n) VALUES ('Baby judo', 1)"));
        db->execute(QStringLiteral("INSERT INTO cours (Des_cours, n) VALUES ('Adultes', 2)"));
        // Enfant has different per-term amounts, and 55.5 checks the decimal comma on screen.
        // Coup_sport -1 and Pass_sport 0 are shown by Form29 as a ticked and an unticked box.
        db->execute(QStringLiteral("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, env, Divers, "
                                   "Coup_sport, Pass_sport, Tarif_amen) VALUES ('Enfant', 40, 55.5, 50, 45, 4, 10, -1, 0, -1)"));
        db->execute(QStringLiteral("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, env, Divers, "
                                   "Coup_sport, Pass_sport, Tarif_amen) VALUES ('Adulte', 40, 80, 80, 80, 4, 0, 0, 0, 0)"));
    }

    FichesJudokas fiches() { return FichesJudokas(ts, [] { return openClubDatabase(); }); }

    // A new member that passes every check.
    static FicheJudoka valide()
    {
        FicheJudoka f;
        f.nom = QStringLiteral("LI");
        f.prenom = QStringLiteral("wei");
        f.naissance = QDate(2010, 3, 5);
        f.nfamille = 1;
        f.adresse = QStringLiteral("3 rue des Lilas");
        f.codePostal = QStringLiteral("50100");
        f.ville = QStringLiteral("CHERBOURG");
        f.club = QStringLiteral("JUDO CLUB CHERBOURG");
        f.licenceClub = QStringLiteral("05500123");
        f.licence = QStringLiteral("M05032010LI***01");
        f.desTarifs = QStringLiteral("Enfant");
        f.ceinture = QStringLiteral("Jaune");
        f.ncours = 1;
        return f;
    }

    // Saves a new member as the window does; his Number.
    int ajoute(FicheJudoka f)
    {
        // A refused save is recorded as a failure with the last dialog message, but the test goes
        // on; the lookup below then finds no row and returns -1.
        if (!fiches().enregistre(f, 2))
            ADD_FAILURE() << "not saved: " << ts.dialogs.lastMessage().toStdString();
        auto db = openClubDatabase();
        // The Number is found again by licence, so each record added in one test is given its own
        // licence.
        auto rs = db->openRecordset(QStringLiteral("SELECT Number FROM Judokas WHERE n_licence_judoka = ?"),
                                    {f.licence});
        return rs->eof() ? -1 : rs->value(QStringLiteral("Number")).toInt();
    }

    // One field of the member numbered `n`.
    static QVariant champ(int n, const QString& field)
    {
        auto db = openClubDatabase();
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Judokas WHERE Number = ?"), {n});
        // A missing record yields the text <absent> instead of a null QVariant, so a failed
        // comparison shows why it failed.
        return rs->eof() ? QVariant(QStringLiteral("<absent>")) : rs->value(field);
    }

    static int compte(const QString& sql)
    {
        auto db = openClubDatabase();
        auto rs = db->openRecordset(sql);
        // Reads the first column of the current row without an eof check, so the SQL must return a
        // row, as a COUNT(*) does.
        return rs->value(0).toInt();
    }

    // One TestServices per test: answers queued with << are consumed by the questions in order,
    // and each message, status and notice shown is recorded.
    TestServices ts;
};

} // namespace vako::test
