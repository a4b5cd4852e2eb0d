/*
 * Checks the course-management object from the fixture's gestion(): how input is validated and
 * stored, how course numbers are given, how members are enrolled, moved and released, and the
 * duplicate-name warning. Each test first calls nouveau(), or modifier() then choisit(), so the
 * object knows which course it works on. It then calls enregistre, ajoute, ajouteTous, listes or
 * supprime and reads the result back from the club database with compte(), ncours() and
 * champCours. Answers to confirmation questions are queued on ts.dialogs before the call that
 * asks, and the recorded messages are compared afterwards.
 */
#include "CoursesFixture.h"

#include "club/members/FichesJudokas.h"

using namespace vako;
using namespace vako::test;

namespace {

// Opens its own connection for each read, so it sees what the tested object committed. When no row
// matches it returns the text "<absent>", so a missing course shows up as a readable mismatch
// instead of an empty QVariant.
QVariant champCours(int n, const QString& champ)
{
    auto db = openClubDatabase();
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Cours WHERE n = ?"), {n});
    return rs->eof() ? QVariant(QStringLiteral("<absent>")) : rs->value(champ);
}

} // namespace

TEST_F(CoursesTest, SaveRefusesBadInputWithTheFirstFailingCheck)
{
    // Each case changes one field of an otherwise valid input. The single expected message shows
    // that saving stops at the first check that fails.
    struct Cas { const char* quoi; std::function<void(SaisieCours&)> change; const char* message; };
    const Cas cas[] = {
        {"designation vide", [](SaisieCours& s) { s.designation.clear(); }, "Le nom du cours n'est pas valide."},
        {"designation ?", [](SaisieCours& s) { s.designation = "judo?"; }, "Le nom du cours n'est pas valide."},
        {"designation #", [](SaisieCours& s) { s.designation = "judo #1"; }, "Le nom du cours n'est pas valide."},
        {"18.30", [](SaisieCours& s) { s.jours[0].debut = "18.30"; },
         "Une des heures de début du cours n'est pas valide."},
        {"aucune heure", [](SaisieCours& s) { for (auto& j : s.jours) { j.debut.clear(); } },
         "Une des heures de début du cours n'est pas valide."},
        {"durée 1,5", [](SaisieCours& s) { s.jours[0].duree = "1,5"; }, "Une des durées du cours n'est pas valide."},
        {"Lundi sans durée", [](SaisieCours& s) { s.jours[0].duree.clear(); s.jours[2] = {false, "", "1h"}; },
         "Vous devez compléter les horaires de début du cours de Lundi ET la durée du Cours."},
        {"Jeudi sans heure", [](SaisieCours& s) { s.jours[3] = {true, "", "1h"}; },
         "Vous devez compléter les horaires de début du cours de Jeudi ET la durée du Cours."},
    };
    for (const Cas& c : cas) {
        // A fresh object and an empty message log for each case, so neither a previous refusal nor
        // its flag carries over.
        ts.dialogs.clear();
        auto g = gestion();
        g.nouveau();
        SaisieCours s = saisie();
        c.change(s);
        EXPECT_FALSE(g.enregistre(s)) << c.quoi;
        // A refusal leaves arret set, which callers can use to stop.
        EXPECT_TRUE(g.arret) << c.quoi;
        EXPECT_EQ(ts.dialogs.messages(), QStringList{QString::fromUtf8(c.message)}) << c.quoi;
        // Nothing is written when the input is refused.
        EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 0) << c.quoi;
    }
}

