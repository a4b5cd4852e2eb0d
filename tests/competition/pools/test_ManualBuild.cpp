// The manual build of tables and pools: candidates, tables, pools and
// placements with their refusals, the criteria a table takes, the bounded
// parameters, and the automatic creation with its printing.
#include "TableScreenFixture.h"

#include "competition/pools/ManualBuild.h"
#include "platform/db/Workspace.h"

namespace vako::test {
namespace {

// Refusal texts are compared word for word with what the scripted dialogs recorded, so any change
// of wording in the build has to be made here too.
const QString kTableauVide = QStringLiteral("Aucun judoka d'enregistré dans le tableau !\nImpossible de créer un nouveau tableau.");
const QString kSansTableau = QStringLiteral("Vous devez d'abord créer un nouveau tableau !\nImpossible de créer une nouvelle poule.");
const QString kMaxPoules = QStringLiteral("Nombre maximum de poules atteint dans ce tableau. Créez un nouveau tableau");
const QString kPouleVide = QStringLiteral("Aucun judoka enregistré dans la poule !\nImpossible de créer une nouvelle poule.");
const QString kMaxJudokas = QStringLiteral("Le nombre maximum de judokas est atteind. Créez une nouvelle poule.");
const QString kSansPoule = QStringLiteral("Aucune poule en cours. Créez une nouvelle poule.");

// Each test gets the eight judokas written in SetUp and its own ConstructionManuelle b over the
// fixture's c6, c8 and vue. gtest builds a new fixture for every test, so no build state carries
// over between tests.
class ManualBuild : public TableScreens {
protected:
    void SetUp() override
    {
        TableScreens::SetUp();
        // Six boys of -30 kg in two clubs, two of -34 kg.
        judoka(1, QStringLiteral("MARTIN"), 1, 29);
        judoka(2, QStringLiteral("PETIT"), 2, 28);
        judoka(3, QStringLiteral("DURAND"), 1, 27);
        judoka(4, QStringLiteral("LEROY"), 2, 29.5);
        judoka(5, QStringLiteral("MOREAU"), 1, 26);
        judoka(6, QStringLiteral("GARNIER"), 2, 25);
        judoka(7, QStringLiteral("FAURE"), 1, 33);
        judoka(8, QStringLiteral("BLANC"), 3, 32);
        // Clearing here means each test's message checks start from an empty record.
        ts.dialogs.clear();
    }

    // Candidates of -30 kg, then a first table and pool.
    void debutConstruction()
    {
        // Weight argument 1 loads the six -30 kg judokas. The scripted Yes answers the creation
        // question that Nouveau_Tableau asks. A failing ASSERT only leaves this helper, so the
        // calling test runs on with the failure already recorded.
        b.Charge_Candidats(1, false, 1, false);
        ts.dialogs << Answer::yes();
        ASSERT_TRUE(b.Nouveau_Tableau());
        ASSERT_TRUE(b.Nouvelle_Poule());
        ts.dialogs.clear();
    }

