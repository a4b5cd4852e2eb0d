// The families of the club without a window: numbers, search entries,
// checks, saving, deleting and their failures.
#include "MembersFixture.h"

#include "club/members/FichesFamilles.h"

using namespace vako;
using namespace vako::test;

namespace {

// Fixture for the families store. familles() builds a new FichesFamilles for each call, so only
// the database carries state from one call to the next.
struct FamillesTest : MembersTest {
    FichesFamilles familles() { return FichesFamilles(ts, [] { return openClubDatabase(); }); }

    // A family that passes every check. The mobile and office phones hold "0", the accepted value
    // for an absent number.
    static Famille valide()
    {
        Famille f;
        f.nom = "Leroy";
        f.prenom = "Marc";
        f.adresse = "5 rue du Port";
        f.codePostal = "50100";
        f.ville = "Cherbourg";
        f.tel = "0233112233";
        f.telp = "0";
        f.telb = "0";
        return f;
    }

    // Emptying the table makes numbering start again from 0.
    static void videFamilles()
    {
        openClubDatabase()->execute("DELETE FROM Familles");
    }
};

struct CheckCase {
    const char* name;
    std::function<void(Famille&)> change;
    const char* message;   // nullptr: saved
};

} // namespace

// Every case saves a new family, passing std::nullopt as the previous copy. Refused cases must
// show one exclamation message and leave the row count unchanged. Passing cases add a row, so the
// count is taken again for each case.
TEST_F(FamillesTest, SaveChecksInTheirOrder)
{
    const CheckCase cases[] = {
        {"empty name", [](Famille& f) { f.nom.clear(); }, "Le nom du chef de famille n'est pas valide."},
        {"name with a dot", [](Famille& f) { f.nom = "ST. JEAN"; }, "Le nom du chef de famille n'est pas valide."},
        {"name wins over a bad phone", [](Famille& f) { f.nom = "A#"; f.tel = "?"; }, "Le nom du chef de famille n'est pas valide."},
        {"first name with a comma", [](Famille& f) { f.prenom = "jean,paul"; }, "Le prénom n'est pas valide."},
        {"empty first name", [](Famille& f) { f.prenom.clear(); }, "Le prénom n'est pas valide."},
        {"second line with !", [](Famille& f) { f.adresseSuite = "Bat B!"; }, "L'adresse du judoka n'est pas valide."},
        {"no address at all", [](Famille& f) { f.adresse.clear(); }, "L'adresse du judoka n'est pas valide."},
        {"only the second line", [](Famille& f) { f.adresse.clear(); f.adresseSuite = "Bat B"; },
         "L'adresse du judoka n'est pas valide. Remplire la case du haut en premier."},
        {"comma in the address passes", [](Famille& f) { f.adresse = "5, rue du Port"; }, nullptr},
        {"postcode of 4 digits", [](Famille& f) { f.codePostal = "5010"; }, "Le code postal n'est pas valide."},
        {"postcode 5O100", [](Famille& f) { f.codePostal = "5O100"; }, "Le code postal n'est pas valide."},
        {"town with a dot", [](Famille& f) { f.ville = "ST. LO"; }, "Le nom de la ville n'est pas valide."},
        {"empty fixed phone", [](Famille& f) { f.tel.clear(); },
         "Le n° de téléphone fixe de la famille est incorrect. Si vide-->0."},
        {"mobile with ;", [](Famille& f) { f.telp = "06;"; },
         "Le n° de téléphone portable de la famille est incorrect. Si vide-->0"},
        {"empty office phone", [](Famille& f) { f.telb.clear(); },
         "Le n° de téléphone de bureau de la famille est incorrect. Si vide-->0"},
        {"apostrophe passes", [](Famille& f) { f.nom = "D'ARC"; f.prenom = "jeanne"; }, nullptr},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        ts.dialogs.clear();
        Famille f = valide();
        c.change(f);
        const int avant = compte("SELECT Count(*) FROM Familles");
        // The result is compared with c.message == nullptr, so only the cases without a message
        // may save.
        const bool saved = familles().enregistre(f, std::nullopt);
        EXPECT_EQ(saved, c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(ts.dialogs.messages(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
            EXPECT_EQ(compte("SELECT Count(*) FROM Familles"), avant);
        } else {
            EXPECT_EQ(ts.dialogs.lastMessage(), "Famille enregistrée");
        }
    }
}

// The first family gets 0 and the next gets 1. enregistre writes the number back into the Famille
// passed to it. The stored forms are the name and town in capitals and the first name in lower
// case. The address is kept as typed, and an empty second line is stored as one space.
TEST_F(FamillesTest, FirstFamilyIsZeroThenOne)
{
    videFamilles();
    Famille a = valide(), b = valide();
    ASSERT_TRUE(familles().enregistre(a, std::nullopt));
    ASSERT_TRUE(familles().enregistre(b, std::nullopt));
    EXPECT_EQ(a.Nfami, 0);
    EXPECT_EQ(b.Nfami, 1);
    auto db = openClubDatabase();
    auto rs = db->openRecordset("SELECT * FROM Familles WHERE Nfami = 0");
    EXPECT_EQ(rs->value("nom_fam").toString(), "LEROY");
    EXPECT_EQ(rs->value("prenom_fam").toString(), "marc");
    EXPECT_EQ(rs->value("adresse_fam_ville").toString(), "CHERBOURG");
    EXPECT_EQ(rs->value("adresse_fam_suite").toString(), " ");
    EXPECT_EQ(rs->value("adresse_fam").toString(), "5 rue du Port");
}

// The members of a deleted family keep its number; the next family must not
// take it, or their sheets would print a stranger's phones.
TEST_F(FamillesTest, DeletedFamilyNumberIsNotInheritedByItsMembers)
{
    FicheJudoka m = MembersTest::valide();
    m.nfamille = 3;
    ajoute(m);
    ts.dialogs << Answer::yes() << Answer::yes();
    Famille trois = *familles().charge(3);
    ASSERT_TRUE(familles().supprime(trois));
    EXPECT_EQ(ts.dialogs.lastMessage(), "La fiche de la famille a étée effacée.");
    EXPECT_EQ(compte("SELECT Count(*) FROM Familles WHERE Nfami = 3"), 0);
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas WHERE nfamille = 3"), 1);
    Famille f = valide();
    ASSERT_TRUE(familles().enregistre(f, std::nullopt));
    EXPECT_EQ(f.Nfami, 4);
}

// Two attempts: the first says No to the first question, and the second says Yes then No. This
// shows three dialogs in total. shown[0] is the first attempt's question, shown[1] the second
// attempt's first question, and shown[2] its confirmation. Family 1 stays stored.
TEST_F(FamillesTest, DeleteNeedsTwoYes)
{
    Famille un = *familles().charge(1);
    for (auto reponses : {std::vector{Answer::no()}, std::vector{Answer::yes(), Answer::no()}}) {
        for (const Answer& a : reponses)
            ts.dialogs << a;
        EXPECT_FALSE(familles().supprime(un));
    }
    EXPECT_EQ(ts.dialogs.shown()[0].text, "Cette action sera définitive. Voulez-vous effacer la fiche de MARTIN paul?");
    EXPECT_EQ(ts.dialogs.shown()[2].text, "Confirmez-vous la suppression de cette fiche ?");
    EXPECT_EQ(ts.dialogs.shown()[2].title, "Avertissement");
    EXPECT_EQ(compte("SELECT Count(*) FROM Familles WHERE Nfami = 1"), 1);
}

// ZOLA has no first name and its entry leaves that part out. The two MARTIN paul namesakes keep
// numbers 1 and 3, and ZOLA comes last with number 7.
TEST_F(FamillesTest, SearchEntriesLeaveOutNullPartsAndKeepTheirNumber)
{
    openClubDatabase()->execute("INSERT INTO Familles (nom_fam, Nfami, tel_fam) VALUES ('ZOLA', 7, '0299')");
    const auto liste = familles().liste();
    ASSERT_TRUE(liste);
    QStringList textes;
    QList<int> numeros;
    for (const EntreeListe& e : *liste) {
        textes << e.texte;
        numeros << e.id;
    }
    EXPECT_EQ(textes, (QStringList{"DURAND anne 0233000000", "MARTIN paul 0233000000", "MARTIN paul 0233000000",
                                   "ZOLA 0299"}));
    // The two namesakes stay apart.
    EXPECT_EQ(numeros.mid(1, 2), (QList<int>{1, 3}));
    EXPECT_EQ(numeros.last(), 7);
    EXPECT_EQ(familles().charge(7)->prenom, "");
}

// Members are listed by name, so ABEL comes before LI. Family 2 has no members and gives an empty
// list, not a failure.
TEST_F(FamillesTest, MembersOfAFamilyByName)
{
    FicheJudoka a = MembersTest::valide(), b = MembersTest::valide();
    b.nom = "ABEL";
    b.licence = "M05032010AB***01";
    ajoute(a);
    ajoute(b);
    const auto membres = familles().membres(1);
    ASSERT_TRUE(membres);
    ASSERT_EQ(membres->size(), 2);
    EXPECT_EQ((*membres)[0].texte, "ABEL wei, N°licence : M05032010AB***01");
    EXPECT_EQ((*membres)[1].texte, "LI wei, N°licence : M05032010LI***01");
    EXPECT_TRUE(familles().membres(2)->isEmpty());
}

// "martin Paul" matches families 1 and 3 whatever the case. The first Yes moves on to the second
// match, and the No there stops with false. "DURAND paul" matches no family, so nothing is asked
// and the call returns true.
TEST_F(FamillesTest, DuplicateWarningNamesEachAddressAndNoStops)
{
    ts.dialogs << Answer::yes() << Answer::no();
    EXPECT_FALSE(familles().continuerMalgreDoublons("martin", "Paul"));
    ASSERT_EQ(ts.dialogs.shown().size(), 2);
    // The empty second line, stored as a space, shows up between the commas of the address.
    EXPECT_EQ(ts.dialogs.shown()[0].text, "La famille que vous désignez est déjà enregistré (3 rue des Lilas,   ; "
                                          "CHERBOURG). Voulez-vous continuer ?");
    EXPECT_EQ(ts.dialogs.shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(ts.dialogs.shown()[0].title, "Avertissement");
    EXPECT_TRUE(familles().continuerMalgreDoublons("DURAND", "paul"));
}

// The loaded copy goes with the save as the row it expects to find. After the first save the row
// differs from that copy, so a second save from the same copy is refused and writes nothing.
TEST_F(FamillesTest, EditKeepsTheNumberAndRefusesAChangedRow)
{
    const std::optional<Famille> chargee = familles().charge(2);
    ASSERT_TRUE(chargee);
    Famille f = *chargee;
    f.ville = "Valognes";
    ASSERT_TRUE(familles().enregistre(f, chargee));
    EXPECT_EQ(compte("SELECT Count(*) FROM Familles WHERE Nfami = 2 AND adresse_fam_ville = 'VALOGNES'"), 1);
    // Saved again from the stale copy: refused, nothing written.
    ts.dialogs.clear();
    f.ville = "Brix";
    EXPECT_FALSE(familles().enregistre(f, chargee));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Une erreur c'est produite. Essayer de nouveau");
    EXPECT_EQ(compte("SELECT Count(*) FROM Familles WHERE adresse_fam_ville = 'BRIX'"), 0);
}

// An engine refusal is a failure, not "Famille enregistrée".
TEST_F(FamillesTest, EngineFailureIsReportedAndNothingWritten)
{
    Famille f = valide();
    // The comment's count matches the name: 18 characters against the 15 that tailleNom reports.
    f.nom = "VANDERSTRAETENS-DE";   // 18 characters: more than a new file's 15
    EXPECT_EQ(familles().tailleNom(), 15);
    // expectCritical declares that a critical dialog is coming, which this failure shows.
    ts.dialogs.expectCritical();
    const int avant = compte("SELECT Count(*) FROM Familles");
    EXPECT_FALSE(familles().enregistre(f, std::nullopt));
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("La famille n'a pas été enregistrée. Erreur n°"))
        << ts.dialogs.lastMessage().toStdString();
    EXPECT_EQ(ts.dialogs.shown().last().title, "VAKO");
    EXPECT_EQ(compte("SELECT Count(*) FROM Familles"), avant);
}

// The row changes after loading, so the delete no longer matches the loaded copy. It is refused
// even after both Yes answers.
TEST_F(FamillesTest, DeleteRefusesAFamilyChangedMeanwhile)
{
    Famille un = *familles().charge(1);
    openClubDatabase()->execute("UPDATE Familles SET tel_fam = '0299' WHERE Nfami = 1");
    ts.dialogs << Answer::yes() << Answer::yes();
    EXPECT_FALSE(familles().supprime(un));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Une erreur c'est produite. Essayer de nouveau");
    EXPECT_EQ(compte("SELECT Count(*) FROM Familles WHERE Nfami = 1"), 1);
}

// The factory throws on every open, so the delete can only fail. The Famille carries nothing but
// its number.
TEST_F(FamillesTest, UnopenableDatabaseOnDelete)
{
    FichesFamilles f(ts, []() -> std::unique_ptr<dao::Database> {
        throw dao::DaoError(dao::ErrWrongPassword, "Mot de passe non valide.");
    });
    ts.dialogs << Answer::yes() << Answer::yes();
    ts.dialogs.expectCritical();
    Famille un;
    un.Nfami = 1;
    EXPECT_FALSE(f.supprime(un));
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Fiche non effacée\nErreur n°"));
}
