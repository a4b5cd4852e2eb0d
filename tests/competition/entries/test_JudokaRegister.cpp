// The judoka register of Class6: adding with duplicate detection, finding,
// changing, deleting, describing and the two judoka lists.
#include "EntriesFixture.h"

namespace vako::test {
namespace {

using Register = EntriesTest;

// Upper-case licence shared by several tests; they also pass its lower-case form, to show that
// both the comparison and the stored value ignore case.
const QString kLicence = QStringLiteral("M0503199512345AB");

TEST_F(Register, NewJudokaIsStoredInItsCase)
{
    // The stored row shows the surname upper-cased, each hyphen-separated part of the first name
    // capitalised, the licence upper-cased and the flags written as "0" for false and "-1" for
    // true.
    ASSERT_TRUE(c6.Enregistre_Judoka(QStringLiteral("Dupont"), QStringLiteral("jean-pierre"), 3, 32.5f,
                                     QStringLiteral("m0503199512345ab"), 2, false, 1, 2, true));
    // No question or warning appears when neither licence nor names match a stored judoka.
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
    const TextRow j = c6.Cherche_Judoka(1);
    const TextRow expected{"1", "DUPONT", "Jean-Pierre", "M0503199512345AB", "2", "0", "32.5",
                           "2", "1", "3", "-1"};
    EXPECT_EQ(j, expected);
}

TEST_F(Register, SameLicenceIsRefusedWithTheStoredJudoka)
{
    add(QStringLiteral("DUPONT"), QStringLiteral("Jean"), kLicence, 2);
    // The lower-case licence still matches the stored upper-case one, so the judoka is refused
    // although both names differ, and no question is asked.
    EXPECT_FALSE(c6.Enregistre_Judoka(QStringLiteral("MARTIN"), QStringLiteral("Paul"), 3, 40, kLicence.toLower(),
                                      1, false, 1, -1, false));
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    const Shown& m = ts.dialogs.shown().first();
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    // The message lists the stored judoka, not the refused one, with the sex as a word and the
    // club by name.
    EXPECT_EQ(m.text, QStringLiteral("Le judoka que vous désignez est déjà enregistré (numéro de licence existe déjà) :\n"
                                     "Nom :DUPONT\nPrénom :Jean\nLicence :M0503199512345AB\nSexe :Garçon\n"
                                     "Club :Dojo Cherbourg"));
    EXPECT_EQ(judokaCount(), 1);
}

TEST_F(Register, SameNamesAskAndTheAnswerDecides)
{
    // The stored judoka is a girl of club 1, as the question text shows.
    add(QStringLiteral("DUPONT"), QStringLiteral("Jean"), kLicence, 1, true);
    const QString question = QStringLiteral("Le judoka que vous désignez est déjà enregistré ?\nUn judoka 'proche' existe : \n"
                                            "Nom :DUPONT\nPrénom :Jean\nLicence :M0503199512345AB\nSexe :Fille\n"
                                            "Club :Judo Club Vannes\nVoulez-vous enregistrer le nouveau judoka ?");
    // Answers are queued before the call that asks; each question takes the next answer.
    ts.dialogs << Answer::no();
    // The names match whatever their case while the licence differs, so the question is asked; No
    // refuses the new judoka.
    EXPECT_FALSE(c6.Enregistre_Judoka(QStringLiteral("dupont"), QStringLiteral("JEAN"), 3, 40,
                                      QStringLiteral("M0101200000000AA"), 1, false, 1, -1, false));
    EXPECT_EQ(judokaCount(), 1);
    // Yes stores it, giving two judokas with the same names.
    ts.dialogs << Answer::yes();
    EXPECT_TRUE(c6.Enregistre_Judoka(QStringLiteral("dupont"), QStringLiteral("JEAN"), 3, 40,
                                     QStringLiteral("#Inconnue#"), 1, false, 1, -1, false));
    EXPECT_EQ(judokaCount(), 2);
    // Two questions in all, one per call, both built from the stored judoka.
    ASSERT_EQ(ts.dialogs.messages().size(), 2);
    for (const Shown& s : ts.dialogs.shown()) {
        EXPECT_EQ(s.text, question);
        EXPECT_EQ(s.icon, MsgIcon::Question);
        EXPECT_EQ(s.buttons, MsgButtons::YesNo);
    }
}

// Names typed by hand match the stored ones without regard to case and
// accents: the question is asked for each spelling.
TEST_F(Register, SameNamesWithoutRegardToAccentsAsk)
{
    // The stored first name has an accent; each typed spelling below drops it, changes case or
    // adds an accent to the surname.
    add(QStringLiteral("DUBOIS"), QStringLiteral("Timéo"), QStringLiteral("#Inconnue#"), 1, false);
    const QList<QPair<QString, QString>> noms{{"DUBOIS", "Timeo"},
                                              {"dubois", "TIMEO"},
                                              {QStringLiteral("DUBOÏS"), QStringLiteral("Timéo")},
                                              {"Dubois", QStringLiteral("TIMÉO")}};
    for (const auto& [nom, prenom] : noms) {
        SCOPED_TRACE((nom + QLatin1Char(' ') + prenom).toStdString());
        // Cleared each round so the single message and the single queued No belong to this
        // spelling only.
        ts.dialogs.clear();
        ts.dialogs << Answer::no();
        EXPECT_FALSE(c6.Enregistre_Judoka(nom, prenom, 3, 40, QStringLiteral("#Inconnue#"), 1, false, 1, -1, false));
        ASSERT_EQ(ts.dialogs.messages().size(), 1);
        // The message quotes the stored first name with its accent, whatever was typed.
        EXPECT_TRUE(ts.dialogs.messages().first().contains(QStringLiteral("Prénom :Timéo")));
        // Cherche_Judoka_Existe finds judoka 1 for the same spelling, so the lookup and the
        // question agree.
        EXPECT_EQ(col(c6.Cherche_Judoka_Existe(nom, prenom, QStringLiteral("#Inconnue#"), false), 1),
                  QStringLiteral("1"));
    }
    // Another first name is another judoka.
    ts.dialogs.clear();
    EXPECT_TRUE(c6.Enregistre_Judoka(QStringLiteral("DUBOIS"), QStringLiteral("Tom"), 3, 40,
                                     QStringLiteral("#Inconnue#"), 1, false, 1, -1, false));
    // No message at all: the surname alone does not raise the question.
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_EQ(judokaCount(), 2);
}

TEST_F(Register, JudokasWithoutLicenceAreNotDuplicatesOfEachOther)
{
    // Neither judoka has a licence number, the second giving the unknown placeholder explicitly;
    // their names differ, and two missing licences are not taken as equal, so nothing is asked.
    add(QStringLiteral("DUPONT"), QStringLiteral("Jean"));
    add(QStringLiteral("MARTIN"), QStringLiteral("Paul"), QStringLiteral("#Inconnue#"));
    EXPECT_EQ(judokaCount(), 2);
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
}

TEST_F(Register, ALicenceStoredFurtherOnIsNeverAddedTwice)
{
    // "ALBERT Jean" comes first by surname and has the same names; the same
    // licence, stored on "ZOLA", must still refuse the new judoka.
    add(QStringLiteral("ALBERT"), QStringLiteral("Jean"));
    // Judoka 2 holds kLicence; judoka 1 matches only by names.
    add(QStringLiteral("ZOLA"), QStringLiteral("Emile"), kLicence);
    // The licence match wins: the refusal is the licence message, not the Yes/No question, and no
    // answer was queued.
    EXPECT_FALSE(c6.Enregistre_Judoka(QStringLiteral("ALBERT"), QStringLiteral("Jean"), 3, 40, kLicence, 1, false,
                                      1, -1, false));
    EXPECT_EQ(judokaCount(), 2);
    EXPECT_TRUE(ts.dialogs.lastMessage().contains(QStringLiteral("numéro de licence existe déjà")));
    // The lookup returns judoka 2, the licence holder, as six fields: number, surname, first name,
    // licence, club name and sex.
    EXPECT_EQ(c6.Cherche_Judoka_Existe(QStringLiteral("albert"), QStringLiteral("jean"), kLicence, false),
              (TextRow{"2", "ZOLA", "Emile", kLicence, "Judo Club Vannes", "Garçon"}));
}

TEST_F(Register, ExistenceSearch)
{
    // No match gives six empty fields rather than an empty row.
    EXPECT_EQ(c6.Cherche_Judoka_Existe(QStringLiteral("X"), QStringLiteral("Y"), kLicence, false), TextRow(6));
    add(QStringLiteral("D'ARTAGNAN"), QStringLiteral("Charles"), QStringLiteral("#INCONNUE#"), 2, false);
    // By names, whatever their case; a quote in a name is just a letter.
    EXPECT_EQ(c6.Cherche_Judoka_Existe(QStringLiteral("d'artagnan"), QStringLiteral("CHARLES"),
                                       QStringLiteral("#Inconnue#"), true),
              (TextRow{"1", "D'ARTAGNAN", "Charles", "#INCONNUE#", "Dojo Cherbourg", "Garçon"}));
    // "#INCONNUE#" never matches by licence.
    EXPECT_EQ(c6.Cherche_Judoka_Existe(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("#INCONNUE#"), false),
              TextRow(6));
}

TEST_F(Register, FindNotFoundAndWeightCategoryFromTheWeight)
{
    // An unknown number gives eleven empty fields, the width of a found row.
    EXPECT_EQ(c6.Cherche_Judoka(7), TextRow(11));
    // Stored with a stale weight category: the row gives the one of the weight.
    ASSERT_TRUE(c6.Enregistre_Judoka(QStringLiteral("LEA"), QStringLiteral("Anne"), 0, 36.5f,
                                     QStringLiteral("#INCONNUE#"), 1, true, 1, 5, false));
    EXPECT_EQ(col(c6.Cherche_Judoka(1), 8), QStringLiteral("7"));
}

TEST_F(Register, ChangeStoresEveryFieldWithoutDuplicateCheck)
{
    add(QStringLiteral("DUPONT"), QStringLiteral("Jean"), kLicence);
    add(QStringLiteral("MARTIN"), QStringLiteral("Paul"));
    // Judoka 2 gets judoka 1's names and licence; no duplicate search runs, so no dialog appears
    // and the change succeeds.
    ASSERT_TRUE(c6.Modifie_Judoka(2, QStringLiteral("dupont"), QStringLiteral("jean"), 11, 51, kLicence.toLower(), 2,
                                  false, 2, 9, true));
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
    // Stored as on registration: surname and licence upper-cased, first name capitalised, the
    // false flag as "0" and the true one as "-1".
    const TextRow expected{"2", "DUPONT", "Jean", kLicence, "2", "0", "51", "9", "2", "11", "-1"};
    EXPECT_EQ(c6.Cherche_Judoka(2), expected);
    // An unknown number is reported by false.
    EXPECT_FALSE(c6.Modifie_Judoka(9, QStringLiteral("X"), QStringLiteral("Y"), 0, 0, QString(), 1, false, 1, 1, false));
}

TEST_F(Register, DeletionIsRefusedWhileInAPool)
{
    add(QStringLiteral("DUPONT"), QStringLiteral("Jean"));
    add(QStringLiteral("MARTIN"), QStringLiteral("Paul"));
    // A row of Judoka_ds_Stab links judoka 1 to sub-table 7 directly in the database.
    c6.db().execute(QStringLiteral("INSERT INTO Judoka_ds_Stab (JTAB_ID, JTAB_Stableau, JTAB_Indice, JTAB_Judoka) "
                                   "VALUES (1, 7, 1, 1)"));
    // The lookup gives the sub-table number, or 0 when the judoka is in none.
    EXPECT_EQ(c6.Cherche_Judokas_Deja_ds_Tab(1), 7);
    EXPECT_EQ(c6.Cherche_Judokas_Deja_ds_Tab(2), 0);

    // Refused with an exclamation naming sub-table 7; both judokas remain.
    EXPECT_FALSE(c6.Supprime_Judoka(1));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Le judoka est inscrit dans le sous-tableau 7. Il doit être "
                                                       "effacé de ce tableau avant de faire cette opération"));
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(judokaCount(), 2);