TEST_F(CoursesTest, SaveStoresCapitalsAndABlankForUntickedDays)
{
    auto g = gestion();
    g.nouveau();
    SaisieCours s = saisie(QStringLiteral("judo d'éveil"));
    // Text typed for an unticked day is not kept: the hour and duration columns get a single space
    // and Mardi is false.
    s.jours[1] = {false, QStringLiteral("17h"), QStringLiteral("1h")}; // typed, day not ticked
    s.jours[3] = {true, QStringLiteral("18:30"), QStringLiteral("2h")};
    ASSERT_TRUE(g.enregistre(s));
    EXPECT_EQ(g.numero, 1);
    // The designation is stored in capitals, accented letters included.
    EXPECT_EQ(champCours(1, "Des_cours").toString(), "JUDO D'ÉVEIL");
    // The default Monday entry is stored with the h turned into a capital H.
    EXPECT_EQ(champCours(1, "heur_Lundi").toString(), "18H30");
    EXPECT_EQ(champCours(1, "durée_Lundi").toString(), "1H30");
    EXPECT_EQ(champCours(1, "heur_Mardi").toString(), " ");
    EXPECT_EQ(champCours(1, "durée_Mardi").toString(), " ");
    EXPECT_FALSE(champCours(1, "Mardi").toBool());
    // The colon form is accepted and stored as typed.
    EXPECT_EQ(champCours(1, "heur_Jeudi").toString(), "18:30");
    // Benjamin and Baby come from the categories of the fixture's default input.
    EXPECT_TRUE(champCours(1, "Benjamin").toBool());
    EXPECT_FALSE(champCours(1, "Baby").toBool());
    // Saved again: the same course, not a second one.
    s.jours[0].debut = QStringLiteral("19h");
    // numero is already 1 after the first save, so this save updates that row instead of inserting
    // a second one.
    ASSERT_TRUE(g.enregistre(s));
    EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 1);
    EXPECT_EQ(champCours(1, "heur_Lundi").toString(), "19H");
}

TEST_F(CoursesTest, NumbersAreOneFirstThenHighestPlusOneAfterDeletions)
{
    for (const char* nom : {"A", "B", "C"}) {
        auto g = gestion();
        g.nouveau();
        ASSERT_TRUE(g.enregistre(saisie(nom)));
    }
    auto g = gestion();
    const auto liste = g.listeCours();
    // listeCours texts take the form "designation, n° cours : number".
    ASSERT_EQ(textes(liste), (QStringList{"A, n° cours : 1", "B, n° cours : 2", "C, n° cours : 3"}));
    // supprime asks for confirmation; the queued OK lets it go ahead.
    ts.dialogs << Answer::ok();
    ASSERT_TRUE(g.supprime(&liste[1]));
    g.nouveau();
    ASSERT_TRUE(g.enregistre(saisie("D")));
    // After A, B and C get 1, 2 and 3 and B is deleted, D gets highest plus one, 3 + 1 = 4, so the
    // freed 2 is not reused.
    EXPECT_EQ(g.numero, 4);
}

TEST_F(CoursesTest, FirstMemberAddedStoresTheCourseAndEnrolsHim)
{
    // membre with no course argument leaves the member outside any course (ncours -1, as a later
    // test shows).
    const int a = membre("AUBERT", 2014);
    const int b = membre("BRUN", 2013);
    auto g = gestion();
    g.nouveau();
    const SaisieCours s = saisie();
    // On an unsaved course both members are eligible for the default categories and nobody is
    // enrolled.
    auto listes = g.listes(s);
    ASSERT_EQ(listes.eligibles.size(), 2);
    EXPECT_TRUE(listes.inscrits.isEmpty());
    // Enrolling on an unsaved course saves the course first, which gives it number 1.
    ASSERT_TRUE(g.ajoute(s, a));
    EXPECT_EQ(g.numero, 1);
    EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 1);
    EXPECT_EQ(ncours(a), 1);
    // The second enrolment reuses course 1; no second row is created.
    ASSERT_TRUE(g.ajoute(s, b));
    EXPECT_EQ(g.numero, 1);
    EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 1);
    listes = g.listes(s);
    EXPECT_TRUE(listes.eligibles.isEmpty());
    // Enrolled members read "NAME first name (birth year), n° licence : licence".
    EXPECT_EQ(textes(listes.inscrits),
              (QStringList{"BRUN jean (2013), n° licence : LIC2", "AUBERT jean (2014), n° licence : LIC1"}));
}

TEST_F(CoursesTest, AMemberMovesFromOneCourseToAnother)
{
    auto g = gestion();
    for (const char* nom : {"A", "B", "C", "D", "E"}) {
        g.nouveau();
        ASSERT_TRUE(g.enregistre(saisie(nom)));
    }
    // MOREL starts in course 3.
    const int m = membre("MOREL", 2014, 3);
    // Course 5 is loaded so that ajoute enrols into it.
    ASSERT_TRUE(g.choisit(5));
    const auto listes = g.listes(saisie("E"));
    ASSERT_EQ(listes.eligibles.size(), 1); // members of other courses are listed
    ASSERT_TRUE(g.ajoute(saisie("E"), listes.eligibles[0].id));
    // Enrolling moves the member: his ncours is replaced, not added to.
    EXPECT_EQ(ncours(m), 5);
    ASSERT_TRUE(g.choisit(3));
    // Course 3 no longer lists him.
    EXPECT_TRUE(g.listes(saisie("C")).inscrits.isEmpty());
}