    // b is constructed with the fixture, before SetUp writes the judokas, so it sees them only
    // once Charge_Candidats reads them.
    ConstructionManuelle b{c6, c8, &vue};
};

TEST_F(ManualBuild, CandidateLinesGroupedByWeightThenClub)
{
    // With -2 every weight category is listed, 8 judokas in all. Each group is a blank line, a
    // weight heading, the club headings with their judokas, and a count line.
    const QList<LigneListe> lignes = b.Charge_Candidats(1, false, -2, false);
    EXPECT_EQ(b.Nb_Judokas, 8);
    // Weight categories lightest first, clubs by name, judokas by surname.
    EXPECT_EQ(textes(lignes), (QStringList{QString(),
                                           " >>> -30Kg <<<",
                                           "  --  DOJO DU LAC  --",
                                           "6: GARNIER Jean -30Kg Jaune #INCONNUE#",
                                           "4: LEROY Jean -30Kg Jaune #INCONNUE#",
                                           "2: PETIT Jean -30Kg Jaune #INCONNUE#",
                                           "  --  JUDO CLUB DE LA VALLEE  --",
                                           "3: DURAND Jean -30Kg Jaune #INCONNUE#",
                                           "1: MARTIN Jean -30Kg Jaune #INCONNUE#",
                                           "5: MOREAU Jean -30Kg Jaune #INCONNUE#",
                                           "  (6 judokas)",
                                           QString(),
                                           " >>> -34Kg <<<",
                                           "  --  ARTS MARTIAUX  --",
                                           "8: BLANC Jean -34Kg Jaune #INCONNUE#",
                                           "  --  JUDO CLUB DE LA VALLEE  --",
                                           "7: FAURE Jean -34Kg Jaune #INCONNUE#",
                                           "  (2 judokas)"}));
    // Judoka lines carry the id and are shown selected (present); the others -1.
    EXPECT_EQ(lignes[3].id, 6);
    EXPECT_TRUE(lignes[3].choisie);
    // Indices 0, 1, 2 and 10 are the blank line, the weight heading, the first club heading and
    // the "(6 judokas)" count of the -30 kg group.
    for (int i : {0, 1, 2, 10})
        EXPECT_EQ(lignes[i].id, -1) << i;
    // The title counts only judoka lines: 8, the same as Nb_Judokas.
    EXPECT_EQ(ConstructionManuelle::Titre_Candidats(lignes), "Judokas Trouvés : 8");
}

// The first table is confirmed and created with nobody placed. A second table requested while the
// first is still empty is refused before any question is asked. It writes no Tableaux row and
// leaves Tabl at 1.
TEST_F(ManualBuild, FirstTableNeedsNoJudokaSecondIsRefused)
{
    b.Charge_Candidats(1, false, 1, false);
    ts.dialogs << Answer::yes();
    ASSERT_TRUE(b.Nouveau_Tableau());
    EXPECT_EQ(ts.dialogs.shown().last().text, "Créer un nouveau tableau ?");
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Information);
    EXPECT_EQ(b.Tabl, 1);
    // "-" shows that there is no current pool yet.
    EXPECT_EQ(b.texteTableau(), "1");
    EXPECT_EQ(b.textePoule(), "-");
    ts.dialogs.clear();

