// The tariffs of the club without a window: storage, duplicates, renaming
// and deletion with their members.
#include "MembersFixture.h"

#include "club/members/FichesTarifs.h"

using namespace vako;
using namespace vako::test;

namespace {

// Tests the club's tariff records through FichesTarifs without any window, using the shared
// members fixture with its scripted dialogs and club database. tarifs() builds a new FichesTarifs
// on each call, so every load or save opens its own connection and reads only what earlier calls
// wrote to the database. nouveau() gives a complete entry whose amounts are typed as text, some
// with a decimal comma. The tests cover saving and reloading amounts, duplicate names, renaming a
// tariff and carrying the new name to its members, deletion with its confirmations, and a failing
// database.
struct TarifsTest : MembersTest {
    FichesTarifs tarifs() { return FichesTarifs(ts, [] { return openClubDatabase(); }); }

    static SaisieTarif nouveau(const char* designation)
    {
        SaisieTarif s;
        s.designation = QString::fromUtf8(designation);
        s.licence = "26";
        s.unTri = "12,50";
        s.deuxTri = "50";
        s.troisTri = "50";
        s.divers = "-3";
        s.enveloppes = "2";
        s.pCoupSport = "0";
        s.pPassSport = "0";
        s.pTarifAmen = "0";
        return s;
    }
};

} // namespace

TEST_F(TarifsTest, StoredAsNumbersAndShownBackWithAComma)
{
    ASSERT_TRUE(tarifs().enregistre(nouveau("Jeune"), QString()));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());   // the save ends silently
    auto db = openClubDatabase();
    // The designation typed as "Jeune" must be stored upper-cased, since the query matches only
    // the exact "JEUNE".
    auto rs = db->openRecordset("SELECT * FROM Tarifs WHERE Dés_tar = 'JEUNE'");
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value("Dés_tar").toString(), "JEUNE");
    EXPECT_EQ(rs->value("Licence").toInt(), 26);
    EXPECT_DOUBLE_EQ(rs->value("un_tri").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(rs->value("Divers").toDouble(), -3);
    // Loading with the lower-case name still finds the upper-case record.
    const auto s = tarifs().charge("jeune");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->licence, "26");
    // "12,50" was stored as the number 12.5 and comes back with a comma and without the trailing
    // zero.
    EXPECT_EQ(s->unTri, "12,5");
    EXPECT_EQ(s->divers, "-3");
    EXPECT_EQ(s->enveloppes, "2");
}

// The amounts of a secretary's tariff, typed with a comma or a point, are
// stored and read back to the cent under every locale (fr_FR.UTF-8 too).
TEST_F(TarifsTest, CentsKeptToTheCent)
{
    SaisieTarif s = nouveau("Saison");
    s.licence = "40";
    s.unTri = "75,50";
    s.deuxTri = "70.25";
    s.troisTri = "71,75";
    s.divers = "0";
    // 40 + 75,5 + 70,25 + 71,75 = 257,5: a term typed with a point adds up the same as one typed
    // with a comma.
    EXPECT_EQ(totalTarif(s), "257,5");
    ASSERT_TRUE(tarifs().enregistre(s, QString()));
    auto db = openClubDatabase();
    auto rs = db->openRecordset("SELECT * FROM Tarifs WHERE Dés_tar = 'SAISON'");
    ASSERT_FALSE(rs->eof());
    EXPECT_DOUBLE_EQ(rs->value("un_tri").toDouble(), 75.5);
    EXPECT_DOUBLE_EQ(rs->value("deux_tri").toDouble(), 70.25);
    EXPECT_DOUBLE_EQ(rs->value("trois_tri").toDouble(), 71.75);
    const auto lu = tarifs().charge("SAISON");
    ASSERT_TRUE(lu);
    EXPECT_EQ((QStringList{lu->unTri, lu->deuxTri, lu->troisTri}), (QStringList{"75,5", "70,25", "71,75"}));
    EXPECT_EQ(totalTarif(*lu), "257,5");
}

// The stored terms are net of the reduction; loading and saving again
// leaves them as they are.
TEST_F(TarifsTest, ReductionIsNotAppliedTwice)
{
    SaisieTarif s = nouveau("AMENAGE");
    s.pTarifAmen = "5";
    // Each term is reduced by the 5 of pTarifAmen before saving: 12,5 − 5 = 7,5 and 50 − 5 = 45.
    ASSERT_TRUE(changeReduction(s, Reduction::TarifAmenage, true, ts.dialogs));
    ASSERT_TRUE(tarifs().enregistre(s, QString()));
    // Two load-and-save rounds: if the reduction were taken off again on each save, the second
    // load would show 2,5 and 40.
    for (int i = 0; i < 2; ++i) {
        const auto lu = tarifs().charge("AMENAGE");
        ASSERT_TRUE(lu);
        EXPECT_EQ(lu->unTri, "7,5");
        EXPECT_EQ(lu->deuxTri, "45");
        EXPECT_TRUE(lu->tarifAmen);
        ASSERT_TRUE(tarifs().enregistre(*lu, "AMENAGE"));
    }
}

