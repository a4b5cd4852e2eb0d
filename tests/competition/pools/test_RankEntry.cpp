// Rank entry of a pool: the ranks typed on the member lines are saved in
// order, the first line that is not a rank stops the save with a message.
#include "PoolDatabase.h"

#include "competition/pools/PoolStore.h"
#include "competition/pools/RankEntry.h"
#include "support/FileSizeLimit.h"

namespace vako::test {
namespace {

const QString kInvalide = QStringLiteral("Un ou plusieurs classements ne sont pas valides");

class RankEntry : public PoolDatabase {
protected:
    void SetUp() override
    {
        PoolDatabase::SetUp();
        cata(1, QStringLiteral("Benjamins"));
        catp(1, 34, true, false, 1);
        club(1, QStringLiteral("JUDO CLUB DE LA VALLEE"), QStringLiteral("JCV"));
        judoka(1, QStringLiteral("MARTIN"), 1, 29.5);
        judoka(2, QStringLiteral("PETIT"), 1, 33);
        judoka(3, QStringLiteral("DURAND"), 1, 31);
        ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 1));
        ASSERT_TRUE(c6.Enregistre_STableau(c6.Id_Tableau, 4));
        for (int j = 1; j <= 3; ++j)
            ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(1, j, j));   // membership rows 1, 2, 3
        ts.dialogs.clear();
    }
    bool enregistre(const QStringList& textes)
    {
        QList<RankLine> lignes;
        for (int i = 0; i < textes.size(); ++i)
            lignes.append({i + 1, textes[i]});
        return Enregistre_Classements(c6.poolStore(), ts.dialogs, lignes);
    }
    // The stored ranks of the membership rows 1 to 3 ("" for none).
    QStringList rangs()
    {
        QStringList out;
        for (int id = 1; id <= 3; ++id)
            out << c6.Cherche_Judokas_ds_STab_ID(id).value(4);
        return out;
    }
};

TEST_F(RankEntry, AllRanksSavedInOrder)
{
    EXPECT_TRUE(enregistre({"3", "1", "02"}));
    EXPECT_EQ(rangs(), (QStringList{"3", "1", "2"}));
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
}

TEST_F(RankEntry, FirstBadLineStopsEarlierLinesStaySaved)
{
    EXPECT_FALSE(enregistre({"1", "2", "a"}));
    EXPECT_EQ(rangs(), (QStringList{"1", "2", ""}));
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    const Shown& m = ts.dialogs.shown().first();
    EXPECT_EQ(m.text, kInvalide);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(m.icon, MsgIcon::None);
}

TEST_F(RankEntry, BadTextsAreRefusedAndNothingFromThatLineOnIsSaved)
{
    const QStringList mauvais = {"", " 1", "1 ", "-1", "+1", "1,5", "1.5", "32768", "99999",
                                 "99999999999999999999", QStringLiteral("١"), QStringLiteral("１")};
    for (const QString& texte : mauvais) {
        SCOPED_TRACE(texte.toStdString());
        ASSERT_TRUE(c6.poolStore().Modifie_Judoka_ds_STableau_Classem(1, 0));
        ASSERT_TRUE(c6.poolStore().Modifie_Judoka_ds_STableau_Classem(2, 0));
        ASSERT_TRUE(c6.poolStore().Modifie_Judoka_ds_STableau_Classem(3, 0));
        ts.dialogs.clear();
        EXPECT_FALSE(rangSaisi(texte));
        EXPECT_FALSE(enregistre({"4", texte, "5"}));
        EXPECT_EQ(rangs(), (QStringList{"4", "0", "0"}));
        EXPECT_EQ(ts.dialogs.messages(), QStringList{kInvalide});
    }
}

TEST_F(RankEntry, LargestRankTheFieldHolds)
{
    EXPECT_EQ(rangSaisi(QStringLiteral("32767")), 32767);
    EXPECT_EQ(rangSaisi(QStringLiteral("0")), 0);
    EXPECT_TRUE(enregistre({"32767"}));
    EXPECT_EQ(rangs().first(), QStringLiteral("32767"));
}

TEST_F(RankEntry, EngineErrorStopsWithTheEngineMessage)
{
    {
        FileSizeLimit plein;
        ASSERT_TRUE(plein.active());
        ts.dialogs.expectCritical();
        EXPECT_FALSE(enregistre({"1", "2", "3"}));
    }
    ASSERT_EQ(ts.dialogs.messages().size(), 1);
    EXPECT_TRUE(ts.dialogs.messages().first().startsWith(QStringLiteral("Erreur n°")));
    EXPECT_EQ(rangs(), (QStringList{"", "", ""}));
}

} // namespace
} // namespace vako::test