    EXPECT_FALSE(b.Nouveau_Tableau());
    EXPECT_EQ(ts.dialogs.messages(), QStringList{kTableauVide});
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(compte("Tableaux"), 1);
    EXPECT_EQ(b.Tabl, 1);
}

// With one judoka placed, the three scripted answers are taken in order: Yes to creating, Yes to
// printing the current table, then the recording printer. Table 1 is printed and its document
// ended before table 2 becomes current.
TEST_F(ManualBuild, SecondTableOffersToPrintTheFirst)
{
    debutConstruction();
    ASSERT_TRUE(b.Place_Judoka(1));
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::yes() << Answer::yes() << Answer::printerChosen(p);
    ASSERT_TRUE(b.Nouveau_Tableau());
    EXPECT_EQ(ts.dialogs.messages(), (QStringList{"Créer un nouveau tableau ?", "Imprimer le tableau en cours ?"}));
    EXPECT_NE(p->findTextContaining("MARTIN"), nullptr);
    EXPECT_TRUE(p->ended());
    EXPECT_EQ(b.Tabl, 2);
    EXPECT_TRUE(b.Prem_STab);
}

// Each case prepares a state and notes the pool count, the current pool and its member count. It
// then checks that the refused call shows the single expected message and that none of the three
// values moved.
TEST_F(ManualBuild, NewPoolRefusalsChangeNothing)
{
    struct Cas {
        const char* nom;
        std::function<void(ConstructionManuelle&, ScriptedDialogs&)> prepare;
        QString message;
    };
    // The second case refuses a new pool while the current one is empty. The third fills the table
    // with two pools of one judoka each under the fixture's settings.
    const QList<Cas> cas{
        {"no table", [](ConstructionManuelle& b, ScriptedDialogs&) { b.Charge_Candidats(1, false, 1, false); },
         kSansTableau},
        {"empty pool after the first",
         [](ConstructionManuelle& b, ScriptedDialogs& d) {
             b.Charge_Candidats(1, false, 1, false);
             d << Answer::yes();
             b.Nouveau_Tableau();
             b.Nouvelle_Poule();
         },
         kPouleVide},
        {"maximum of pools",
         [](ConstructionManuelle& b, ScriptedDialogs& d) {
             b.Charge_Candidats(1, false, 1, false);
             d << Answer::yes();
             b.Nouveau_Tableau();
             b.Nouvelle_Poule();
             b.Place_Judoka(1);
             b.Nouvelle_Poule();
             b.Place_Judoka(2);
         },
         kMaxPoules},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Tables left by the previous case are removed and a fresh build is made, so every case
        // counts from the same store. The fixture's b is not used here.
        c6.Supprime_Tous_Les_Tableaux();
        ConstructionManuelle build(c6, c8, &vue);
        c.prepare(build, ts.dialogs);
        const int poules = compte("SousTableaux");
        const qint16 courante = build.Stab;
        const int dans = build.Nb_J_STab;
        // Dialogs from preparing, such as the creation question, are dropped so that only the
        // refusal is compared.
        ts.dialogs.clear();
        EXPECT_FALSE(build.Nouvelle_Poule());
        EXPECT_EQ(ts.dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(compte("SousTableaux"), poules);
        EXPECT_EQ(build.Stab, courante);
        EXPECT_EQ(build.Nb_J_STab, dans);
    }
}

// With one pool per table, the refused new pool leaves the current pool open, so judoka 3 still
// goes into it. membres reads id@position, so "3@2" is judoka 3 in second place.
TEST_F(ManualBuild, NewPoolAtTheMaximumKeepsThePoolForTheNextPlacing)
{
    Class10::Nb_Max_Poules_ds_Tab_sauv(1);
    debutConstruction();
    ASSERT_TRUE(b.Place_Judoka(1));
    const qint16 poule = b.Stab;
    EXPECT_FALSE(b.Nouvelle_Poule());
    EXPECT_EQ(ts.dialogs.messages(), QStringList{kMaxPoules});
    EXPECT_TRUE(b.Place_Judoka(3));
    EXPECT_EQ(membres(poule), (QStringList{"1@1", "3@2"}));
    EXPECT_EQ(b.texteJudokas(), "2");
}

// An open pool is stored with type 6 here. Opening the next pool rewrites the closed pool's type
// to its member count, 3, and the new pool starts at 6. Placing three of the six candidates leaves
// three.
TEST_F(ManualBuild, ClosingAPoolOfThreeTypesItPouleDeTrois)
{
    debutConstruction();
    const qint16 premiere = b.Stab;
    EXPECT_EQ(typePoule(premiere), 6);
    for (int j : {1, 2, 3})
        ASSERT_TRUE(b.Place_Judoka(j));
    ASSERT_TRUE(b.Nouvelle_Poule());
    EXPECT_EQ(c8.Type_Tableau_ID(premiere), "Poule de 3");
    EXPECT_EQ(c8.Type_Tableau_ID(b.Stab), "Poule de 6");
    EXPECT_EQ(textes(b.Lignes_Poules()),
              (QStringList{QStringLiteral("Poule n° %1, 3 Judoka(s)").arg(premiere),
                           QStringLiteral("Poule n° %1, 0 Judoka(s)").arg(b.Stab)}));
    // The placed judokas left the candidates.
    EXPECT_EQ(b.Nb_Judokas, 3);
}

// Placing a judoka when candidates are loaded but no pool exists is refused with kSansPoule. With
// the pool size set to 2, the third placing is refused and only two member rows exist.
TEST_F(ManualBuild, PlacingRefusals)
{
    b.Charge_Candidats(1, false, 1, false);
    EXPECT_FALSE(b.Place_Judoka(1));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{kSansPoule});

    Class10::Nb_Max_Judokas_ds_Poule_sauv(2);
    ts.dialogs << Answer::yes();
    ASSERT_TRUE(b.Nouveau_Tableau());
    ASSERT_TRUE(b.Nouvelle_Poule());
    ASSERT_TRUE(b.Place_Judoka(1));
    ASSERT_TRUE(b.Place_Judoka(2));
    ts.dialogs.clear();
    EXPECT_FALSE(b.Place_Judoka(3));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{kMaxJudokas});
    EXPECT_EQ(compte("Judoka_ds_Stab"), 2);
    // Heading lines carry -1 and place nobody.
    ts.dialogs.clear();
    // -1 is the id of heading lines from Charge_Candidats; placing it fails without any dialog.
    EXPECT_FALSE(b.Place_Judoka(-1));
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
}

