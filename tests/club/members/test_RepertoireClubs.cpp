// The directory of other clubs: exact search, save checks, the write of a
// new and of a changed club, deletion.
#include "MembersFixture.h"

#include "club/members/RepertoireClubs.h"

using namespace vako;
using namespace vako::test;

namespace {

// Fixture whose seed leaves exactly one club in the table, so the checks for a count of 1 after a
// refused write show that nothing was inserted.
struct RepertoireTest : MembersTest {
    void SetUp() override
    {
        MembersTest::SetUp();
        auto db = openClubDatabase();
        // The second address line is seeded as a single blank, not as an empty string; later tests
        // expect a save to keep this one-blank form.
        db->execute(QStringLiteral("INSERT INTO Clubs (Nom_du_club, nom_du_président, adresse_du_président, "
                                   "adresse_du_président_suite, adresse_du_président_ville, adresse_du_président_cp, "
                                   "ntéléphone_du_club, nlicence_du_club) "
                                   "VALUES ('JC VALOGNES', 'LEROY', '2 rue Neuve', ' ', 'VALOGNES', '50700', "
                                   "'0233404040', '05500077')"));
    }

    // Builds a new RepertoireClubs on each call, with a factory that opens a new connection
    // whenever it is needed, so a test can keep an older instance while another connection changes
    // the table.
    RepertoireClubs repertoire() { return RepertoireClubs(ts, [] { return openClubDatabase(); }); }

    // A club that passes every save check and is not yet in the table; each refusal case spoils
    // one field of it.
    static FicheClub nouveau()
    {
        return {"DOJO SAINT-LO", "MARIE", "1 place du Champ", "", "50000", "SAINT-LO", "0233050505", "05500088"};
    }

    // Reads one column straight from the table, without going through RepertoireClubs; a missing
    // row gives the text <absent>, so a comparison fails visibly instead of meeting a null value.
    static QVariant champ(const QString& nom, const QString& field)
    {
        auto db = openClubDatabase();
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Clubs WHERE Nom_du_club = ?"), {nom});
        return rs->eof() ? QVariant(QStringLiteral("<absent>")) : rs->value(field);
    }
};

} // namespace

TEST_F(RepertoireTest, SearchIsExactAndCountsCase)
{
    auto r = repertoire();
    const auto trouve = r.cherche("JC VALOGNES");
    ASSERT_TRUE(trouve);
    // Position 0 is the row's place in the table's order, and the only row is there.
    EXPECT_EQ(trouve->position, 0);
    EXPECT_EQ(trouve->fiche.responsable, "LEROY");
    EXPECT_EQ(trouve->fiche.licence, "05500077");
    // A miss is not an empty optional: the result exists with position -1, so dereferencing it is
    // valid. An empty optional only comes from a database that cannot be opened.
    EXPECT_EQ(r.cherche("jc valognes")->position, -1);
    // A prefix of the stored name does not match either.
    EXPECT_EQ(r.cherche("JC VALOGNE")->position, -1);
    EXPECT_EQ(*r.noms(), QStringList{"JC VALOGNES"});
}