    // Judoka 2, in no sub-table, is deleted; a second deletion of the same number returns false.
    EXPECT_TRUE(c6.Supprime_Judoka(2));
    EXPECT_EQ(judokaCount(), 1);
    EXPECT_FALSE(c6.Supprime_Judoka(2));
}

TEST_F(Register, InformationBox)
{
    ASSERT_TRUE(c6.Enregistre_Judoka(QStringLiteral("DUPONT"), QStringLiteral("Jeanne"), 5, 33.5f, kLicence, 2, true,
                                     1, -1, true));
    // A negative number shows nothing.
    c6.Infos_Judoka(-1);
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
    c6.Infos_Judoka(1);
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    const Shown& s = ts.dialogs.shown().first();
    EXPECT_EQ(s.title, QStringLiteral("Infos Judoka"));
    EXPECT_EQ(s.icon, MsgIcon::Information);
    // The weight is written with a comma as decimal separator, sex and presence as words, and both
    // categories as text.
    EXPECT_EQ(s.text, QStringLiteral("Numéro : 1\nNom : DUPONT\nPrénom : Jeanne\nLicence : M0503199512345AB\n"
                                     "Club : Dojo Cherbourg\nSexe : Fille\nCatégorie d'âge : Benjamines\n"
                                     "Poids exact : 33,5Kg\nCatégorie de poids : -36Kg\nCeinture : Orange\nPrésent : Oui"));
}