TEST_F(CoursesTest, DeletionAsksThenMarksItsMembersMinusTwoTogether)
{
    auto g = gestion();
    g.nouveau();
    ASSERT_TRUE(g.enregistre(saisie("JUDO D'ÉVEIL")));
    // NOEL carries 7, a number no stored course has; deleting course 1 must leave it alone.
    const int m = membre("MOREL", 2014, 1);
    const int autre = membre("NOEL", 2014, 7);
    // With nothing selected the call is refused with a message before any confirmation is asked.
    EXPECT_FALSE(g.supprime(nullptr));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Il n'y a pas de cours de selectionné"});
    ts.dialogs.clear();
    const auto liste = g.listeCours();
    ASSERT_EQ(liste.size(), 1);
    // A cancelled confirmation keeps the course.
    ts.dialogs << Answer::cancel();
    EXPECT_FALSE(g.supprime(&liste[0]));
    EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 1);
    ts.dialogs << Answer::ok();
    ASSERT_TRUE(g.supprime(&liste[0]));
    // The cancelled attempt and the accepted one each showed the warning and then the question,
    // hence four messages.
    EXPECT_EQ(ts.dialogs.messages(),
              (QStringList{"Attention, les judokas inscrits dans ce cours se retrouveronts sans cours.",
                           "Etes-vous sûr de vouloir effacer JUDO D'ÉVEIL, n° cours : 1 ?",
                           "Attention, les judokas inscrits dans ce cours se retrouveronts sans cours.",
                           "Etes-vous sûr de vouloir effacer JUDO D'ÉVEIL, n° cours : 1 ?"}));
    EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 0);
    // Members of the deleted course get -2; members of other courses keep their number.
    EXPECT_EQ(ncours(m), -2);
    EXPECT_EQ(ncours(autre), 7);
}

TEST_F(CoursesTest, BabyAndSeniorsListAnOlderSeniorOnce)
{
    const int vieux = membre("ANCIEN", 1970);
    const int bebe = membre("PETIT", 2020);
    membre("CADET", 2010);
    auto g = gestion();
    g.nouveau();
    SaisieCours s = saisie();
    // Only category 0 (Baby) and category 7 (seniors) are ticked; the member born in 2010 fits
    // neither.
    s.categories = {};
    s.categories[0] = true;
    s.categories[7] = true;
    const auto eligibles = g.listes(s).eligibles;
    // The senior from 1970 appears once, and the 2010 member is left out.
    ASSERT_EQ(eligibles.size(), 2);
    EXPECT_EQ(eligibles[0].id, bebe); // the groups in the file's order
    EXPECT_EQ(eligibles[1].id, vieux);
}

TEST_F(CoursesTest, AGroupOfTheFileOutsideTheEightIsAlwaysTaken)
{
    auto cat = FichierCategories(ts.dialogs).ouvre();
    // The categories file gets a group that is not one of the eight boxes.
    cat->execute(QStringLiteral("INSERT INTO [Années] VALUES ('Vétéran', 1960, -1, -1)"));
    // The connection to the categories file is closed before gestion reads it.
    cat.reset();
    const int v = membre("VIEUX", 1960);
    membre("AUTRE", 1961);
    auto g = gestion();
    g.nouveau();
    SaisieCours s = saisie();
    s.categories = {};
    // With no category ticked, only the member of the extra group is eligible: such a group is
    // taken whatever is ticked.
    const auto eligibles = g.listes(s).eligibles;
    ASSERT_EQ(eligibles.size(), 1);
    EXPECT_EQ(eligibles[0].id, v);
}

