#pragma once
// A small club for the copy to the clipboard: the members fixture's
// families (DURAND anne 2, MARTIN paul 1, the namesake renamed PETIT 3),
// courses ("Baby judo" 1, "Adultes" 2) and tariffs ("Enfant", "Adulte"),
// with two more tariffs: "L'ÉTÉ" (licence 40, terms 40/40/30, 3 envelopes,
// 150 in all) and "Mini" (terms 0,1 and 0,2, 1 envelope). Members are
// written field by field, as another program or an old version could have
// left them.

#include "ReportsFixture.h"

#include <QVariantMap>

namespace vako::test {

// One line of a copied table: `premiere`, then each cell after a tab.
inline QString ligneCopiee(const QString& premiere, const QStringList& cellules)
{
    QString s = premiere;
    for (const QString& c : cellules)
        s += QLatin1Char('\t') + c;
    return s + QLatin1Char('\n');
}

struct CopieTest : ReportsTest {
    void SetUp() override
    {
        ReportsTest::SetUp();
        auto db = openClubDatabase();
        db->execute(QStringLiteral("UPDATE Familles SET nom_fam = 'PETIT' WHERE Nfami = 3"));
        db->execute(QStringLiteral("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, env, Divers) "
                                   "VALUES (?, 40, 40, 40, 30, 3, 0)"),
                    {QStringLiteral("L'ÉTÉ")});
        db->execute(QStringLiteral("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, env, Divers) "
                                   "VALUES ('Mini', 0, 0.1, 0.2, 0, 1, 0)"));
    }

    // A member with these names and fields (the others Null).
    void judoka(const QString& nom, const QString& prenom, const QVariantMap& champs = {})
    {
        QStringList noms{QStringLiteral("Number"), QStringLiteral("nom_judoka"), QStringLiteral("[prénom_judoka]")};
        QVariantList valeurs{++m_numero, nom, prenom};
        QStringList marques{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
        for (auto it = champs.begin(); it != champs.end(); ++it) {
            noms << QLatin1Char('[') + it.key() + QLatin1Char(']');
            valeurs << it.value();
            marques << QStringLiteral("?");
        }
        openClubDatabase()->execute(QStringLiteral("INSERT INTO Judokas (%1) VALUES (%2)")
                                        .arg(noms.join(QStringLiteral(", ")), marques.join(QStringLiteral(", "))),
                                    valeurs);
    }

    void club(const QVariantList& champs)
    {
        openClubDatabase()->execute(
            QStringLiteral("INSERT INTO Clubs (Nom_du_club, [nom_du_président], [adresse_du_président], "
                           "[adresse_du_président_suite], [adresse_du_président_cp], [adresse_du_président_ville], "
                           "[ntéléphone_du_club], nlicence_du_club) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            champs);
    }

    int m_numero = 0;
};

} // namespace vako::test