TEST_F(RepertoireTest, ChecksInOrder)
{
    struct Cas {
        const char* quoi;
        std::function<void(FicheClub&)> change;
        const char* message;
    };
    // Each case spoils a single field, so the expected message names the first check that fails.
    // With no address at all the address check refuses it, but an empty first line with a second
    // line given is reported as boxes left empty.
    const QList<Cas> cas{
        {"initial", [](FicheClub& f) { f.responsable = "Dupont J."; }, "Le nom du responsable n'est pas valide."},
        {"empty officer", [](FicheClub& f) { f.responsable.clear(); }, "Le nom du responsable n'est pas valide."},
        {"address", [](FicheClub& f) { f.adresse = "1, rue"; }, "L'adresse du responsable n'est pas valide."},
        {"no address", [](FicheClub& f) { f.adresse.clear(); }, "L'adresse du responsable n'est pas valide."},
        {"phone", [](FicheClub& f) { f.telephone = "02#33"; }, "Le n° de téléphone du responsable n'est pas valide."},
        {"letter licence", [](FicheClub& f) { f.licence = "0550A088"; }, "Le n° du club n'est pas valide."},
        {"four digits", [](FicheClub& f) { f.codePostal = "7500"; }, "Le code postal n'est pas valide."},
        {"blank inside", [](FicheClub& f) { f.codePostal = "750 1"; }, "Le code postal n'est pas valide."},
        {"no name", [](FicheClub& f) { f.nom.clear(); }, "Vous devez remplir toutes les cases"},
        {"first line empty", [](FicheClub& f) { f.adresse.clear(); f.adresseSuite = "bis"; },
         "Vous devez remplir toutes les cases"},
    };
    for (const Cas& c : cas) {
        // Clears recorded dialogs so lastMessage belongs to this case alone.
        ts.dialogs.clear();
        FicheClub f = nouveau();
        c.change(f);
        // An empty second argument means a new club; Refusee means nothing was written.
        EXPECT_EQ(repertoire().enregistre(f, {}), Ecriture::Refusee) << c.quoi;
        EXPECT_EQ(ts.dialogs.lastMessage(), QString::fromUtf8(c.message)) << c.quoi;
        EXPECT_EQ(compte("SELECT COUNT(*) FROM Clubs"), 1) << c.quoi;
    }
}

TEST_F(RepertoireTest, NewClubEmptyLicenceIsNullAndSecondLineBlank)
{
    FicheClub f = nouveau();
    // Typed in lower case, but the champ reads below find the row under its capitalised name.
    f.nom = "dojo saint-lo";
    // An empty licence is accepted with a notice rather than refused.
    f.licence.clear();
    ts.dialogs.clear();
    EXPECT_EQ(repertoire().enregistre(f, {}), Ecriture::Faite);
    // The notice comes first, then the success message, which echoes the name as typed and not in
    // capitals.
    EXPECT_EQ(ts.dialogs.messages(),
              (QStringList{"Le n° du club n'est pas saisis.",
                           "les modifications de dojo saint-lo ont étées enregistrées avec succès"}));
    // The empty licence is stored as Null, not as an empty text.
    EXPECT_TRUE(champ("DOJO SAINT-LO", "nlicence_du_club").isNull());
    EXPECT_EQ(champ("DOJO SAINT-LO", "adresse_du_président_suite"), " ");
    EXPECT_EQ(champ("DOJO SAINT-LO", "adresse_du_président"), "1 place du Champ");
    // Stored in capitals: the name as typed is still not found.
    EXPECT_EQ(repertoire().cherche("dojo saint-lo")->position, -1);
}

TEST_F(RepertoireTest, ChangedAddressKeepsOneBlankOverSaves)
{
    // Three saves of the same row check that the stored address does not grow with each round
    // trip.
    for (int i = 0; i < 3; ++i) {
        // A new instance and a new lookup each round, so every save starts from what the previous
        // one stored.
        auto r = repertoire();
        const auto club = r.cherche("JC VALOGNES");
        ASSERT_EQ(club->position, 0);
        FicheClub f = club->fiche;
        // Only the phone changes, ending in the round number: 0233404040, then ...41, then ...42.
        f.telephone = QStringLiteral("023340404%1").arg(i);
        // Passing the found club marks a change of that row rather than a new club.
        ASSERT_EQ(r.enregistre(f, *club), Ecriture::Faite) << i;
    }
    // One trailing blank after three saves: the blank is not added once per save, or there would
    // be three.
    EXPECT_EQ(champ("JC VALOGNES", "adresse_du_président"), "2 rue Neuve ");
    EXPECT_EQ(champ("JC VALOGNES", "adresse_du_président_suite"), " ");
    EXPECT_EQ(champ("JC VALOGNES", "ntéléphone_du_club"), "0233404042");
    // Still one row: a change updates in place.
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Clubs"), 1);
}

