// The settings of the personalised backup: read per club table, fields
// moved between the lists, saved with the next settings number.
#include "club/backup/Class5.h"
#include "club/backup/ParametresPerso.h"
#include "SauvegardeFixture.h"

using namespace vako;
using namespace vako::test;

namespace {

// choix returns a pointer into p.tables for the named table, or nullptr when no entry has that
// name. The pointer stays valid only while p and its list are unchanged.
class ParametresPersoTest : public SauvegardeFixture {
protected:
    const ChoixTable* choix(const ParametresPerso& p, const QString& table)
    {
        for (const ChoixTable& c : p.tables)
            if (c.table == table)
                return &c;
        return nullptr;
    }
};

TEST_F(ParametresPersoTest, FirstSettingsListEveryTableWithOnlyNumberKept)
{
    // On first settings the user's name is asked for with an input dialog. The title then shows
    // that name and settings number 0.
    ts.dialogs << Answer::input("Marc");
    const auto p = ParaM(ts);
    ASSERT_TRUE(p);
    EXPECT_EQ(Titre_Perso(p->User, p->NSAV), "Personnalisation de la sauvegarde -Marc- sauv. n°0");
    auto club = openClubDatabase();
    ASSERT_EQ(p->tables.size(), club->tableCount());
    // One entry exists per club table. Each starts with tout false, only "Number" kept in enreg,
    // and every other field in dispo in the table's own field order. Each also has separable
    // copied from the table's "Separable" property.
    for (const ChoixTable& c : p->tables) {
        EXPECT_FALSE(c.tout) << c.table.toStdString();
        QStringList attendus;
        QStringList gardes;
        for (const dao::FieldDef& f : club->table(c.table).fields)
            (f.name == "Number" ? gardes : attendus) << f.name;
        EXPECT_EQ(c.dispo, attendus) << c.table.toStdString();
        EXPECT_EQ(c.enreg, gardes) << c.table.toStdString();
        EXPECT_EQ(c.separable, club->property("Separable", c.table).toBool()) << c.table.toStdString();
    }
    EXPECT_EQ(ts.dialogs.statuses().last(), "VAKO.EXE, " + kNomClub + ". Chargement achevé.");
    // Checks that every queued answer was used, so no dialog was skipped.
    ts.dialogs.expectNothingLeft();
}

TEST_F(ParametresPersoTest, NumberStaysKept)
{
    // A table T with A and B available and Number kept; the moves below show Deplace_Champ
    // toggling a field between the two lists.
    ChoixTable c{"T", true, {"A", "B"}, {"Number"}, false};
    // Moving "Number" leaves it kept: it never goes back to the available list.
    Deplace_Champ(c, "Number");
    EXPECT_EQ(c.enreg, QStringList{"Number"});
    // A moved field is appended to the end of the list it goes to. B goes to enreg after Number,
    // then back to dispo after A.
    Deplace_Champ(c, "B");
    EXPECT_EQ(c.enreg, (QStringList{"Number", "B"}));
    EXPECT_EQ(c.dispo, QStringList{"A"});
    Deplace_Champ(c, "B");
    EXPECT_EQ(c.enreg, QStringList{"Number"});
    EXPECT_EQ(c.dispo, (QStringList{"A", "B"}));
}

TEST_F(ParametresPersoTest, SavingKeepsTheChoicesAndCountsOneMore)
{
    ts.dialogs << Answer::input("Marc");
    auto p = ParaM(ts);
    ASSERT_TRUE(p);
    // One separable table with a chosen field, one other table all kept.
    ChoixTable* separable = nullptr;
    ChoixTable* entiere = nullptr;
    // The loop picks the first separable table that still has an available field and the first
    // non-separable table. The test needs the club database to hold both kinds, hence the
    // assertion.
    for (ChoixTable& c : p->tables) {
        if (c.separable && !c.dispo.isEmpty() && !separable)
            separable = &c;
        else if (!c.separable && !entiere)
            entiere = &c;
    }
    ASSERT_TRUE(separable && entiere);
    const QString choisi = separable->dispo.last();
    Deplace_Champ(*separable, choisi);
    entiere->tout = true;
    // Saving under a new user name must show that name on reread and raise the settings number
    // from 0 to 1. A second save raises it to 2.
    ASSERT_TRUE(Sauv_Perso(ts, p->tables, "Marc D."));

    const auto relu = ParaM(ts);
    ASSERT_TRUE(relu);
    EXPECT_EQ(Titre_Perso(relu->User, relu->NSAV), "Personnalisation de la sauvegarde -Marc D.- sauv. n°1");
    EXPECT_TRUE(choix(*relu, separable->table)->enreg.contains(choisi));
    EXPECT_FALSE(choix(*relu, separable->table)->dispo.contains(choisi));
    EXPECT_TRUE(choix(*relu, entiere->table)->tout);
    // After a save, opening the personal file reports settings present.
    EXPECT_TRUE(Ouvre_Perso(ts, true).Parametre);
    ASSERT_TRUE(Sauv_Perso(ts, relu->tables, "Marc D."));
    EXPECT_EQ(ParaM(ts)->NSAV, 2);
}

TEST_F(ParametresPersoTest, AnotherClubsFileGivesTheWarning)
{
    ts.dialogs << Answer::input("Marc");
    ASSERT_TRUE(Ouvre_Perso(ts, true).succes);
    {
        // In its own block, the personal file is opened with its password and its origin is set to
        // another club. The block closes it before ParaM reads it again.
        auto db = dao::Workspace::defaultWorkspace().openDatabase(Fichier_Perso(), false, false,
                                                                  ";pwd=" + Mot_De_Passe_Perso());
        db->setProperty("Sorigine", QStringLiteral("JUDO CLUB VOISIN"));
    }
    // Clearing the record makes shown().last() the error box raised by ParaM, the single critical
    // expected.
    ts.dialogs.clear();
    ts.dialogs.expectCritical(1);
    EXPECT_FALSE(ParaM(ts));
    EXPECT_EQ(ts.dialogs.shown().last().title, "VAKO - Erreur");
    EXPECT_EQ(ts.dialogs.messages().last(),
              "Vous ne pouvez pas configurer la sauvegarde personnalisée du fait d'une erreur lors de l'ouverture "
              "du fichier personnel.");
}

} // namespace