// Two members may share a licence: the one chosen is the one enrolled, and
// "Ajouter tous" enrols both and ends.
TEST_F(CoursesTest, EnrolmentGoesByMemberNumberNotByLicence)
{
    // Same licence, different birth years.
    const int premier = membre("DUPONT", 2014, -1, "M01012014DUPON01");
    const int second = membre("DUPONT", 2013, -1, "M01012014DUPON01");
    auto g = gestion();
    g.nouveau();
    // Only the chosen member number is enrolled; the other holder of the licence stays at -1.
    ASSERT_TRUE(g.ajoute(saisie(), second));
    EXPECT_EQ(ncours(second), 1);
    EXPECT_EQ(ncours(premier), -1);
    // ajouteTous enrols the remaining eligible member; afterwards nobody is left to enrol.
    ASSERT_TRUE(g.ajouteTous(saisie()));
    EXPECT_EQ(ncours(premier), 1);
    EXPECT_TRUE(g.listes(saisie()).eligibles.isEmpty());
}

TEST_F(CoursesTest, AjouterTousEnrolsEveryEligibleMemberOfANewCourse)
{
    // Five members born in 2013 or 2014, plus one born in 1990 who falls outside the default
    // categories.
    for (int i = 0; i < 5; ++i)
        membre(QStringLiteral("M%1").arg(i), 2013 + i % 2);
    membre("HORS", 1990);
    auto g = gestion();
    g.nouveau();
    // ajouteTous on an unsaved course saves it as number 1 and enrols the five eligible members.
    ASSERT_TRUE(g.ajouteTous(saisie()));
    EXPECT_EQ(g.numero, 1);
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas WHERE ncours = 1"), 5);
    EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 1);
    // A refused input stops it before anything is written.
    g.nouveau();
    SaisieCours mauvais = saisie("AUTRE");
    // A comma in the designation is also refused.
    mauvais.designation = "a,b";
    EXPECT_FALSE(g.ajouteTous(mauvais));
    EXPECT_TRUE(g.arret);
    EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 1);
}

// Members of a deleted course carry -2, the number of an unstored course:
// they are eligible for it, and not shown as its members.
TEST_F(CoursesTest, AnUnstoredCourseDoesNotClaimTheMembersOfADeletedOne)
{
    const int orphelin = membre("ORPHELIN", 2014, -2);
    auto g = gestion();
    g.nouveau();
    // Listing the members of an unsaved course must not treat -2 as its number.
    const auto listes = g.listes(saisie());
    EXPECT_TRUE(listes.inscrits.isEmpty());
    ASSERT_EQ(listes.eligibles.size(), 1);
    EXPECT_EQ(listes.eligibles[0].id, orphelin);
    // Listing does not change the member's stored number.
    EXPECT_EQ(ncours(orphelin), -2);
}

TEST_F(CoursesTest, DuplicateDesignationWarnsButNotForTheCourseOnScreen)
{
    auto g = gestion();
    g.nouveau();
    // No course is stored yet, so nothing is a duplicate.
    EXPECT_FALSE(g.designationEnDouble("judo d'éveil"));
    ASSERT_TRUE(g.enregistre(saisie("judo d'éveil")));
    EXPECT_FALSE(g.designationEnDouble("JUDO D'ÉVEIL")); // its own name
    // The course on screen is not reported against itself, and no dialog is shown.
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    auto autre = gestion();
    autre.nouveau();
    // A second object creating a new course matches the stored name whatever its case, and warns
    // once.
    EXPECT_TRUE(autre.designationEnDouble("Judo d'éveil"));
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_EQ(ts.dialogs.shown()[0].title, "Avertissement");
    EXPECT_EQ(ts.dialogs.shown()[0].text, "Le Cours que vous désignez est déjà enregistré. Vous devez donner un autre "
                                           "nom au cours que vous voullez créer.");
    // Modify mode does not check.
    autre.modifier();
    EXPECT_FALSE(autre.designationEnDouble("JUDO D'ÉVEIL"));
}