TEST_F(TarifsTest, DuplicateDesignationRefused)
{
    // The fixture already holds "Enfant"; the check ignores case and shows a warning.
    EXPECT_FALSE(tarifs().designationLibre("enfant"));
    EXPECT_EQ(ts.dialogs.lastMessage(), FichesTarifs::MessageDoublon);
    EXPECT_EQ(ts.dialogs.shown().last().title, "Avertissement");
    // An apostrophe and accented capitals are accepted in a new designation.
    EXPECT_TRUE(tarifs().designationLibre("L'ÉTÉ"));
    EXPECT_FALSE(tarifs().enregistre(nouveau("Enfant"), QString()));
    // The refused save added nothing, so only the fixture's two tariffs remain.
    EXPECT_EQ(compte("SELECT Count(*) FROM Tarifs"), 2);
}

TEST_F(TarifsTest, RenameCarriedToMembersAndRefusedOntoAnother)
{
    FicheJudoka m = valide();
    const int n = ajoute(m);
    SaisieTarif s = *tarifs().charge("Enfant");
    s.pCoupSport = s.pPassSport = s.pTarifAmen = "0";
    s.designation = "Adulte";
    // The fixture's other tariff is "Adulte", so renaming onto it is refused and the member keeps
    // the old name.
    EXPECT_FALSE(tarifs().enregistre(s, "Enfant"));
    EXPECT_EQ(champ(n, "Des_tarifs").toString(), "Enfant");
    s.designation = "L'été";
    ASSERT_TRUE(tarifs().enregistre(s, "Enfant"));
    // The new name is upper-cased and written into the member's Des_tarifs too.
    EXPECT_EQ(champ(n, "Des_tarifs").toString(), "L'ÉTÉ");
    EXPECT_TRUE(tarifs().charge("L'ÉTÉ").has_value());
}

TEST_F(TarifsTest, DeleteResetsItsMembersOnly)
{
    // The doubled apostrophe is SQL escaping for the single quote in L'ÉTÉ.
    openClubDatabase()->execute("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, env, Divers) "
                                "VALUES ('L''ÉTÉ', 1, 1, 1, 1, 1, 0)");
    FicheJudoka a = valide(), b = valide();
    a.desTarifs = "L'ÉTÉ";
    // A second licence number keeps b distinct from a, and b stays on the fixture's "Enfant"
    // tariff.
    b.licence = "M05032010LI***02";
    const int na = ajoute(a), nb = ajoute(b);
    ts.dialogs.clear();
    // The earlier dialogs are cleared so that shown()[0] and [1] are the two messages of this
    // deletion.
    ts.dialogs << Answer::ok();
    ASSERT_TRUE(tarifs().supprime("L'ÉTÉ"));
    EXPECT_EQ(ts.dialogs.shown()[0].text, "Attention, les judokas ayant ce tarif se retrouveronts sans tarif.");
    EXPECT_EQ(ts.dialogs.shown()[1].text, "Etes-vous sûr de vouloir effacer L'ÉTÉ ?");
    EXPECT_EQ(champ(na, "Des_tarifs").toString(), "Non défini");
    EXPECT_EQ(champ(nb, "Des_tarifs").toString(), "Enfant");
    // The inserted tariff is gone and the fixture's two remain.
    EXPECT_EQ(compte("SELECT Count(*) FROM Tarifs"), 2);
}

TEST_F(TarifsTest, DeleteCancelledOrWithoutChoice)
{
    // With no tariff selected, a message is shown and nothing is asked.
    EXPECT_FALSE(tarifs().supprime(QString()));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Il n'y a pas de tarif de selectionné");
    // Cancelling the confirmation leaves both tariffs in place.
    ts.dialogs << Answer::cancel();
    EXPECT_FALSE(tarifs().supprime("Enfant"));
    EXPECT_EQ(compte("SELECT Count(*) FROM Tarifs"), 2);
}

TEST_F(TarifsTest, SaveFailureIsShown)
{
    // The opener throws a database error, so any save fails before writing.
    FichesTarifs f(ts, []() -> std::unique_ptr<dao::Database> {
        throw dao::DaoError(dao::ErrWrongPassword, "Mot de passe non valide.");
    });
    // The scripted dialogs are told that a critical message box will appear.
    ts.dialogs.expectCritical();
    EXPECT_FALSE(f.enregistre(nouveau("X"), QString()));
    // The message names the failure and goes on with an error number.
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Le tarif n'a pas été enregistré.\nErreur n°"));
}
