// Amounts, total, reductions and checks of a tariff being typed.
#include "club/members/SaisieTarif.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

// Every field passes controleTarif; the total is 25 + 3 × 50 + 10 = 185, the envelopes not
// counted.
SaisieTarif exemple()
{
    SaisieTarif s;
    s.designation = "ENFANT";
    s.licence = "25";
    s.unTri = "50";
    s.deuxTri = "50";
    s.troisTri = "50";
    s.divers = "10";
    s.enveloppes = "4";
    s.pCoupSport = "10";
    s.pPassSport = "50";
    s.pTarifAmen = "5";
    return s;
}

} // namespace

// A comma or a point, at most two decimals, whatever the desktop's language.
TEST(SaisieTarif, AmountsReadAsOneNumber)
{
    struct Case {
        const char* texte;
        bool moins;
        std::optional<double> attendu;
    };
    // A leading minus is read only when the second argument is true. A lone minus, an inner minus,
    // two separators, a third decimal and an empty text give no value, while a separator with no
    // integer part reads as 0.5.
    const Case cases[] = {
        {"10,35", false, 10.35}, {"12,5", false, 12.5},   {"25", false, 25.0},   {"75,50", false, 75.5},
        {"1,2,3", false, {}},    {"10.5", false, 10.5},   {"75.50", false, 75.5}, {"10,355", false, {}},
        {"-10,35", true, -10.35}, {"-10,35", false, {}},  {"-", true, {}},        {"", false, {}},
        {"1-2", true, {}},       {",5", false, 0.5},      {"99999", false, 99999.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(lireMontant(c.texte, c.moins), c.attendu);
    }
}

TEST(SaisieTarif, AmountsShownWithACommaAndNoNoise)
{
    // Trailing zeros and a whole number's decimal part are dropped.
    EXPECT_EQ(texteMontant(12.5), "12,5");
    EXPECT_EQ(texteMontant(185), "185");
    EXPECT_EQ(texteMontant(-10.35), "-10,35");
    // Rounding noise is removed: 0.1 + 0.2 shows as 0,3, and a value passed through float shows as
    // 12,35.
    EXPECT_EQ(texteMontant(0.1 + 0.2), "0,3");
    EXPECT_EQ(texteMontant(double(float(12.35))), "12,35");
}

TEST(SaisieTarif, TotalAndCouponSportRoundTrip)
{
    ScriptedDialogs ui;
    SaisieTarif s = exemple();
    EXPECT_EQ(totalTarif(s), "185");
    // The coupon's price comes off divers, 10 - 10 = 0, and the total falls to 175; true reports
    // the tick as kept.
    EXPECT_TRUE(changeReduction(s, Reduction::CoupSport, true, ui));
    EXPECT_EQ(s.divers, "0");
    EXPECT_EQ(totalTarif(s), "175");
    // While the coupon is ticked, divers is locked against typing.
    EXPECT_TRUE(diversVerrouille(s));
    // Unticking returns false, the new tick state, and gives the 10 back to divers.
    EXPECT_FALSE(changeReduction(s, Reduction::CoupSport, false, ui));
    EXPECT_EQ(s.divers, "10");
    EXPECT_EQ(totalTarif(s), "185");
    EXPECT_FALSE(diversVerrouille(s));
    // A letter O in place of a zero makes the amount unreadable, and the total shows a row of #
    // instead.
    s.unTri = "5O";
    EXPECT_EQ(totalTarif(s), "###########");
}

TEST(SaisieTarif, DiversStaysLockedWhileTheOtherReductionIsTicked)
{
    ScriptedDialogs ui;
    SaisieTarif s = exemple();
    changeReduction(s, Reduction::CoupSport, true, ui);
    // Both ticked: 10 - 10 - 50 = -50.
    changeReduction(s, Reduction::PassSport, true, ui);
    EXPECT_EQ(s.divers, "-50");
    // Unticking the coupon adds back only its 10, giving -40, and divers stays locked because the
    // pass is still ticked.
    changeReduction(s, Reduction::CoupSport, false, ui);
    EXPECT_EQ(s.divers, "-40");
    EXPECT_TRUE(diversVerrouille(s));
}

TEST(SaisieTarif, TarifAmenageLowersEachTerm)
{
    ScriptedDialogs ui;
    SaisieTarif s = exemple();
    // The aménagé price, 5, comes off each of the three terms instead of divers: 50 becomes 45.
    EXPECT_TRUE(changeReduction(s, Reduction::TarifAmenage, true, ui));
    EXPECT_EQ((QStringList{s.unTri, s.deuxTri, s.troisTri}), (QStringList{"45", "45", "45"}));
    // The terms are locked while it is ticked, and unticking restores 50.
    EXPECT_TRUE(trimestresVerrouilles(s));
    changeReduction(s, Reduction::TarifAmenage, false, ui);
    EXPECT_EQ(s.unTri, "50");
}

// A refused tick changes nothing, and the untick that follows gives nothing
// back (else every error would raise the prices).
TEST(SaisieTarif, UnreadableAmountUnticksAndAddsNothingBack)
{
    ScriptedDialogs ui;
    SaisieTarif s = exemple();
    s.pTarifAmen = "5x";
    // The tick is refused with an error box, and the tick state stays off.
    EXPECT_FALSE(changeReduction(s, Reduction::TarifAmenage, true, ui));
    EXPECT_EQ(ui.lastMessage(), "Utiliser une , et non pas un .");
    EXPECT_EQ(ui.shown().last().title, "Erreur");
    EXPECT_FALSE(s.tarifAmen);
    // Unticking from that state adds nothing back, so the terms stay at 50 and do not rise to 55.
    EXPECT_FALSE(changeReduction(s, Reduction::TarifAmenage, false, ui));
    EXPECT_EQ((QStringList{s.unTri, s.deuxTri, s.troisTri}), (QStringList{"50", "50", "50"}));
    // "." is a decimal point as well as ",".
    s.pCoupSport = "2.5";
    // 10 - 2,5 = 7,5, shown with a comma.
    EXPECT_TRUE(changeReduction(s, Reduction::CoupSport, true, ui));
    EXPECT_EQ(s.divers, "7,5");
}

TEST(SaisieTarif, SaveChecksInTheirOrder)
{
    const char* const Licence = "Le prix de la licence n'est pas valide. La licence s'enregistre en euros entiers.";
    struct Case {
        const char* name;
        std::function<void(SaisieTarif&)> change;
        const char* message;
    };
    // nullptr marks a value that must pass. When two fields are bad, only the licence message
    // appears, so the checks stop at the first failure. 99999 reads as an amount but is refused
    // for the licence, and a minus is accepted in divers but not in a term.
    const Case cases[] = {
        // The licence is stored in whole euros: cents are refused, never rounded.
        {"licence 10.5", [](SaisieTarif& s) { s.licence = "10.5"; }, Licence},
        {"licence 25,50", [](SaisieTarif& s) { s.licence = "25,50"; }, Licence},
        {"licence 25,00 passes", [](SaisieTarif& s) { s.licence = "25,00"; }, nullptr},
        {"licence empty", [](SaisieTarif& s) { s.licence.clear(); }, Licence},
        {"licence 99999 (16 bits)", [](SaisieTarif& s) { s.licence = "99999"; }, Licence},
        {"licence wins over a bad term", [](SaisieTarif& s) { s.licence = "x"; s.unTri = "x"; }, Licence},
        {"term 75.50 passes", [](SaisieTarif& s) { s.unTri = "75.50"; }, nullptr},
        {"term 75,505", [](SaisieTarif& s) { s.unTri = "75,505"; }, "Le prix du 1er trimestre n'est pas valide."},
        {"term 1,2,3", [](SaisieTarif& s) { s.unTri = "1,2,3"; }, "Le prix du 1er trimestre n'est pas valide."},
        {"term -5", [](SaisieTarif& s) { s.deuxTri = "-5"; }, "Le prix du 2nd trimestre n'est pas valide."},
        {"term empty", [](SaisieTarif& s) { s.troisTri.clear(); }, "Le prix du 3eme trimestre n'est pas valide."},
        {"divers -", [](SaisieTarif& s) { s.divers = "-"; }, "Le prix des réductions n'est pas valide."},
        {"divers -10,35 passes", [](SaisieTarif& s) { s.divers = "-10,35"; }, nullptr},
        {"envelopes 2,5", [](SaisieTarif& s) { s.enveloppes = "2,5"; }, "Le nombre d'enveloppes n'est pas valide."},
        {"coupon empty", [](SaisieTarif& s) { s.pCoupSport.clear(); }, "Le prix du coupon sport n'est pas valide."},
        {"coupon 2.5 passes", [](SaisieTarif& s) { s.pCoupSport = "2.5"; }, nullptr},
        {"pass 2.5 passes", [](SaisieTarif& s) { s.pPassSport = "2.5"; }, nullptr},
        {"pass 2x", [](SaisieTarif& s) { s.pPassSport = "2x"; }, "Le prix du pass-sport n'est pas valide."},
        {"aménagé x", [](SaisieTarif& s) { s.pTarifAmen = "x"; }, "Le prix du tarif aménagé n'est pas valide."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs ui;
        SaisieTarif s = exemple();
        c.change(s);
        // controleTarif returns true only when no message was shown, and it shows at most one
        // message per call.
        EXPECT_EQ(controleTarif(s, ui), c.message == nullptr);
        EXPECT_EQ(ui.messages(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    }
}
