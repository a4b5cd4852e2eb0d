// The meets in the club database: list, load, save and delete.
#include "MeetsFixture.h"

using namespace vako;
using namespace vako::test;

// On an empty database the list is empty and the next number is 1. Saving takes that number, lists
// the name in capitals and moves the next number to 2.
TEST_F(MeetsTest, FirstMeetGetsNumberOneAndIsListedInCapitals)
{
    Invitations inv = invitations();
    ASSERT_TRUE(inv.Liste_Invitations());
    EXPECT_TRUE(inv.noms().isEmpty());
    EXPECT_EQ(inv.prochainNumero(), 1);
    ASSERT_TRUE(inv.Enregistre_Invitation(rencontre()));
    EXPECT_EQ(ts.dialogs.lastMessage(), "La compétition de CHERBOURG 2027 du 14/08/2027 a été enregistrée");
    EXPECT_EQ(inv.noms(), QStringList{"CHERBOURG 2027"});
    EXPECT_EQ(inv.prochainNumero(), 2);
    // The saved meet becomes the current one, so a later save edits it.
    EXPECT_EQ(inv.courante()->ninv, 1);
}

TEST_F(MeetsTest, EmptyTimesAndTextsAreStoredWithTheirPlaceholders)
{
    Invitations inv = invitations();
    inv.Liste_Invitations();
    Rencontre r = rencontre();
    // An empty place and type are written as a single blank, and a category that is not invited is
    // written as "*****" with its invitation flag off.
    r.lieu.clear();
    r.type.clear();
    ASSERT_TRUE(inv.Enregistre_Invitation(r));
    auto db = openClubDatabase();
    auto rs = db->openRecordset("SELECT * FROM Invit_comp");
    EXPECT_EQ(rs->value("Lieu").toString(), " ");
    EXPECT_EQ(rs->value("Type_inv").toString(), " ");
    EXPECT_FALSE(rs->value("inv_Poussinet").toBool());
    // The stock meet leaves the Poussinet time empty and gives the Poussinettes 9h00.
    EXPECT_EQ(rs->value("heur_Poussinet").toString(), "*****");
    EXPECT_TRUE(rs->value("inv_Poussinette").toBool());
    EXPECT_EQ(rs->value("heur_Poussinette").toString(), "9h00");

    // Reloaded, the uninvited categories come back empty.
    Invitations autre = invitations();
    autre.Liste_Invitations();
    // A second Invitations reads the same rows. The lookup by name ignores case, and loading turns
    // the placeholders back into empty strings.
    auto lue = autre.Charge_Invitation("cherbourg 2027");
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->horaires[0], "");
    EXPECT_EQ(lue->horaires[1], "9h00");
    EXPECT_EQ(lue->horaires[8], "14h00");
    EXPECT_EQ(lue->lieu, "");
    EXPECT_EQ(lue->dateComp, QDate(2027, 8, 14));
    EXPECT_EQ(lue->dateRep, QDate(2027, 8, 1));
}

TEST_F(MeetsTest, NameChecks)
{
    // Empty saves nothing, 20 letters is the limit, 21 is refused with both counts in the message,
    // and apostrophes are kept and put in capitals.
    const struct { QString nom; bool enregistre; QString message; } cas[] = {
        {"", false, "Aucune donnée à enregistrer."},
        {QString(20, 'A'), true, "La compétition de AAAAAAAAAAAAAAAAAAAA du 14/08/2027 a été enregistrée"},
        {QString(21, 'B'), false,
         "Le nombre de lettre du lieu est trop grand (21 pour un maximum de 20). Réduisez le nombre de lettre du "
         "lieu pour pouvoir enregistrer."},
        {"L'Isle d'Abeau", true, "La compétition de L'ISLE D'ABEAU du 14/08/2027 a été enregistrée"},
    };
    for (const auto& c : cas) {
        Invitations inv = invitations();
        inv.Liste_Invitations();
        EXPECT_EQ(inv.Enregistre_Invitation(rencontre(c.nom)), c.enregistre) << c.nom.toStdString();
        EXPECT_EQ(ts.dialogs.lastMessage(), c.message);
    }
    // All cases share one database, so the two accepted names leave two rows.
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Invit_comp"), 2);
}

TEST_F(MeetsTest, LongTimesAreKept)
{
    Invitations inv = invitations();
    inv.Liste_Invitations();
    Rencontre r = rencontre();
    // A 255-character time is kept whole through a save and a fresh list.
    r.horaires[13] = QString(255, 'x');
    ASSERT_TRUE(inv.Enregistre_Invitation(r));
    inv.Liste_Invitations();
    EXPECT_EQ(inv.Charge_Invitation("CHERBOURG 2027")->horaires[13], QString(255, 'x'));
}

TEST_F(MeetsTest, SecondSaveEditsTheSameMeet)
{
    Invitations inv = invitations();
    inv.Liste_Invitations();
    inv.nouvelle();
    Rencontre r = rencontre();
    ASSERT_TRUE(inv.Enregistre_Invitation(r));
    r.ville = "Valognes";
    // The second save updates the current meet's row instead of inserting, so one row remains,
    // listed under its new name.
    ASSERT_TRUE(inv.Enregistre_Invitation(r));
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Invit_comp"), 1);
    EXPECT_EQ(inv.noms(), QStringList{"VALOGNES"});
}

