// One road through the logic of a competition day: a new competition, its
// years and categories, a region down to its clubs, a club's list imported,
// the weigh-in, the automatic pool creation, the ranks typed, and the club
// scores computed and printed (recording printer and a real PDF file); the
// printed lines match the scores worked out by hand.
#include "app/ProgramFolders.h"
#include "app/pagekit/Class7.h"
#include "competition/entries/JudokaImport.h"
#include "competition/entries/JudokaLists.h"
#include "competition/entries/ListLines.h"
#include "competition/entries/ListTexts.h"
#include "competition/pools/Class10.h"
#include "competition/pools/PoolStore.h"
#include "competition/pools/RankEntry.h"
#include "competition/scoring/ScorePrintout.h"
#include "competition/session/CompetitionSession.h"
#include "platform/print/PdfPrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "support/CompetitionFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

TEST(CompetitionDay, FromTheFileToThePrintedScores)
{
    // Creates the program folder and any missing parents; mkpath also succeeds when the folder
    // already exists.
    QDir().mkpath(ProgramFolders::program());
    TestServices ts;
    RecordingCompetitionWindow window;
    // The session is built over the test services and the recording window, and c6 is a reference
    // to its Classe6 member, so every later call works on the one competition opened below.
    CompetitionSession session{ts.services, &window};
    Class6& c6 = session.Classe6;
    openNewCompetition(c6, ts.dialogs, QStringLiteral("journee.cmp"));
    ASSERT_TRUE(c6.isOpen());
    // These pool settings are set before the automatic creation further down. With at most 4
    // judokas a pool and 1 pool a table, the four present candidates fit one table holding one
    // pool, which the two size checks after the creation rely on.
    Class10::Judokas_ds_ordre_rnd_Sauv(false);
    Class10::Confirm_Nb_Param_Poules_Sauv(false);
    Class10::Typ_Compet_Sauv(Class10::Amicale);
    Class10::Nb_Max_Judokas_ds_Poule_sauv(4.0f);
    Class10::Nb_Max_Poules_ds_Tab_sauv(1.0f);
    // The hand sum before the score computation reads these as 4, 3 and 2 points for the first
    // three ranks, plus 1 point for every judoka in the pool, ranked or not.
    Class10::Def_Pts_Fct_Class(4, 3, 2, 1, 0, 0, 1);

    // Years and categories.
    ASSERT_TRUE(c6.Enregistre_annee_serie(2015, 2013));
    ASSERT_TRUE(c6.Enregistre_Cata(0, QStringLiteral("Benjamin"), QStringLiteral("Benjamins"),
                                   QStringLiteral("Benjamines"), -1, -1));
    // Each year row the competition lists is tied to category 1, the category just recorded, by
    // the id in column 1.
    for (const TextRow& annee : c6.Liste_Annees())
        ASSERT_TRUE(c6.Modifie_Annee_Cata(col(annee, 1).toInt(), 1));
    ASSERT_TRUE(c6.Enregistre_Catp(0, 34, true, false, 1));
    ASSERT_TRUE(c6.Enregistre_Catp(0, 34, false, false, 1));
    ASSERT_TRUE(c6.Enregistre_Catp(0, 32, true, true, 1));

    // A region down to its clubs; the third club takes no part.
    ASSERT_TRUE(c6.Enregistre_Region(QStringLiteral("BRETAGNE")));
    ASSERT_TRUE(c6.Enregistre_Departement(QStringLiteral("Morbihan"), QStringLiteral("56"), 1));
    ASSERT_TRUE(c6.Enregistre_District(QStringLiteral("VANNES"), 1));
    // Each club takes its id from ID_Nouveau_Club just before it is recorded. The flag before the
    // last argument is false only for JUDO AURAY, the club that takes no part and is missing from
    // the printed scores.
    ASSERT_TRUE(c6.Enregistre_Club(c6.ID_Nouveau_Club(), QStringLiteral("JUDO CLUB VANNES"), QStringLiteral("JCV"),
                                   QStringLiteral("05600001"), QStringLiteral("LE GALL"), true, 1));
    ASSERT_TRUE(c6.Enregistre_Club(c6.ID_Nouveau_Club(), QStringLiteral("DOJO LORIENT"), QStringLiteral("DL"),
                                   QStringLiteral("05600002"), QStringLiteral("MARIE"), true, 1));
    ASSERT_TRUE(c6.Enregistre_Club(c6.ID_Nouveau_Club(), QStringLiteral("JUDO AURAY"), QStringLiteral("JA"),
                                   QStringLiteral("05600003"), QStringLiteral("PAUL"), false, 1));

    // The list of the two clubs, imported.
    const QString liste = testRoot() + QStringLiteral("/liste.txt");
    {
        // The file has a title line first, TAB-separated cells and CR LF line ends. It is written
        // as UTF-8 because of the accents, and two weights use a decimal comma (30,5 and 33,5).
        QFile f(liste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("Nom\tPrénom\tCatégorie\tPoids\tCeinture\tClub\tSexe\r\n"
                               "DURAND\tEve\tBenjamins\t31\tJaune\tJUDO CLUB VANNES\tM\r\n"
                               "MARTIN\tPaul\tBenjamins\t32\tJaune\tJUDO CLUB VANNES\tM\r\n"
                               "PETIT\tLuc\tBenjamins\t33\tOrange\tJUDO CLUB VANNES\tM\r\n"
                               "BERNARD\tNoé\tBenjamins\t30,5\tJaune\tDOJO LORIENT\tM\r\n"
                               "THOMAS\tLéo\tBenjamins\t33,5\tJaune\tDOJO LORIENT\tM\r\n")
                    .toUtf8());
    }
    // Earlier answers are dropped so that the file answer queued next is the one the import
    // consumes.
    ts.dialogs.clear();
    ts.dialogs << Answer::file(liste);
    importerFichierJudokas(c6, 2, 1, false);
    // On failure, the dialog messages are joined into the assertion text so the reason the import
    // stopped is shown.
    ASSERT_EQ(c6.Lst_Judoka_1Cata_Par_Club(1, false).size(), 5) << ts.dialogs.messages().join(QStringLiteral(" / ")).toStdString();

    // The weigh-in: everyone but THOMAS, who does not come.
    auto absents = [&] {
        // Every presence line that carries a judoka (id other than -1) counts as absent, and the
        // first word of its text is the surname. Before the weigh-in all five are listed: the DOJO
        // LORIENT pair first, then the JUDO CLUB VANNES three.
        QStringList out;
        for (const LigneListe& l : lignesPresence(c6.judokaLists().listeCategorie(1, false), ListTexts::lire(c6.db())).lignes)
            if (l.id != -1)
                out << l.texte.section(QLatin1Char(' '), 0, 0);
        return out;
    };
    EXPECT_EQ(absents(), (QStringList{"BERNARD", "THOMAS", "DURAND", "MARTIN", "PETIT"}));
    // Every judoka but THOMAS is saved back with its own columns and a final true. The second
    // absents() check shows that this flag is what marks a judoka present.
    for (const TextRow& j : c6.Lst_Judoka_1Cata_Par_Club(1, false)) {
        if (col(j, 2) != QLatin1String("THOMAS")) {
            ASSERT_TRUE(c6.Modifie_Judoka(col(j, 1).toInt(), col(j, 2), col(j, 3), col(j, 10).toInt(),
                                          col(j, 7).toFloat(), col(j, 4), col(j, 5).toInt(), false, 1,
                                          col(j, 8).toInt(), true));
        }
    }
    EXPECT_EQ(absents(), QStringList{"THOMAS"});

    // "Création Auto." over the present judokas of the -34 kg.
    const TextRows candidats = c6.Lst_Judoka_Pour_Crea_Poule(1, false, 1, false, false);
    ASSERT_EQ(candidats.size(), 4);
    // Printed at once: the pool sheet names the four judokas.
    auto feuilles = std::make_shared<RecordingPrinter>();
    // The answers are consumed in order: yes to the question about printing the created tables,
    // then the printer choice returning feuilles.
    ts.dialogs << Answer::yes() << Answer::printerChosen(feuilles);
    const QList<qint16> tables = session.Poules.Creation_Auto(candidats, 1, 1, false);
    ASSERT_EQ(tables.size(), 1);
    for (const char* nom : {"DURAND", "BERNARD", "MARTIN", "PETIT"})
        EXPECT_TRUE(feuilles->findText(QString::fromLatin1(nom))) << nom;
    const TextRows poules = c6.Cherche_STab_ds_Tab(tables.first());
    ASSERT_EQ(poules.size(), 1);

    // Ranks: DURAND 1st, BERNARD 2nd, MARTIN 3rd, PETIT none typed.
    const QHash<QString, QString> rangs{{"DURAND", "1"}, {"BERNARD", "2"}, {"MARTIN", "3"}, {"PETIT", ""}};
    QList<RankLine> lignes;
    for (const TextRow& m : c6.Cherche_Judokas_ds_STab(tables.first(), col(poules.first(), 1).toInt()))
        if (!rangs.value(col(m, 2)).isEmpty())
            lignes.append({col(m, 8).toInt(), rangs.value(col(m, 2))});
    ASSERT_EQ(lignes.size(), 3);
    ASSERT_TRUE(Enregistre_Classements(c6.poolStore(), ts.dialogs, lignes));

    // By hand: JUDO CLUB VANNES (1 + 4) + (1 + 2) + 1 = 9, DOJO LORIENT 1 + 3 = 4,
    // JUDO AURAY not present.
    const TextRows scores = c6.Calcule_Pts_Clubs();
    auto recording = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(recording);
    Class7 kit(ts.services);
    IMPR_Clubs_Pts(kit, QStringLiteral("Scores des clubs"), scores, c6.Nb_Clubs);
    QStringList imprime;
    // Keeping only the texts set in size 11 leaves exactly the eight score-line texts compared
    // below. Club names come out in title case, and JUDO AURAY has no line.
    for (const PrintCall& c : recording->callsOfKind(PrintCallKind::Text))
        if (c.font.size == 11)
            imprime << c.text;
    EXPECT_EQ(imprime, (QStringList{"(1)", "1e", "Judo Club Vannes", "avec 9 point(s)", "(2)", "2e", "Dojo Lorient",
                                    "avec 4 point(s)"}));

    const QString pdf = testRoot() + QStringLiteral("/scores.pdf");
    // The same scores are printed again into a real PDF file. Only the file's leading "%PDF"
    // signature is checked, not its content.
    ts.dialogs << Answer::printerChosen(std::make_shared<PdfPrinter>(pdf));
    IMPR_Clubs_Pts(kit, QStringLiteral("Scores des clubs"), scores, c6.Nb_Clubs);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

} // namespace
