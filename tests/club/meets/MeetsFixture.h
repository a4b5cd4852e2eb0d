/*
 * Gives each meets test a freshly created club database, plus static helpers that insert members
 * and age-category rows, read a single value by SQL and build a sample meet. SetUp must run before
 * any helper, because every helper works on the database it creates. The member and count helpers
 * each open their own connection through openClubDatabase rather than sharing one, and Invitations
 * receives a factory lambda for the same purpose. The categories rows go through
 * FichierCategories, built with the dialogs of the services member.
 */
#pragma once
// A current club database and the meet logic reaching it, with a meet that
// passes every check.

#include "club/db/FichierCategories.h"
#include "club/meets/Invitations.h"
#include "platform/db/Recordset.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vako::test {

struct MeetsTest : ::testing::Test {
    void SetUp() override { createClubDatabase(); }

    // Invitations gets a lambda, not an open connection, and the lambda reopens the club database
    // each time it is invoked.
    Invitations invitations() { return Invitations(ts, [] { return openClubDatabase(); }); }

    // The sample meet has a place, a reply date earlier than the meet date, and times only at
    // indexes 1 and 8, so every other time slot keeps its default.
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

    // Reads column 0 of the first row as an int, so it suits queries that return exactly one
    // value, such as COUNT(*).
    static int compte(const QString& sql, const QVariantList& params = {})
    {
        auto db = openClubDatabase();
        return db->openRecordset(sql, params)->value(0).toInt();
    }

    // A member with the fields the meets use.
    static void membre(int number, const QString& nom, const QString& prenom, const QString& licence,
                       const QVariant& naissance, const QVariant& ceinture = QStringLiteral("Jaune"),
                       const QVariant& poids = 40, bool certificat = true)
    {
        auto db = openClubDatabase();
        // Accented column names are bracketed, and parameters bind in column order. Birth date and
        // weight are QVariants so that a caller can pass a null, as the Form43 fixture does for
        // weight.
        db->execute(QStringLiteral("INSERT INTO Judokas (Number, nom_judoka, [prénom_judoka], n_licence_judoka, "
                                   "date_de_naissance_du_judoka, ceinture, poids, [certificat_médica]) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {number, nom, prenom, licence, naissance, ceinture, poids, certificat});
    }

    // Age categories of the categories file: Poussinet 2019-2020, Poussin
    // 2017-2018, Benjamin 2015-2016, Minime 2013-2014, Cadet 2010-2012,
    // Junior 2007-2009, Senior 2006 (and before).
    void categories()
    {
        FichierCategories fichier(ts.dialogs);
        auto db = fichier.ouvre();
        // A value of -1 marks an unused year slot. Only Cadet and Junior fill all three slots, and
        // Baby is inserted too, although the comment above leaves it out.
        const struct { const char* g; int a1, a2, a3; } lignes[] = {
            {"Baby", 2021, 2022, -1}, {"Poussinet", 2019, 2020, -1}, {"Poussin", 2017, 2018, -1},
            {"Benjamin", 2015, 2016, -1}, {"Minime", 2013, 2014, -1}, {"Cadet", 2010, 2011, 2012},
            {"Junior", 2007, 2008, 2009}, {"Senior", 2006, -1, -1},
        };
        // Rows go through the connection that FichierCategories opened, not through
        // openClubDatabase.
        for (const auto& l : lignes)
            db->execute(QStringLiteral("INSERT INTO [Années] ([Catégorie_années], [Année1], [Année2], [Année3]) "
                                       "VALUES (?, ?, ?, ?)"),
                        {QString::fromUtf8(l.g), l.a1, l.a2, l.a3});
    }

    TestServices ts;
};

} // namespace vako::test
