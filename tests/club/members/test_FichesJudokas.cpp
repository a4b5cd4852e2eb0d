// Saving, deleting and resetting member records in the club database.
#include "MembersFixture.h"

using namespace vako;
using namespace vako::test;

// The first member gets number 1. The stored forms are the surname and licence in capitals, the
// first name and e-mail in lower case and the empty second line as one space. Empty phones become
// "-", the weight 0 and the belt NULL. The success message uses the names as typed.
TEST_F(MembersTest, FirstMemberGetsNumberOneWithTheStoredForms)
{
    FicheJudoka f = valide();
    f.nom = "d'artagnan";           // apostrophes are bound, never pasted
    f.prenom = "Charles";
    f.licence = "m05032010d'art01";
    f.ceinture.clear();
    f.email = "Li.Wei@Example.FR";
    const int n = ajoute(f);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(champ(1, "nom_judoka").toString(), "D'ARTAGNAN");
    EXPECT_EQ(champ(1, "prénom_judoka").toString(), "charles");
    EXPECT_EQ(champ(1, "n_licence_judoka").toString(), "M05032010D'ART01");
    EXPECT_EQ(champ(1, "adresse_judoka_suite").toString(), " ");
    EXPECT_EQ(champ(1, "ntel").toString(), "-");
    EXPECT_EQ(champ(1, "ntelp").toString(), "-");
    EXPECT_EQ(champ(1, "poids").toInt(), 0);
    EXPECT_TRUE(champ(1, "ceinture").isNull());   // no empty text stored
    EXPECT_EQ(champ(1, "e_mail").toString(), "li.wei@example.fr");
    EXPECT_EQ(champ(1, "ncours").toInt(), 1);
    EXPECT_EQ(champ(1, "P_1fois").toBool(), true);
    EXPECT_EQ(champ(1, "date_de_naissance_du_judoka").toDate(), QDate(2010, 3, 5));
    EXPECT_EQ(ts.dialogs.lastMessage(), "les modifications de d'artagnan Charles ont étées enregistrées avec succès");
    EXPECT_EQ(ts.dialogs.shown().last().title, "VAKO");
}

// A new member saved with course -1 keeps -1.
TEST_F(MembersTest, NewMemberWithoutCourseGetsMinusOne)
{
    FicheJudoka f = valide();
    f.ncours = -1;
    EXPECT_EQ(champ(ajoute(f), "ncours").toInt(), -1);
}

// The licence check ignores case: the lower-case copy of a stored licence is refused and nothing
// is added. In these tests the second argument of enregistre is 2 for a new record and 1 for a
// modified one.
TEST_F(MembersTest, NewLicenceStoredInAnotherCaseIsRefused)
{
    ajoute(valide());
    FicheJudoka f = valide();
    f.nom = "AUTRE";
    f.licence = "m05032010li***01";
    EXPECT_FALSE(fiches().enregistre(f, 2));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le judoka que vous désignez est déjà enregistré (n° licence :m05032010li***01).");
    EXPECT_EQ(ts.dialogs.shown().last().title, "Enregistrement impossible");
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas"), 1);
}

// Modifying b so that it takes a's licence is refused, and b's stored licence stays unchanged.
TEST_F(MembersTest, ModifiedMemberMayNotTakeTheLicenceOfAnother)
{
    const int a = ajoute(valide());
    FicheJudoka b = valide();
    b.licence = "F01012012DURAN02";
    const int nb = ajoute(b);
    FicheJudoka f = *fiches().charge(nb);
    f.licence = "M05032010LI***01";
    EXPECT_FALSE(fiches().enregistre(f, 1));
    EXPECT_EQ(ts.dialogs.shown().last().title, "Enregistrement impossible");
    EXPECT_EQ(champ(nb, "n_licence_judoka").toString(), "F01012012DURAN02");
    // His own licence, in another case, is his.
    f.licence = "f01012012duran02";
    f.poids = "35";
    EXPECT_TRUE(fiches().enregistre(f, 1));
    EXPECT_EQ(champ(nb, "poids").toInt(), 35);
    EXPECT_EQ(champ(a, "poids").toInt(), 0);
}

// The namesake shares surname and first name, yet the modification reaches only record nb, since
// it goes by number.
TEST_F(MembersTest, ModifyReachesTheMemberByNumber)
{
    ajoute(valide());
    FicheJudoka b = valide();
    b.licence = "M01012000LI***02";   // a namesake
    const int nb = ajoute(b);
    FicheJudoka f = *fiches().charge(nb);
    f.ville = "VALOGNES";
    EXPECT_TRUE(fiches().enregistre(f, 1));
    EXPECT_EQ(champ(nb, "adresse_judoka_ville").toString(), "VALOGNES");
    EXPECT_EQ(champ(1, "adresse_judoka_ville").toString(), "CHERBOURG");
}

