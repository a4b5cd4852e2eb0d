/*
 * Gives each courses test a new club database and a categories file whose age-group table is
 * replaced with fixed birth years. Helpers then build the course logic from openers of those
 * files, add members with rising Numbers, read back a member's course or a count, and fill in a
 * valid course entry. Each helper opens its own connection through openClubDatabase, so what one
 * helper writes, the next one reads. SetUp must run before any helper, since it creates the
 * database they all open.
 */
#pragma once
// A current club database and categories file for the courses tests: the
// age-group years of the 2026 season, members added by name, birth year
// and course, and the course logic reached through them.

#include "app/ClubIdentity.h"
#include "club/courses/GestionCours.h"
#include "club/db/FichierCategories.h"
#include "platform/db/Recordset.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vako::test {

struct CoursesTest : ::testing::Test {
    void SetUp() override
    {
        createClubDatabase();
        auto cat = FichierCategories(ts.dialogs).ouvre();
        // The table is emptied first so that the rows below are the only age groups, whatever the
        // file held before. Each row gives a group name and up to three birth years, with -1 where
        // the group has fewer.
        cat->execute(QStringLiteral("DELETE FROM [Années]"));
        const QList<QVariantList> annees{{"Baby", 2021, 2020, 2019}, {"Poussinet", 2018, 2017, -1},
                                         {"Poussin", 2016, 2015, -1}, {"Benjamin", 2014, 2013, -1},
                                         {"Minime", 2012, 2011, -1},  {"Cadet", 2010, 2009, -1},
                                         {"Junior", 2008, 2007, 2006}, {"Senior", 2005, -1, -1}};
        for (const QVariantList& a : annees)
            cat->execute(QStringLiteral("INSERT INTO [Années] VALUES (?, ?, ?, ?)"), a);
        // The printed course sheets put this name in their head and in their footer line.
        club.Nom_Club = QStringLiteral("JUDO CLUB CHERBOURG");
    }

    GestionCours gestion()
    {
        // Each call builds a new GestionCours, and it gets openers rather than open connections,
        // so nothing the fixture holds is shared with it.
        return GestionCours(ts, club, [] { return openClubDatabase(); },
                            [this] { return FichierCategories(ts.dialogs).ouvre(); });
    }

    // A member; his Number.
    int membre(const QString& nom, int annee, int ncours = -1, const QString& licence = QString(),
               const QString& ceinture = QStringLiteral("Blanche"))
    {
        auto db = openClubDatabase();
        // Numbers start at 1 and go up by one for each member added in the test, so the third
        // member is Number 3 and, with no licence given, gets LIC3. The birth date is always 1 May
        // of the year, and a course of -1 is stored when none is given.
        const int number = ++m_numero;
        db->execute(QStringLiteral("INSERT INTO Judokas (nom_judoka, prénom_judoka, n_licence_judoka, "
                                   "date_de_naissance_du_judoka, ncours, Number, ntel, ceinture) "
                                   "VALUES (?, ?, ?, ?, ?, ?, '0233000000', ?)"),
                    {nom, QStringLiteral("jean"), licence.isEmpty() ? QStringLiteral("LIC%1").arg(number) : licence,
                     QDate(annee, 5, 1), ncours, number, ceinture});
        return number;
    }

    static int ncours(int number)
    {
        auto db = openClubDatabase();
        auto rs = db->openRecordset(QStringLiteral("SELECT ncours FROM Judokas WHERE Number = ?"), {number});
        return rs->value(0).toInt();
    }

    static int compte(const QString& sql, const QVariantList& params = {})
    {
        auto db = openClubDatabase();
        return db->openRecordset(sql, params)->value(0).toInt();
    }

    // A valid course: Lundi 18H30 for 1H30, for the Benjamins.
    static SaisieCours saisie(const QString& designation = QStringLiteral("judo enfants"))
    {
        SaisieCours s;
        s.designation = designation;
        // Index 3 is the fourth group of SetUp, Benjamin, born 2014 or 2013. Day index 0 is
        // Monday.
        s.categories[3] = true;
        s.jours[0] = {true, QStringLiteral("18h30"), QStringLiteral("1h30")};
        return s;
    }

    static QStringList textes(const QList<EntreeListe>& l)
    {
        QStringList t;
        for (const EntreeListe& e : l)
            t << e.texte;
        return t;
    }

    TestServices ts;
    ClubIdentity club;
    int m_numero = 0;
};

} // namespace vako::test