TEST_F(Register, NameSearchFindsAccentedNames)
{
    add(QStringLiteral("MULLER"), QStringLiteral("Hans"));
    add(QStringLiteral("DUPONT"), QStringLiteral("Jean"), QStringLiteral("#INCONNUE#"), 2);
    add(QStringLiteral("DURAND"), QStringLiteral("Jeanne"));
    add(QStringLiteral("MARTIN"), QStringLiteral("Jean"));

    // The typed umlaut matches the plain stored surname; the row has eight fields ending with
    // surname score 10 and first-name score 0, no first name being typed.
    const TextRows muller = c6.Charge_Judokas_fct_nom(QStringLiteral("Müller"), QString());
    ASSERT_EQ(muller.size(), 1);
    EXPECT_EQ(muller.first(), (TextRow{"1", "MULLER", "Hans", "#INCONNUE#", "Garçon", "Judo Club Vannes", "10", "0"}));
    EXPECT_EQ(c6.Nb_Judokas, 1);

    // Surname only: DUPONT (10) and DURAND (5); in club order, then surname.
    const TextRows dup = c6.Charge_Judokas_fct_nom(QStringLiteral("DUPONT"), QString());
    // DUPONT scores 10 and DURAND 5 for the same query; these rows are not sorted by score, which
    // lignesRechercheNom does when it builds the window lines.
    ASSERT_EQ(dup.size(), 2);
    EXPECT_EQ(col(dup[0], 2), QStringLiteral("DURAND"));
    EXPECT_EQ(col(dup[0], 7), QStringLiteral("5"));
    EXPECT_EQ(col(dup[1], 2), QStringLiteral("DUPONT"));

    // Both names must reach 5.
    const TextRows both = c6.Charge_Judokas_fct_nom(QStringLiteral("DUPONT"), QStringLiteral("Jean"));
    // With a first name too, the third judoka named Jean drops out because its surname scores
    // below 5.
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(col(both[0], 2), QStringLiteral("DURAND"));
    EXPECT_EQ(col(both[1], 2), QStringLiteral("DUPONT"));
    // First name only.
    EXPECT_EQ(c6.Charge_Judokas_fct_nom(QString(), QStringLiteral("Jean")).size(), 3);
    // The first name alone finds three judokas, the one whose first name only starts with it
    // included; Nb_Judokas follows this latest call.
    EXPECT_EQ(c6.Nb_Judokas, 3);
}