// The row vanishes between loading and saving. The save reports "Judoka non trouvé" and does not
// insert it again.
TEST_F(MembersTest, SavingAMemberDeletedMeanwhileWritesNothing)
{
    const int n = ajoute(valide());
    FicheJudoka f = *fiches().charge(n);
    openClubDatabase()->execute("DELETE FROM Judokas");
    f.ville = "VALOGNES";
    EXPECT_FALSE(fiches().enregistre(f, 1));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Judoka non trouvé");
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas"), 0);
}

// An emptied e-mail is stored as NULL, not as empty text.
TEST_F(MembersTest, EmptiedEmailIsCleared)
{
    FicheJudoka f = valide();
    f.email = "li@x.fr";
    const int n = ajoute(f);
    FicheJudoka g = *fiches().charge(n);
    EXPECT_EQ(g.email, "li@x.fr");
    g.email.clear();
    EXPECT_TRUE(fiches().enregistre(g, 1));
    EXPECT_TRUE(champ(n, "e_mail").isNull());
}

// Unlike a new member, a modified record given -1 keeps its stored course 1.
TEST_F(MembersTest, ModifyKeepsTheCourseWhenNoneMatches)
{
    const int n = ajoute(valide());
    FicheJudoka f = *fiches().charge(n);
    f.ncours = -1;
    EXPECT_TRUE(fiches().enregistre(f, 1));
    EXPECT_EQ(champ(n, "ncours").toInt(), 1);
}

// A round trip through save and load keeps the flags, the weight and the belt dates. It also keeps
// the one-space second line.
TEST_F(MembersTest, LoadGivesBackWhatWasSaved)
{
    FicheJudoka f = valide();
    f.certificat = true;
    f.P_1tri = true;
    f.P_1fois = false;
    f.demandeResultats = true;
    f.poids = "42";
    f.ceintureObtenue[2] = true;
    f.ceintureDate[2] = QDate(2019, 6, 20);
    const int n = ajoute(f);
    const FicheJudoka g = *fiches().charge(n);
    EXPECT_EQ(g.Number, n);
    EXPECT_TRUE(g.certificat);
    EXPECT_TRUE(g.P_1tri);
    EXPECT_FALSE(g.P_2tri);
    EXPECT_FALSE(g.P_1fois);
    EXPECT_TRUE(g.demandeResultats);
    EXPECT_EQ(g.poids, "42");
    EXPECT_TRUE(g.ceintureObtenue[2]);
    EXPECT_EQ(g.ceintureDate[2], QDate(2019, 6, 20));
    EXPECT_FALSE(g.ceintureObtenue[3]);
    EXPECT_EQ(g.adresseSuite, " ");

    // An unknown number gives no value and shows "Judoka non trouvé".
    EXPECT_FALSE(fiches().charge(99).has_value());
    EXPECT_EQ(ts.dialogs.lastMessage(), "Judoka non trouvé");
}