TEST_F(CoursesTest, ModifyListsTheCoursesAndChoosingLoadsTheBoxes)
{
    auto g = gestion();
    g.nouveau();
    SaisieCours s = saisie("judo d'éveil");
    s.jours[4] = {true, "10h", "1h"};
    ASSERT_TRUE(g.enregistre(s));
    // modifier switches to mode 2 and clears numero until a course is chosen.
    const auto liste = g.modifier();
    EXPECT_EQ(g.mode, 2);
    EXPECT_EQ(g.numero, -1);
    ASSERT_EQ(liste.size(), 1);
    // Entries here carry the designation alone, without the number that listeCours appends.
    EXPECT_EQ(liste[0].texte, "JUDO D'ÉVEIL");
    const auto charge = g.choisit(liste[0].id);
    ASSERT_TRUE(charge);
    EXPECT_EQ(g.numero, 1);
    EXPECT_EQ(charge->designation, "JUDO D'ÉVEIL");
    // Category 3 comes from the default input.
    EXPECT_TRUE(charge->categories[3]);
    EXPECT_TRUE(charge->jours[4].actif);
    // Hours come back in the form they were stored in, with a capital H.
    EXPECT_EQ(charge->jours[4].debut, "10H");
    EXPECT_FALSE(charge->jours[1].actif);
    // An unticked day loads as an empty box, not the stored space.
    EXPECT_EQ(charge->jours[1].debut, "");
    // No course chosen: nothing to save.
    g.modifier();
    // After modifier with no choice, numero is -1 and saving is refused.
    EXPECT_FALSE(g.enregistre(s));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Il n'y a pas de cours de selectionné");
}

TEST_F(CoursesTest, MembersWithoutBirthDateOrLicenceAreHandled)
{
    auto db = openClubDatabase();
    // A row written straight into the table with no birth date, licence or first name, placed in
    // course 1.
    db->execute(QStringLiteral("INSERT INTO Judokas (nom_judoka, Number, ncours) VALUES ('SANSDATE', 50, 1)"));
    db.reset();
    auto g = gestion();
    g.nouveau();
    ASSERT_TRUE(g.enregistre(saisie()));
    const auto listes = g.listes(saisie());
    // Without a birth year the member matches no category, so is not eligible.
    EXPECT_TRUE(listes.eligibles.isEmpty());
    ASSERT_EQ(listes.inscrits.size(), 1);
    // The missing fields leave a double space, empty parentheses and nothing after the licence
    // label.
    EXPECT_EQ(listes.inscrits[0].texte, "SANSDATE  (), n° licence : ");
}

// A deleted member's attendance rows go with him: the next member given his
// number starts with none.
TEST_F(CoursesTest, ADeletedMemberLeavesNoAttendanceToTheNextOne)
{
    const int m = membre("PARTI", 2014, 1);
    {
        auto db = openClubDatabase();
        // One attendance row for the member who will be deleted.
        db->execute(QStringLiteral("INSERT INTO Presences (Pres_Idjdk, Pres_date, Pres_Etat) VALUES (?, ?, 'P')"),
                    {m, QDate(2026, 12, 7)});
    }
    // The members' records are given their own database factory, like the course objects.
    FichesJudokas fiches(ts, [] { return openClubDatabase(); });
    // The attendance stays in the courses' history; the next member takes
    // another number, so none of it becomes his.
    ts.dialogs << Answer::yes() << Answer::yes() << Answer::no();
    ASSERT_TRUE(fiches.supprime(m, "PARTI", "jean"));
    // Deleting the member does not delete his attendance row.
    EXPECT_EQ(compte("SELECT Count(*) FROM Presences"), 1);
    FicheJudoka f;
    f.nom = QStringLiteral("NOUVEAU");
    f.prenom = QStringLiteral("paul");
    f.naissance = QDate(2014, 1, 1);
    f.nfamille = 1;
    f.adresse = QStringLiteral("1 rue Haute");
    f.codePostal = QStringLiteral("50100");
    f.ville = QStringLiteral("CHERBOURG");
    f.club = QStringLiteral("JUDO CLUB CHERBOURG");
    f.licenceClub = QStringLiteral("05500123");
    f.licence = QStringLiteral("M01012014NOUVE01");
    f.desTarifs = QStringLiteral("Non défini");
    f.ceinture = QStringLiteral("Blanche");
    ASSERT_TRUE(fiches.enregistre(f, 2));
    // The new member gets a higher number than the deleted one, so the old rows cannot be read as
    // his.
    EXPECT_GT(f.Number, m);
    EXPECT_EQ(compte(QStringLiteral("SELECT Count(*) FROM Presences WHERE Pres_Idjdk = %1").arg(f.Number)), 0);
}