// A pool size or pools per table typed into the settings file outside what
// the parameter windows offer is brought into range.
TEST_F(ManualBuild, ParametersOutOfRangeAreBounded)
{
    // The stored values stay as typed, so the getter still gives 0. Only the build's accessors
    // bound them: 9 down to 6 judokas per pool, and 0 up to 1 pool per table.
    Class10::Nb_Max_Judokas_ds_Poule_sauv(9);
    Class10::Nb_Max_Poules_ds_Tab_sauv(0);
    EXPECT_EQ(Class10::Nb_Max_Poules_ds_Tab(), 0);
    EXPECT_EQ(b.maxJudokasParPoule(), 6);
    EXPECT_EQ(b.maxPoulesParTableau(), 1);
    // Judoka 9 is written before debutConstruction loads the candidates, so it is among them when
    // the six-judoka bound refuses it.
    judoka(9, QStringLiteral("ROUX"), 3, 24);
    debutConstruction();   // 0 pools per table would have refused this pool
    for (int j : {1, 2, 3, 4, 5, 6})
        ASSERT_TRUE(b.Place_Judoka(j));
    EXPECT_FALSE(b.Place_Judoka(9));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{kMaxJudokas});
    // With at most one pool per table, a new pool after the full one is refused as well.
    EXPECT_FALSE(b.Nouvelle_Poule());
    EXPECT_EQ(ts.dialogs.lastMessage(), kMaxPoules);
}

// A table takes the criteria its candidates were loaded with; once they are
// forgotten (a change of sex or age category) no table is made.
TEST_F(ManualBuild, TableTakesTheCriteriaOfTheCandidates)
{
    // criteres lists the table's stored criteria: the first three arguments of Charge_Candidats,
    // with false written as 0.
    b.Charge_Candidats(1, false, 2, false);
    ts.dialogs << Answer::yes();
    ASSERT_TRUE(b.Nouveau_Tableau());
    EXPECT_EQ(criteres(b.Tabl), (QStringList{"1", "0", "2"}));

    // After Oublie_Candidats, both manual and automatic creation refuse, and the table made before
    // remains the only one.
    b.Oublie_Candidats();
    EXPECT_FALSE(b.candidatsCharges());
    ts.dialogs.clear();
    EXPECT_FALSE(b.Nouveau_Tableau());
    EXPECT_TRUE(b.Creation_Auto().isEmpty());
    EXPECT_EQ(compte("Tableaux"), 1);
}