// The attendance of a deleted member stays in the courses' history unless
// its erasure is asked for; a new member never takes a number used there.
TEST_F(MembersTest, DeletingKeepsTheAttendanceUnlessItsErasureIsAsked)
{
    ajoute(valide());
    FicheJudoka b = valide();
    b.licence = "M01012000LI***02";
    const int nb = ajoute(b);
    ASSERT_EQ(nb, 2);
    auto db = openClubDatabase();
    for (int i = 0; i < 3; ++i)
        db->execute("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (?, ?, 'P')",
                    {nb, QDate(2026, 9, 1 + i)});
    db->execute("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (1, ?, 'A')", {QDate(2026, 9, 1)});
    db.reset();

    ts.dialogs.clear();
    // The two Yes answers confirm the delete, and the No answers the attendance question.
    ts.dialogs << Answer::yes() << Answer::yes() << Answer::no();
    EXPECT_TRUE(fiches().supprime(nb, "LI", "wei"));
    EXPECT_EQ(ts.dialogs.messages(),
              (QStringList{"Cette action sera définitive. Voulez-vous effacer la fiche de LI wei?",
                           "Confirmez-vous la suppression de cette fiche ?",
                           "LI wei a 3 présence(s) enregistrée(s) aux cours. Effacer aussi ses présences (Non : elles "
                           "restent dans l'historique des cours) ?",
                           "Fiche effacée"}));
    EXPECT_EQ(ts.dialogs.shown()[0].title, "Avertissement");
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas WHERE Number = 2"), 0);
    EXPECT_EQ(compte("SELECT Count(*) FROM Presences WHERE Pres_Idjdk = 2"), 3);
    EXPECT_EQ(compte("SELECT Count(*) FROM Presences WHERE Pres_Idjdk = 1"), 1);

    // The next member passes the number kept by the attendance.
    FicheJudoka c = valide();
    c.licence = "F01012000LI***03";
    const int nc = ajoute(c);
    // After the delete, number 2 is free in Judokas but still used in Presences, so the next
    // member gets 3.
    EXPECT_EQ(nc, 3);
    EXPECT_EQ(compte("SELECT Count(*) FROM Presences WHERE Pres_Idjdk = 3"), 0);

    // Asked for: the member's attendance goes with him, nobody else's.
    ts.dialogs.clear();
    // The two Yes answers confirm the delete, and the Yes queued after the insert answers the
    // attendance question. Member 3's single attendance goes, leaving 3 + 1 = 4.
    ts.dialogs << Answer::yes() << Answer::yes();
    openClubDatabase()->execute("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (?, ?, 'R')",
                                {nc, QDate(2026, 9, 8)});
    ts.dialogs << Answer::yes();
    EXPECT_TRUE(fiches().supprime(nc, "LI", "wei"));
    EXPECT_EQ(compte("SELECT Count(*) FROM Presences WHERE Pres_Idjdk = 3"), 0);
    EXPECT_EQ(compte("SELECT Count(*) FROM Presences WHERE Pres_Idjdk = 2"), 3);
    EXPECT_EQ(compte("SELECT Count(*) FROM Presences"), 4);
}

// Without attendance nothing more is asked.
TEST_F(MembersTest, DeletingAMemberWithoutAttendanceAsksTwice)
{
    const int a = ajoute(valide());
    ts.dialogs.clear();
    ts.dialogs << Answer::yes() << Answer::yes();
    EXPECT_TRUE(fiches().supprime(a, "LI", "wei"));
    // Three messages: the two questions and "Fiche effacée".
    EXPECT_EQ(ts.dialogs.messages().size(), 3);
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas"), 0);
}

// With Judokas empty but an attendance for 7, the first member gets 8.
TEST_F(MembersTest, NewNumberPassesAttendanceLeftByAnyone)
{
    openClubDatabase()->execute("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (7, ?, 'P')",
                                {QDate(2026, 9, 1)});
    EXPECT_EQ(ajoute(valide()), 8);
}

// A No to the second question stops the delete. A number with no member, even after both Yes
// answers, reports "Judoka non trouvé" and leaves the count at 1.
TEST_F(MembersTest, DeleteAsksTwiceAndReachesOnlyThatMember)
{
    const int a = ajoute(valide());
    ts.dialogs << Answer::yes() << Answer::no();
    EXPECT_FALSE(fiches().supprime(a, "LI", "wei"));
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas"), 1);

    ts.dialogs << Answer::yes() << Answer::yes();
    EXPECT_FALSE(fiches().supprime(a + 1, "LI", "wei"));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Judoka non trouvé");
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas"), 1);
}

namespace {
// One reset: the kind, the exact second question, a field it changes, and the value that field
// holds afterwards.
struct ResetCase {
    RemiseAZero quoi;
    const char* question;
    const char* field;
    QVariant after;
};
} // namespace