TEST_F(MeetsTest, TypingAnotherNameMakesTheMeetNew)
{
    Invitations inv = invitations();
    inv.Liste_Invitations();
    ASSERT_TRUE(inv.Enregistre_Invitation(rencontre()));
    EXPECT_TRUE(inv.Charge_Invitation("Cherbourg 2027"));
    // The lookup needs the whole name: a prefix finds nothing and clears the current meet, so the
    // next save inserts a new row.
    EXPECT_FALSE(inv.Charge_Invitation("Cherbourg 202"));
    EXPECT_FALSE(inv.courante());
    ASSERT_TRUE(inv.Enregistre_Invitation(rencontre("Cherbourg 202")));
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Invit_comp"), 2);
}

TEST_F(MeetsTest, DeletionTakesTheEntryListAndFreesTheNumber)
{
    Invitations inv = invitations();
    inv.Liste_Invitations();
    ASSERT_TRUE(inv.Enregistre_Invitation(rencontre("A")));
    inv.nouvelle();
    ASSERT_TRUE(inv.Enregistre_Invitation(rencontre("B")));
    {
        auto db = openClubDatabase();
        // Entry rows for both meets, one member each, check that deletion only touches meet 2.
        db->execute("INSERT INTO list_engage_compet (ninv, n_Jdk) VALUES (2, 'M01012010DUPON01')");
        db->execute("INSERT INTO list_engage_compet (ninv, n_Jdk) VALUES (1, 'M01012010DUPON01')");
    }
    // Clearing drops the save messages so the list below holds only the deletion dialogue; the two
    // answers go to the two questions among its four messages.
    ts.dialogs.clear();
    ts.dialogs << Answer::yes() << Answer::yes();
    ASSERT_TRUE(inv.Supprime_Invitation());
    EXPECT_EQ(ts.dialogs.messages(),
              (QStringList{"Cette action sera définitive. Voulez-vous effacer la compétition de B?",
                           "Si vous effacez cette invitation, vous effacez aussi la liste d'engagement qui l'accompagne.",
                           "Confirmez-vous la suppression de cette fiche ?", "Fiche effacée"}));
    // Only the first question carries the warning title.
    EXPECT_EQ(ts.dialogs.shown()[0].title, "Avertissement");
    EXPECT_EQ(compte("SELECT COUNT(*) FROM list_engage_compet WHERE ninv = 2"), 0);
    EXPECT_EQ(compte("SELECT COUNT(*) FROM list_engage_compet WHERE ninv = 1"), 1);
    EXPECT_FALSE(inv.courante());
    // Deleting meet 2, the highest number, brings the next number back to 2.
    EXPECT_EQ(inv.prochainNumero(), 2);
}

TEST_F(MeetsTest, DeletionStopsAtEitherNo)
{
    // refus 0 answers no to the first question; refus 1 answers yes, then no to the confirmation.
    for (int refus = 0; refus < 2; ++refus) {
        Invitations inv = invitations();
        inv.Liste_Invitations();
        inv.nouvelle();
        ASSERT_TRUE(inv.Enregistre_Invitation(rencontre(QString("R%1").arg(refus))));
        if (refus == 0)
            ts.dialogs << Answer::no();
        else
            ts.dialogs << Answer::yes() << Answer::no();
        EXPECT_FALSE(inv.Supprime_Invitation());
        EXPECT_TRUE(inv.courante());
    }
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Invit_comp"), 2);
    // Without a current meet nothing is asked.
    Invitations inv = invitations();
    // This Invitations was never listed or loaded, so it has no current meet and returns false
    // without any dialogue.
    EXPECT_FALSE(inv.Supprime_Invitation());
}

// A number given again to a new meet brings no entry row of the meet that
// had it.
TEST_F(MeetsTest, ReusedNumberStartsWithAnEmptyEntryList)
{
    {
        auto db = openClubDatabase();
        // A leftover entry row under number 1, before any meet holds that number.
        db->execute("INSERT INTO list_engage_compet (ninv, n_Jdk) VALUES (1, 'F02022012MARTI01')");
    }
    Invitations inv = invitations();
    inv.Liste_Invitations();
    ASSERT_TRUE(inv.Enregistre_Invitation(rencontre()));
    EXPECT_EQ(inv.courante()->ninv, 1);
    // Saving the first meet, which takes number 1, clears that leftover row.
    EXPECT_EQ(compte("SELECT COUNT(*) FROM list_engage_compet"), 0);
}

TEST_F(MeetsTest, LockedDatabaseSavesNothing)
{
    Invitations inv = invitations();
    inv.Liste_Invitations();
    auto verrou = openClubDatabase();
    // A second connection keeps a write transaction open, so the save meets a database error.
    verrou->beginTrans();
    verrou->execute("INSERT INTO list_engage_compet (ninv, n_Jdk) VALUES (9, 'X')");
    ts.dialogs.expectCritical();
    EXPECT_FALSE(inv.Enregistre_Invitation(rencontre()));
    // The error message starts with a retry request followed by the error number.
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Une erreur est survenue. Essayer de nouveau.\nErreur n°"))
        << ts.dialogs.lastMessage().toStdString();
    verrou->rollback();
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Invit_comp"), 0);
    // After the failure nothing is saved and no current meet is set.
    EXPECT_FALSE(inv.courante());
}
