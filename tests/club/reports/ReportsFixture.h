#pragma once
// The members fixture with a club identity and helpers to add members by
// name, licence and birth date.

#include "../members/MembersFixture.h"

#include "app/ClubIdentity.h"

namespace vako::test {

struct ReportsTest : MembersTest {
    void SetUp() override
    {
        MembersTest::SetUp();
        club.Nom_Club = "Judo Club Cherbourg";
        club.Logo_Club = QImage(8, 8, QImage::Format_RGB32);
        club.Logo_Club.fill(Qt::red);
    }

    // A valid member with these names, licence and birth date.
    int membre(const QString& nom, const QString& prenom, const QString& licence, const QDate& naissance = QDate(2010, 3, 5))
    {
        FicheJudoka f = valide();
        f.nom = nom;
        f.prenom = prenom;
        f.licence = licence;
        f.naissance = naissance;
        const int n = ajoute(f);
        ts.dialogs.clear();
        return n;
    }

    static OuvreBaseClub ouvre()
    {
        return [] { return openClubDatabase(); };
    }

    ClubIdentity club;
};

} // namespace vako::test