// Loading another weight ends the table in progress. After No to the print question, Tabl and Stab
// return to -1, Prem_Tab is set again, and the two -34 kg candidates are loaded.
TEST_F(ManualBuild, ChoosingAWeightEndsTheBuildOfferingToPrint)
{
    debutConstruction();
    ASSERT_TRUE(b.Place_Judoka(1));
    ts.dialogs << Answer::no();
    b.Charge_Candidats(1, false, 2, false);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Imprimer le tableau en cours ?"});
    EXPECT_EQ(b.Tabl, -1);
    EXPECT_EQ(b.Stab, -1);
    EXPECT_TRUE(b.Prem_Tab);
    EXPECT_EQ(b.Nb_Judokas, 2);
}

// "Création Auto." answered Yes: every table made is printed after one
// printer choice, into one document.
TEST_F(ManualBuild, AutomaticCreationPrintsEveryTableAfterOnePrinterChoice)
{
    // With one pool per table, the six candidates make two tables. The scripted Yes accepts
    // printing, and choisirImprimante scripts the one printer answer that both tables use.
    Class10::Nb_Max_Poules_ds_Tab_sauv(1);
    b.Charge_Candidats(1, false, 1, false);
    ts.dialogs << Answer::yes();
    auto p = choisirImprimante();
    const QList<qint16> tableaux = b.Creation_Auto();
    EXPECT_EQ(tableaux, (QList<qint16>{1, 2}));
    EXPECT_EQ(imprimantesChoisies(), 1);
    EXPECT_TRUE(p->ended());
    // One page per table (a single pool each), in one document.
    EXPECT_EQ(p->pageCount(), 2);
    for (const QString nom : {"MARTIN", "PETIT", "DURAND", "LEROY", "MOREAU", "GARNIER"})
        EXPECT_NE(p->findTextContaining(nom), nullptr) << nom.toStdString();
    // Every candidate was placed, so the list is empty, and both tables keep the criteria the
    // candidates were loaded with.
    EXPECT_TRUE(b.Liste_Judokas.isEmpty());
    for (qint16 t : tableaux)
        EXPECT_EQ(criteres(t), (QStringList{"1", "0", "1"}));
}

// Another program holds the file: the engine's message and the refusal,
// nothing written, the build as it was.
TEST_F(ManualBuild, LockedFileWritesNothing)
{
    debutConstruction();
    ASSERT_TRUE(b.Place_Judoka(1));
    const qint16 poule = b.Stab;
    // A second connection to the same file starts a transaction and updates a row. It holds the
    // file, so the build's writes fail until the rollback.
    auto autre = dao::Workspace::defaultWorkspace().openDatabase(testRoot() + QStringLiteral("/essai.cmp"));
    autre->beginTrans();
    autre->execute(QStringLiteral("UPDATE Clubs SET C_Pts = 1"));

    // Two critical messages are announced. Each refused operation shows the engine's error first
    // and then its own text, hence four messages.
    ts.dialogs.expectCritical(2);
    EXPECT_FALSE(b.Nouvelle_Poule());
    EXPECT_FALSE(b.Place_Judoka(3));
    // The rollback releases the file before the checks and before the build is used again.
    autre->rollback();
    const QStringList messages = ts.dialogs.messages();
    ASSERT_EQ(messages.size(), 4);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Erreur n°3050"))) << messages[0].toStdString();
    EXPECT_EQ(messages[1], "La poule n'a pas été enregistrée !");
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("Erreur n°3050")));
    EXPECT_EQ(messages[3], "Le judoka pas été enregistré dans la poule !");
    // Neither operation wrote anything, and the build's current pool and member count did not
    // move.
    EXPECT_EQ(compte("SousTableaux"), 1);
    EXPECT_EQ(typePoule(poule), 6);
    EXPECT_EQ(membres(poule), QStringList{"1@1"});
    EXPECT_EQ(b.Stab, poule);
    EXPECT_EQ(b.Nb_J_STab, 1);

    // The file free again, the same build goes on.
    ASSERT_TRUE(b.Place_Judoka(3));
    ASSERT_TRUE(b.Nouvelle_Poule());
    EXPECT_EQ(typePoule(poule), 2);
}

} // namespace
} // namespace vako::test