// Each case rebuilds two members with every flag set: a with P_1fois true and b with it false. A
// No to the second question must leave a's field away from the reset value. Yes, Yes must set it
// on both members.
TEST_F(MembersTest, ResetsTouchEveryMemberAndOnlyTheirFields)
{
    // Each second question names only what its reset changes.
    const ResetCase cases[] = {
        {RemiseAZero::Certificats,
         "Cette opération remettra tous les certificats médicaux à zéro. Voulez vous continuer ?",
         "certificat_médica", false},
        {RemiseAZero::Cotisations,
         "Cette opération remettra toutes les cotisations à zéro (tarif \"Non défini\", rien de payé). Voulez vous "
         "continuer ?",
         "Des_tarifs", QString("Non défini")},
        {RemiseAZero::Cours, "Cette opétartion remettra tous les cours a zéro. Voulez vous continuer ?", "ncours", -1},
        {RemiseAZero::DemandesResultats,
         "Cette opération remettra toutes les demandes des résultats à zéro. Voulez vous continuer ?",
         "demande_résultats", false},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.field);
        openClubDatabase()->execute("DELETE FROM Judokas");
        FicheJudoka f = valide();
        f.certificat = f.demandeResultats = f.P_licence = f.P_1tri = f.P_2tri = f.P_3tri = f.P_div = f.P_env = true;
        f.P_1fois = true;
        const int a = ajoute(f);
        f.licence = "M01012000LI***02";
        f.P_1fois = false;
        const int b = ajoute(f);
        ts.dialogs.clear();

        // No to the second question: nothing changes.
        ts.dialogs << Answer::yes() << Answer::no();
        EXPECT_FALSE(fiches().remiseAZero(c.quoi));
        EXPECT_NE(champ(a, c.field), c.after);

        ts.dialogs.clear();
        ts.dialogs << Answer::yes() << Answer::yes();
        EXPECT_TRUE(fiches().remiseAZero(c.quoi));
        EXPECT_EQ(ts.dialogs.messages(),
                  (QStringList{"Etes vous sûr de vouloir faire cette remise à zéro ?",
                               QString::fromUtf8(c.question), "Remise à zéro achevée"}));
        EXPECT_EQ(champ(a, c.field), c.after);
        EXPECT_EQ(champ(b, c.field), c.after);
        // Resetting the fees clears every payment flag but keeps P_1fois as it was, true for a and
        // false for b. It also leaves the certificate.
        if (c.quoi == RemiseAZero::Cotisations) {
            for (const char* p : {"P_licence", "P_1tri", "P_2tri", "P_3tri", "P_div", "P_env"})
                EXPECT_FALSE(champ(a, p).toBool()) << p;
            EXPECT_TRUE(champ(a, "P_1fois").toBool());
            EXPECT_FALSE(champ(b, "P_1fois").toBool());
            EXPECT_TRUE(champ(a, "certificat_médica").toBool());
        }
    }
}

// The licence is the letter M or F, the birth date as ddmmyyyy, the first five letters of the
// surname in capitals padded with '*', and two digits. "LI" gives "LI***" and "Duranton" gives
// "DURAN".
TEST_F(MembersTest, LicenceProposal)
{
    EXPECT_EQ(FichesJudokas::licenceProposee(true, QDate(2010, 3, 5), "LI", "01"), "M05032010LI***01");
    EXPECT_EQ(FichesJudokas::licenceProposee(false, QDate(2012, 11, 30), "Duranton", "07"), "F30112012DURAN07");

    // No to the boy question gives F, and "04" is typed as the last digits. Three dialogs show:
    // the question, the input box and the reminder to check.
    ts.dialogs << Answer::no() << Answer::input("04");
    EXPECT_EQ(fiches().proposeLicence(QDate(2010, 3, 5), "LI"), "F05032010LI***04");
    ASSERT_EQ(ts.dialogs.shown().size(), 3);
    EXPECT_EQ(ts.dialogs.shown()[0].text, "Le judoka est-il un graçon");
    EXPECT_EQ(ts.dialogs.shown()[0].title, "N°Licence");
    EXPECT_EQ(ts.dialogs.shown()[1].text, "Entrez les 2 derniers chiffres du N° de licence");
    EXPECT_EQ(ts.dialogs.shown()[2].text, "Vérifiez maintenant tout le n° de la licence");

    // Cancelled input box, or not two digits: the box stays empty.
    ts.dialogs << Answer::yes() << Answer::input("");
    EXPECT_EQ(fiches().proposeLicence(QDate(2010, 3, 5), "LI"), "");
    ts.dialogs << Answer::yes() << Answer::input("2a");
    EXPECT_EQ(fiches().proposeLicence(QDate(2010, 3, 5), "LI"), "");
}

// Each homonym is asked in turn, whatever the case of the names. A No at the first stops with
// false. A different first name matches nobody and returns true without asking.
TEST_F(MembersTest, HomonymsAskEachInTurn)
{
    ajoute(valide());
    FicheJudoka b = valide();
    b.licence = "M01012000LI***02";
    ajoute(b);
    ts.dialogs.clear();
    ts.dialogs << Answer::yes() << Answer::yes();
    EXPECT_TRUE(fiches().continuerMalgreHomonymes("Li", "WEI"));
    EXPECT_EQ(ts.dialogs.messages(),
              (QStringList{"Le judoka que vous désignez est déjà enregistré (n° licence :M05032010LI***01). Voulez-vous continuer ?",
                           "Le judoka que vous désignez est déjà enregistré (n° licence :M01012000LI***02). Voulez-vous continuer ?"}));
    ts.dialogs << Answer::no();
    EXPECT_FALSE(fiches().continuerMalgreHomonymes("LI", "wei"));
    EXPECT_TRUE(fiches().continuerMalgreHomonymes("LI", "paul"));
}

