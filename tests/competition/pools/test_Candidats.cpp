// Candidates of a pool creation: filters, grouping by weight category, club
// name and surname, the progress window and the warning when none is found.
#include "PoolDatabase.h"

namespace vako::test {
namespace {

// Data built so that each filter of Lst_Judoka_Pour_Crea_Poule leaves someone out: an absent
// judoka, a girl, a judoka of category 2 and one already placed in a pool.
class Candidats : public PoolDatabase {
protected:
    void SetUp() override
    {
        // Weight categories are entered out of id order so the test proves that sorting uses the
        // weight value and not the id.
        PoolDatabase::SetUp();
        cata(1, QStringLiteral("Benjamins"));
        cata(2, QStringLiteral("Minimes"));
        // Entered out of order: the weight order is numeric, "-" before "+".
        catp(3, 34, false, false, 1);   // +34Kg
        catp(1, 9, true, false, 1);     // -9Kg, numerically before -30
        catp(2, 30, true, false, 1);    // -30Kg
        catp(5, 34, true, false, 1);    // -34Kg
        catp(4, 32, true, true, 1);     // -32Kg for girls
        club(1, QStringLiteral("ZEBRE JUDO"), QStringLiteral("ZJ"));
        club(2, QStringLiteral("ALPHA JUDO"), QStringLiteral("AJ"));
        club(3, QStringLiteral("MILIEU JUDO"), QStringLiteral("MJ"));

        judoka(1, QStringLiteral("ZOLA"), 1, 28);
        judoka(2, QStringLiteral("ABEL"), 1, 33);
        judoka(3, QStringLiteral("MOREAU"), 2, 29);
        judoka(4, QStringLiteral("BLANC"), 2, 29.5);
        judoka(5, QStringLiteral("CARON"), 3, 50);
        judoka(6, QStringLiteral("DUPUIS"), 3, 8);
        judoka(7, QStringLiteral("ABSENT"), 2, 29, false);
        judoka(8, QStringLiteral("FILLE"), 2, 29, true, true);
        judoka(9, QStringLiteral("MINIME"), 2, 29, true, false, 2);
        judoka(10, QStringLiteral("PLACE"), 3, 29);
        // Judoka 10 already sits in pool 4, so it is a candidate only when placed judokas are
        // included.
        db().execute(QStringLiteral("INSERT INTO Judoka_ds_Stab (JTAB_ID, JTAB_Stableau, JTAB_Indice, JTAB_Judoka) "
                                    "VALUES (1, 4, 1, 10)"));
    }
    static QStringList ids(const TextRows& rows)
    {
        QStringList out;
        for (const TextRow& r : rows)
            out << col(r, 1) + QLatin1Char('/') + col(r, 8);
        return out;
    }
};

TEST_F(Candidats, GroupedByWeightCategoryThenClubNameThenSurname)
{
    struct Cas {
        const char* nom;
        int poids;
        bool inclure, tous;
        QStringList attendu;   // "judoka/weight category"
    };
    // Traced order for -2: category 1 (-9) first, then 2 (-30), 5 (-34) and 3 (+34); inside
    // category 2, ALPHA JUDO's judokas 4 and 3 (by surname) come before ZEBRE JUDO's judoka 1, and
    // MILIEU JUDO's placed judoka 10 falls between them.
    const QList<Cas> cas = {
        {"toutes catégories", -2, false, false, {"6/1", "4/2", "3/2", "1/2", "2/5", "5/3"}},
        {"une catégorie", 2, false, false, {"4/2", "3/2", "1/2"}},
        {"avec les absents", 2, false, true, {"7/2", "4/2", "3/2", "1/2"}},
        {"avec les judokas déjà placés", 2, true, false, {"4/2", "3/2", "10/2", "1/2"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TextRows rows = c6.Lst_Judoka_Pour_Crea_Poule(1, false, c.poids, c.inclure, c.tous);
        EXPECT_EQ(ids(rows), c.attendu);
        // Nb_Judokas holds the count of the last search.
        EXPECT_EQ(c6.Nb_Judokas, c.attendu.size());
    }
    // With the girls' flag only judoka 8 is found, in the girls' weight category 4.
    EXPECT_EQ(ids(c6.Lst_Judoka_Pour_Crea_Poule(1, true, -2, false, false)), QStringList{"8/4"});
}

TEST_F(Candidats, RowsAreTheJudokaRowsOfTheRegister)
{
    judoka(11, QStringLiteral("dupont"), 2, 31.5, true, false, 1, 4, QStringLiteral("jean-marc"));
    const TextRows rows = c6.Lst_Judoka_Pour_Crea_Poule(1, false, 5, false, false);
    ASSERT_EQ(rows.size(), 2);
    for (const TextRow& row : rows)
        EXPECT_EQ(row, c6.Cherche_Judoka(col(row, 1).toInt()));
    EXPECT_EQ(col(rows[0], 2), QStringLiteral("DUPONT"));
    EXPECT_EQ(col(rows[0], 3), QStringLiteral("Jean-Marc"));
}

TEST_F(Candidats, ProgressWindowThenWarningWhenNoneFound)
{
    const TextRows rows = c6.Lst_Judoka_Pour_Crea_Poule(2, true, -2, false, false);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(c6.Nb_Judokas, 0);
    // The progress window opens and closes even when nothing is found, and the warning comes after
    // it.
    EXPECT_EQ(ts.dialogs.progressLog(), (QStringList{"Form13: Recherche....", "closed"}));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Aucun judoka validé comme présent dans cette catégorie"});
    EXPECT_EQ(ts.dialogs.shown().first().icon, MsgIcon::Exclamation);

    ts.dialogs.clear();
    // The six present, unplaced boys of category 1 get the same progress window and no message.
    EXPECT_EQ(c6.Lst_Judoka_Pour_Crea_Poule(1, false, -2, false, false).size(), 6);
    EXPECT_EQ(ts.dialogs.progressLog(), (QStringList{"Form13: Recherche....", "closed"}));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

} // namespace
} // namespace vako::test