TEST_F(RepertoireTest, ChangeOrDeleteOfARowThatMovedIsRefused)
{
    auto r = repertoire();
    const auto club = r.cherche("JC VALOGNES");
    // Another club now sorts before it: the remembered place holds it.
    openClubDatabase()->execute(QStringLiteral(
        "INSERT INTO Clubs (Nom_du_club, nom_du_président, adresse_du_président, adresse_du_président_cp, "
        "ntéléphone_du_club) VALUES ('ALPHA', 'X', 'Y', '50000', '1')"));
    FicheClub f = club->fiche;
    f.responsable = "DURAND";
    ts.dialogs.clear();
    // The row now at the remembered position is not the found club, so the change is refused as
    // Perimee instead of being written over the other club.
    EXPECT_EQ(r.enregistre(f, *club), Ecriture::Perimee);
    EXPECT_EQ(ts.dialogs.lastMessage(), "Une erreur c'est produite. Essayer de nouveau");
    // Confirms the deletion prompt, so the refusal comes from the moved row and not from a
    // declined answer.
    ts.dialogs << Answer::yes();
    EXPECT_EQ(r.supprime(*club), Ecriture::Perimee);
    // Both rows are untouched: the other club was neither overwritten nor deleted.
    EXPECT_EQ(champ("ALPHA", "nom_du_président"), "X");
    EXPECT_EQ(champ("JC VALOGNES", "nom_du_président"), "LEROY");
}

TEST_F(RepertoireTest, DeleteAsksFirst)
{
    auto r = repertoire();
    const auto club = r.cherche("JC VALOGNES");
    ts.dialogs.clear();
    // Answers are queued before the call; the first deletion is declined.
    ts.dialogs << Answer::no();
    EXPECT_EQ(r.supprime(*club), Ecriture::Refusee);
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Clubs"), 1);
    ts.dialogs << Answer::yes();
    // The same found club is reused after the declined attempt, since nothing moved in between.
    EXPECT_EQ(r.supprime(*club), Ecriture::Faite);
    // The question is asked on each attempt, and the confirmation follows only the accepted one.
    EXPECT_EQ(ts.dialogs.messages(), (QStringList{"Voulez-vous effacer les information de JC VALOGNES ?",
                                                  "Voulez-vous effacer les information de JC VALOGNES ?",
                                                  "Données du club effacées."}));
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Clubs"), 0);
}

// An engine refusal is a failure shown with its number; nothing written.
TEST_F(RepertoireTest, EngineFailureOnSaveIsShownAndNothingWritten)
{
    FicheClub f = nouveau();
    f.nom = QString(31, 'A');   // more than the 30 the field holds
    ts.dialogs.clear();
    ts.dialogs.expectCritical();
    // The over-long name passes the form checks and is refused by the database engine; the call
    // still reports Refusee.
    EXPECT_EQ(repertoire().enregistre(f, {}), Ecriture::Refusee);
    // The engine's error number is part of the shown message; the streamed text prints the message
    // if the number is missing.
    EXPECT_TRUE(ts.dialogs.lastMessage().contains("3163"))
        << ts.dialogs.lastMessage().toStdString();
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Critical);
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Clubs"), 1);
}

TEST_F(RepertoireTest, UnopenableDatabase)
{
    // The factory throws on every call, so each method meets a database that cannot be opened.
    RepertoireClubs r(ts, []() -> std::unique_ptr<dao::Database> {
        throw dao::DaoError(dao::ErrWrongPassword, "Mot de passe non valide.");
    });
    ts.dialogs.clear();
    // Here the optionals are empty, unlike a miss, which gives position -1.
    EXPECT_FALSE(r.noms());
    EXPECT_FALSE(r.cherche("JC VALOGNES"));
    for (const QString& m : ts.dialogs.messages())
        EXPECT_TRUE(m.startsWith("Une erreur c'est produite. Essayer de nouveau\nErreur n°")) << m.toStdString();
    // One message for each of the two failed calls.
    EXPECT_EQ(ts.dialogs.messages().size(), 2);
    ClubTrouve club{0, {}};
    // The prompt is confirmed so the deletion goes on to open the database and fails there.
    ts.dialogs << Answer::yes();
    ts.dialogs.expectCritical();
    EXPECT_EQ(r.supprime(club), Ecriture::Refusee);
    // The deletion words its failure differently from the lookups, but the error number still
    // follows on a new line.
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Erreur, essayer de nouveau\nErreur n°"));
}
