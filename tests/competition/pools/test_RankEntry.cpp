// Rank entry of a pool: the ranks typed on the member lines are saved in
// order, the first line that is not a rank stops the save with a message.
#include "PoolDatabase.h"

#include "competition/pools/PoolStore.h"
#include "competition/pools/RankEntry.h"
#include "support/FileSizeLimit.h"

namespace vako::test {
namespace {

// The refusal names the line.
QString invalide(int ligne)
{
    // The number is the RankLine number, which enregistre sets to the one-based position of the
    // text, so a bad third text is reported as ligne 3.
    return QStringLiteral("Un ou plusieurs classements ne sont pas valides : ligne %1.").arg(ligne);
}

// The fixture builds one table with one pool holding judokas 1 to 3 of a single club, whose
// membership rows 1 to 3 are what rangs() reads back.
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
        // Setup messages are cleared so each test counts only the dialogs raised by its own save
        // or check.
        ts.dialogs.clear();
    }
    bool enregistre(const QStringList& textes)
    {
        QList<RankLine> lignes;
        // Line numbers start at 1, matching the numbers the refusal messages name.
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
    // "02" comes back as "2", so the rank is stored as a number, not as the typed text.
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
    EXPECT_EQ(m.text, invalide(3));
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(m.icon, MsgIcon::None);
}

TEST_F(RankEntry, BadTextsAreRefusedAndNothingFromThatLineOnIsSaved)
{
    // Refused are: empty text, spaces, signs, decimal separators, values past 32767, and digits
    // from non-Latin scripts.
    const QStringList mauvais = {"", " 1", "1 ", "-1", "+1", "1,5", "1.5", "32768", "99999",
                                 "99999999999999999999", QStringLiteral("١"), QStringLiteral("１")};
    for (const QString& texte : mauvais) {
        SCOPED_TRACE(texte.toStdString());
        // Each pass resets every rank to 0. An empty rank can then only mean the row was never
        // written, and a "4" left by the last pass cannot pass as this pass's save.
        ASSERT_TRUE(c6.poolStore().Modifie_Judoka_ds_STableau_Classem(1, 0));
        ASSERT_TRUE(c6.poolStore().Modifie_Judoka_ds_STableau_Classem(2, 0));
        ASSERT_TRUE(c6.poolStore().Modifie_Judoka_ds_STableau_Classem(3, 0));
        ts.dialogs.clear();
        EXPECT_FALSE(rangSaisi(texte));
        EXPECT_FALSE(enregistre({"4", texte, "5"}));
        // Row 1 gets its "4", and rows 2 and 3 keep their 0, so the "5" after the bad line is
        // never written.
        EXPECT_EQ(rangs(), (QStringList{"4", "0", "0"}));
        EXPECT_EQ(ts.dialogs.messages(), QStringList{invalide(2)});
    }
}

TEST_F(RankEntry, LargestRankTheFieldHolds)
{
    // 32767 is the largest accepted value, since 32768 is refused above; 0 parses here even though
    // the check below refuses it as out of range.
    EXPECT_EQ(rangSaisi(QStringLiteral("32767")), 32767);
    EXPECT_EQ(rangSaisi(QStringLiteral("0")), 0);
    EXPECT_TRUE(enregistre({"32767"}));
    EXPECT_EQ(rangs().first(), QStringLiteral("32767"));
}

// The ranks of a pool of n lines go from 1 to n; a rank held twice is kept
// only when the user confirms it. Nothing is asked or refused otherwise.
TEST_F(RankEntry, RanksFromOneToNAndTiesConfirmed)
{
    struct Cas {
        QStringList textes;
        QList<Answer> reponses;
        QStringList messages;
        bool accepte;
    };
    const QString deuxUn = QStringLiteral("Deux judokas ont le rang 1 : confirmer ?");
    // With three lines the allowed range is 1 to 3. In the last case the 7 draws no message
    // either.
    const QList<Cas> cas{
        {{"1", "2", "3"}, {}, {}, true},
        {{"3", "1", "2"}, {}, {}, true},
        {{"1", "1", "3"}, {Answer::yes()}, {deuxUn}, true},
        {{"1", "1", "3"}, {Answer::no()}, {deuxUn}, false},
        {{"2", "2", "2"}, {Answer::yes()}, {QStringLiteral("Trois judokas ont le rang 2 : confirmer ?")}, true},
        {{"1", "0", "2"}, {}, {QStringLiteral("Le classement de la ligne 2 doit être compris entre 1 et 3.")}, false},
        {{"1", "2", "4"}, {}, {QStringLiteral("Le classement de la ligne 3 doit être compris entre 1 et 3.")}, false},
        // A text that is no rank is left to the save, which names its line.
        {{"1", "", "7"}, {}, {}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.textes.join(QLatin1Char(',')).toStdString());
        ts.dialogs.clear();
        // Queued answers are used in order by the confirmation questions that Verifie_Classements
        // asks.
        for (const Answer& a : c.reponses)
            ts.dialogs << a;
        QList<RankLine> lignes;
        for (int i = 0; i < c.textes.size(); ++i)
            lignes.append({i + 1, c.textes[i]});
        EXPECT_EQ(Verifie_Classements(ts.dialogs, lignes), c.accepte);
        EXPECT_EQ(ts.dialogs.messages(), c.messages);
    }
}

TEST_F(RankEntry, EngineErrorStopsWithTheEngineMessage)
{
    {
        // The limit holds only inside this block, so rangs() below reads the store with the limit
        // lifted; active() is asserted so the failure really comes from the engine.
        FileSizeLimit plein;
        ASSERT_TRUE(plein.active());
        ts.dialogs.expectCritical();
        EXPECT_FALSE(enregistre({"1", "2", "3"}));
    }
    ASSERT_EQ(ts.dialogs.messages().size(), 1);
    // Only the start of the text is fixed, since the engine's error number follows it.
    EXPECT_TRUE(ts.dialogs.messages().first().startsWith(QStringLiteral("Erreur n°")));
    EXPECT_EQ(rangs(), (QStringList{"", "", ""}));
}

} // namespace
} // namespace vako::test
