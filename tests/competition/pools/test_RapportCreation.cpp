// The report of an automatic creation: pools of one judoka and pools where
// judokas of one club meet, each with its table, in table and pool order;
// and its printout.
#include "PoolDatabase.h"

#include "app/pagekit/Class7.h"
#include "competition/pools/RapportCreation.h"
#include "platform/print/RecordingPrinter.h"

namespace vako::test {
namespace {

// Judokas 1 to 4 belong to club 1 and judokas 5 to 7 to club 2.
class Rapport : public PoolDatabase {
protected:
    void SetUp() override
    {
        PoolDatabase::SetUp();
        cata(1, QStringLiteral("Benjamins"));
        catp(1, 34, true, false, 1);
        club(1, QStringLiteral("JUDO CLUB DE LA VALLEE"), QStringLiteral("JCV"));
        club(2, QStringLiteral("DOJO DU LAC"), QStringLiteral("DDL"));
        const QStringList noms{"MARTIN", "PETIT", "DURAND", "LEROY", "MOREAU", "GARNIER", "ROUX"};
        for (int j = 1; j <= noms.size(); ++j)
            judoka(j, noms[j - 1], j <= 4 ? 1 : 2, 30);
    }
    // Saves a new table with one pool per inner list, places each list's judokas at positions 1 to
    // n, and returns the table id.
    int tableau(const QList<QList<int>>& poules)
    {
        EXPECT_TRUE(c6.Enregistre_Tableau(1, false, 1));
        const int table = c6.Id_Tableau;
        for (const QList<int>& membres : poules) {
            // The pool id is taken before its pool is saved so that the membership rows below
            // refer to that pool.
            const int pool = c6.ID_Nouveau_STableau(false);
            EXPECT_TRUE(c6.Enregistre_STableau(table, int(membres.size())));
            for (int k = 0; k < membres.size(); ++k)
                EXPECT_TRUE(c6.Enregistre_Judoka_ds_STableau(pool, k + 1, membres[k]));
        }
        return table;
    }
};

TEST_F(Rapport, LonePoolsAndClubsMetWithTheirTable)
{
    const qint16 t1 = qint16(tableau({{1, 5}, {2, 3, 6}}));   // pool 2: two of club 1
    const qint16 t2 = qint16(tableau({{4}, {7}}));            // two pools of one
    const qint16 autre = qint16(tableau({{1, 2}}));           // not of this creation
    const RapportCreation r = rapportCreation(c6.db(), {t1, t2});
    // Pool numbers run across the tables, so t2's pools are 3 and 4 after t1's 1 and 2; the
    // mixed-club pool 1 is not listed.
    EXPECT_EQ(r.lignes(), (QStringList{"Poules d'un seul judoka (il n'a personne à combattre) :",
                                       "Tableau n° 2, poule n° 3 : LEROY Jean (Judo Club De La Vallee)",
                                       "Tableau n° 2, poule n° 4 : ROUX Jean (Dojo Du Lac)",
                                       "Poules où les clubs n'ont pas pu être séparés :",
                                       "Tableau n° 1, poule n° 2 : Judo Club De La Vallee (2 judokas)"}));
    EXPECT_FALSE(r.vide());
    // A table id that matches no saved table gives an empty report.
    EXPECT_TRUE(rapportCreation(c6.db(), {qint16(t1 + 100)}).vide());
    EXPECT_EQ(rapportCreation(c6.db(), {autre}).memeClub.size(), 1);

    auto p = std::make_shared<RecordingPrinter>();
    // The printer-choice dialog is answered with the recording printer, so the printout can be
    // inspected.
    ts.dialogs << Answer::printerChosen(p);
    Class7 kit(ts.services);
    IMPR_Rapport_Creation(kit, r);
    ASSERT_TRUE(p->ended());
    EXPECT_NE(p->findText(QStringLiteral("Rapport de la création automatique")), nullptr);
    for (const QString& l : r.lignes())
        EXPECT_NE(p->findText(l), nullptr) << l.toStdString();
}

} // namespace
} // namespace vako::test