// Every list entry keeps its row's number, so the two identical "MARTIN paul" entries stay
// distinct.
TEST_F(MembersTest, ListsKeepTheNumberOfEachRow)
{
    const auto familles = *fiches().familles();
    ASSERT_EQ(familles.size(), 3);
    EXPECT_EQ(familles[0].texte, "DURAND anne");
    EXPECT_EQ(familles[1].texte, "MARTIN paul");
    EXPECT_EQ(familles[2].texte, "MARTIN paul");
    EXPECT_NE(familles[1].id, familles[2].id);
    EXPECT_EQ(fiches().famille(3)->ville, "TOURLAVILLE");

    const auto cours = *fiches().cours();
    ASSERT_EQ(cours.size(), 2);
    EXPECT_EQ(cours[0].texte, "Adultes");
    EXPECT_EQ(cours[0].id, 2);
    EXPECT_EQ(*fiches().tarifs(), (QStringList{"Adulte", "Enfant"}));

    // The tariff lookup ignores case. Prices come formatted with the euro sign, while the
    // envelopes come as a bare count.
    const Tarif t = *fiches().tarif("enfant");
    EXPECT_EQ(t.unTri, "55,5 €");
    EXPECT_EQ(t.licence, "40 €");
    EXPECT_EQ(t.enveloppes, "4");
    EXPECT_TRUE(t.coupSport);
    EXPECT_FALSE(t.passSport);
    EXPECT_TRUE(t.tarifAmenage);
    EXPECT_FALSE(fiches().tarif("Inconnu").has_value());

    ajoute(valide());
    FicheJudoka b = valide();
    b.nom = "ABEL";
    b.prenom = "zoe";
    b.licence = "F01012000ABEL*02";
    ajoute(b);
    // The search lists are sorted on their own key. By name ABEL comes first, by first name wei
    // comes before zoe, and by licence F comes before M.
    const ListesRecherche r = *fiches().listesRecherche();
    ASSERT_EQ(r.parNom.size(), 2);
    EXPECT_EQ(r.parNom[0].texte, "ABEL zoe");
    EXPECT_EQ(r.parNom[0].id, 2);
    EXPECT_EQ(r.parPrenom[0].texte, "wei LI");
    EXPECT_EQ(r.parLicence[0].texte, "F01012000ABEL*02");
}

// When the database cannot be opened, the list shows a critical message. It names the list and
// appends the engine's number and text, with an empty title.
TEST_F(MembersTest, ListFailureIsShownWithTheEngineNumber)
{
    FichesJudokas f(ts, []() -> std::unique_ptr<dao::Database> {
        throw dao::DaoError(dao::ErrWrongPassword, "Mot de passe non valide.");
    });
    ts.dialogs.expectCritical();
    EXPECT_FALSE(f.familles().has_value());
    EXPECT_EQ(ts.dialogs.lastMessage(),
              "Une erreur c'est produite. Essayer de nouveau (Liste des familles)\nErreur n°3031 : Mot de passe non valide.");
    EXPECT_EQ(ts.dialogs.shown().last().title, "");
}

TEST_F(MembersTest, EngineFailureDuringSaveWritesNothing)
{
    FicheJudoka f = valide();
    // The licence exceeds its field, so the engine refuses the insert. Its number is shown, and no
    // row is written.
    f.licence = "M05032010LI***0123";   // longer than its field
    ts.dialogs.expectCritical();
    EXPECT_FALSE(fiches().enregistre(f, 2));
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Une erreur est survenue. Essayer de nouveau. Erreur n°3163"))
        << ts.dialogs.lastMessage().toStdString();
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas"), 0);
}

// A wrong-password failure while opening the database shows its own message, and the reset returns
// false.
TEST_F(MembersTest, ResetThatCannotOpenTheDatabase)
{
    FichesJudokas f(ts, []() -> std::unique_ptr<dao::Database> {
        throw dao::DaoError(dao::ErrWrongPassword, "Mot de passe non valide.");
    });
    ts.dialogs << Answer::yes() << Answer::yes();
    ts.dialogs.expectCritical();
    EXPECT_FALSE(f.remiseAZero(RemiseAZero::Cours));
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Erreur de mot de passe !"));
}