TEST_F(Register, FilteredListByClubDepartementRegionOrAll)
{
    add(QStringLiteral("ZOLA"), QStringLiteral("Emile"), QStringLiteral("#INCONNUE#"), 1);
    add(QStringLiteral("ABEL"), QStringLiteral("Marc"), QStringLiteral("#INCONNUE#"), 1);
    // The third judoka is in club 2, the first two in club 1.
    add(QStringLiteral("BRUN"), QStringLiteral("Paul"), QStringLiteral("#INCONNUE#"), 2, false, 2, 45);

    // All: "Dojo Cherbourg" before "Judo Club Vannes", surnames within a club.
    const TextRows all = c6.Charge_Judokas_liste(-1, -1, -1, true);
    // No filter (-1 in the first three places); club 2's judoka comes first because its club name
    // sorts first.
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0], (TextRow{"3", "BRUN", "Paul", "#INCONNUE#", "Garçon", "Dojo Cherbourg", "Manche", "NORMANDIE",
                               "2", "-1"}));
    EXPECT_EQ(col(all[1], 2), QStringLiteral("ABEL"));
    EXPECT_EQ(col(all[2], 2), QStringLiteral("ZOLA"));
    EXPECT_EQ(c6.Nb_Judokas, 3);

    // Each of the first three arguments narrows the list when it is not -1; club 3 gives an empty
    // list and no message.
    EXPECT_EQ(c6.Charge_Judokas_liste(2, -1, -1, false).size(), 1);
    EXPECT_EQ(c6.Charge_Judokas_liste(-1, 1, -1, false).size(), 2);
    EXPECT_EQ(c6.Charge_Judokas_liste(-1, -1, 2, false).size(), 1);
    EXPECT_EQ(c6.Charge_Judokas_liste(3, -1, -1, false).size(), 0);
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
}

TEST_F(Register, FilteredListSkipsAJudokaOfAnUnknownClub)
{
    add(QStringLiteral("ABEL"), QStringLiteral("Marc"), QStringLiteral("#INCONNUE#"), 1);
    // Club 42 does not exist.
    add(QStringLiteral("ORPHELIN"), QStringLiteral("Luc"), QStringLiteral("#INCONNUE#"), 42);
    // The critical message is announced before the call that shows it.
    ts.dialogs.expectCritical();
    const TextRows all = c6.Charge_Judokas_liste(-1, -1, -1, true);
    // The judoka of club 42 is skipped and the other one is still returned.
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Impossible de trouver le club n° 42"));
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Critical);
}

} // namespace
} // namespace vako::test
