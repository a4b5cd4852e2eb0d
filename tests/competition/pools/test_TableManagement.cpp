// The management of tables: lists, additions with their refusals and the
// judoka chosen by number, deletions in one transaction with what the
// window reloads, a locked file, a pass that removes nothing.
#include "TableScreenFixture.h"

#include "competition/pools/JudokaParNumero.h"
#include "competition/pools/TableManagement.h"
#include "platform/db/Workspace.h"

namespace vako::test {
namespace {

using Recharge = GestionTableaux::Recharge;

// Compared whole against the message Ajoute_Judoka shows when the chosen judoka already sits in
// the pool.
const QString kDeja = QStringLiteral("Le judoka pas été enregistré dans la poule car il y est déjà !");
// Compared whole against the message shown when the pool already holds as many judokas as its size
// class, before the chooser is ever called.
const QString kPlein = QStringLiteral("Le nombre maximum de judokas est atteind.");

class TableManagement : public TableScreens {
protected:
    // Pools of the table, by id.
    QList<int> poules(int table)
    {
        // Empty when the table has no pool, since the loop then never runs.
        QList<int> out;
        // Column 1 of each row from Cherche_STab_ds_Tab is the pool id; the member count in the
        // next column is dropped.
        for (const TextRow& r : c6.Cherche_STab_ds_Tab(table))
            out << col(r, 1).toInt();
        return out;
    }
    // A second connection in LockedFileDeletesNothing opens this file to hold a lock that the
    // deletions of g must run into.
    QString chemin() const { return testRoot() + QStringLiteral("/essai.cmp"); }

    // A default member initializer runs after the TableScreens base is built, so c6, c8 and vue
    // already exist when g takes them; each test gets a fresh g.
    GestionTableaux g{c6, c8, &vue};
};

TEST_F(TableManagement, ListsOfTablesPoolsAndMembers)
{
    const int t1 = tableau({2, 3});
    const int t2 = tableau({1});
    // Category -2 turns t2 into a table of all categories, listed as "Toutes catégories".
    c6.Modifie_Tab_Catp(t2, -2);
    c6.Enregistre_STableau(t1, 6);   // a pool without members is not listed
    // Both tables are in category 1 and listed as "id : category, weight class"; with the second
    // argument true nothing is listed here.
    EXPECT_EQ(textes(g.Tableaux(1, false)), (QStringList{"1 : Benjamins, -30Kg", "2 : Benjamins, Toutes catégories"}));
    EXPECT_TRUE(g.Tableaux(1, true).isEmpty());
    // Pool 4, made empty just above, is left out, so only t1's two pools with their member counts
    // appear.
    const QList<LigneListe> p = g.Poules(t1);
    EXPECT_EQ(textes(p), (QStringList{"Poule n° 1, 2 Judoka(s)", "Poule n° 2, 3 Judoka(s)"}));
    // The id carried by each line is the pool number, here 2 for the second line.
    EXPECT_EQ(p[1].id, 2);
    const QList<LigneListe> m = g.Membres(t1, 1);
    EXPECT_EQ(textes(m), (QStringList{"1 : NOM001 Jean Dojo Du Lac", "2 : NOM002 Jean Arts Martiaux"}));
    EXPECT_EQ(m[1].id, 2);
    // Pools are numbered across tables, so t2's only pool is 3 after t1's pools 1 and 2, and its
    // judoka is the sixth made; in a table of all categories the number is followed by the
    // judoka's weight class.
    EXPECT_EQ(textes(g.Membres(t2, 3)), QStringList{"6 ; -30Kg : NOM006 Jean Judo Club De La Vallee"});
}

TEST_F(TableManagement, AddedJudokaGoesAfterTheHighestPosition)
{
    const int t = tableau({4});
    // Raises pool 1's size class to 6 so that four members do not fill it.
    c6.Modifie_STab(1, t, 6);
    judoka(20, QStringLiteral("NOUVEAU"), 1, 29);
    // Leaves a gap at position 2 so the test can show the new member does not fill it.
    ASSERT_TRUE(c6.Supprime_Judoka_ds_STableau(2, 1));   // positions 1, 3, 4 left
    EXPECT_TRUE(g.Ajoute_Judoka(1, [] { return 20; }));
    // Entries read "judoka@position": the new judoka takes the highest position plus one (4 + 1 =
    // 5), not the free 2.
    EXPECT_EQ(membres(1), (QStringList{"1@1", "3@3", "4@4", "20@5"}));
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
}

TEST_F(TableManagement, AddRefusals)
{
    tableau({3});
    // Size class 6 against three members, so only the duplicate check can refuse the first call.
    c6.Modifie_STab(1, 1, 6);
    judoka(20, QStringLiteral("NOUVEAU"), 1, 29);
    // Already a member: the warning, members unchanged.
    EXPECT_FALSE(g.Ajoute_Judoka(1, [] { return 2; }));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{kDeja});
    EXPECT_EQ(membres(1), (QStringList{"1@1", "2@2", "3@3"}));

    // Nobody chosen: nothing.
    ts.dialogs.clear();
    // The chooser returning -1 or 0 both mean nobody was chosen, and neither shows a dialog.
    for (int aucun : {-1, 0})
        EXPECT_FALSE(g.Ajoute_Judoka(1, [aucun] { return aucun; }));
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());

    // A pool as full as its size class: refused before choosing.
    c6.Modifie_STab(1, 1, 3);
    bool choisi = false;
    EXPECT_FALSE(g.Ajoute_Judoka(1, [&] { choisi = true; return 20; }));
    // The chooser is never called, which shows the full check runs before choosing.
    EXPECT_FALSE(choisi);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{kPlein});
    // Judoka 20 was never added: the member rows stay at 3.
    EXPECT_EQ(compte("Judoka_ds_Stab"), 3);
}

// "Du numéro": cancelled or an unknown number adds nobody.
TEST_F(TableManagement, JudokaByNumber)
{
    tableau({2});
    c6.Modifie_STab(1, 1, 6);
    judoka(20, QStringLiteral("NOUVEAU"), 1, 29);
    // Each case gives what is typed in the box, the number expected back and the notice expected,
    // or none.
    struct Cas {
        QString tape;
        int attendu;
        QString message;
    };
    // Only digits naming an existing judoka return that number. Cancelling returns -1 silently. A
    // leading space, a sign or a letter gives the invalid notice. Numbers that parse but match no
    // judoka, including 0 and 99999, give the notice naming that number.
    const QList<Cas> cas{
        {"", -1, QString()},
        {"12a", -1, "Le numéro du judoka n'est pas valide"},
        {" 3", -1, "Le numéro du judoka n'est pas valide"},
        {"-3", -1, "Le numéro du judoka n'est pas valide"},
        {"77", -1, "Le judoka n°77 n'existe pas."},
        {"99999", -1, "Le judoka n°99999 n'existe pas."},
        {"0", -1, "Le judoka n°0 n'existe pas."},
        {"20", 20, QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        // Clearing before each case lets shown().first() be this case's input box.
        ts.dialogs.clear();
        ts.dialogs << Answer::input(c.tape);
        EXPECT_EQ(Judoka_Du_Numero(c6), c.attendu);
        EXPECT_EQ(ts.dialogs.shown().first().text, "Numéro du judoka");
        EXPECT_EQ(ts.dialogs.notices(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }

    // Through "Ajouter Judoka": the cancelled box and the unknown number add no row.
    for (const QString& tape : {QString(), QStringLiteral("77")}) {
        // One queued answer per call, since each Ajoute_Judoka call asks once through
        // Judoka_Du_Numero.
        ts.dialogs << Answer::input(tape);
        EXPECT_FALSE(g.Ajoute_Judoka(1, [&] { return Judoka_Du_Numero(c6); }));
    }
    // Pool 1 keeps only its two members.
    EXPECT_EQ(membres(1), (QStringList{"1@1", "2@2"}));
}

TEST_F(TableManagement, RemovingAJudokaTellsWhatToReload)
{
    const int t = tableau({1, 2});   // pool 1: judoka 1; pool 2: judokas 2, 3
    const int seule = tableau({1});  // pool 3: judoka 4

    // Refusing the confirmation deletes nothing and asks for no reload; all four member rows
    // remain.
    ts.dialogs << Answer::no();
    EXPECT_EQ(g.Supprime_Judoka(t, 2, 2), Recharge::Rien);
    EXPECT_EQ(ts.dialogs.shown().last().text, "Supprimer définitivement ce judoka du sous-tableau ?");
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(compte("Judoka_ds_Stab"), 4);

    ts.dialogs << Answer::yes();
    // Removing judoka 2 from pool 2 leaves judoka 3 at position 2. The pool survives, so only its
    // members reload.
    EXPECT_EQ(g.Supprime_Judoka(t, 2, 2), Recharge::Membres);
    EXPECT_EQ(membres(2), QStringList{"3@2"});

    // The last member of one pool of several: the pool is gone, the pools reload.
    ts.dialogs << Answer::yes();
    // Judoka 1 was pool 1's only member, so pool 1 goes too, while pool 2 keeps the table alive.
    EXPECT_EQ(g.Supprime_Judoka(t, 1, 1), Recharge::Poules);
    EXPECT_EQ(poules(t), QList<int>{2});

    // The last member of the only pool: pool and table gone.
    ts.dialogs << Answer::yes();
    // Pool 3 was seule's only pool: emptying it removes the table, and Cherche_Tab then gives an
    // empty id.
    EXPECT_EQ(g.Supprime_Judoka(seule, 3, 4), Recharge::Tableaux);
    EXPECT_TRUE(col(c6.Cherche_Tab(seule), 1).isEmpty());

    // Not a member: said so.
    ts.dialogs.clear();
    ts.dialogs << Answer::yes();
    // Judoka 9 is in no pool, so even after a yes nothing is removed and a message says so.
    EXPECT_EQ(g.Supprime_Judoka(t, 2, 9), Recharge::Rien);
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le judoka n'a pas été supprimé de la poule !");
}

TEST_F(TableManagement, OnlyPoolRemovedWithItsTable)
{
    const int t = tableau({3});
    const int autre = tableau({2});
    ts.dialogs << Answer::yes();
    // Pool 1 is t's only pool, so deleting it deletes t as well and the table list reloads.
    EXPECT_EQ(g.Supprime_Poule(1), Recharge::Tableaux);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Supprimer définitivement ce sous-tableau ?"});
    EXPECT_TRUE(col(c6.Cherche_Tab(t), 1).isEmpty());
    // Only autre's pool and its two member rows remain.
    EXPECT_EQ(compte("SousTableaux"), 1);
    EXPECT_EQ(compte("Judoka_ds_Stab"), 2);
    EXPECT_EQ(ts.dialogs.progressLog().first(), "Form13: Suppression des sous-Tableaux");
    // autre serves only to show that rows of another table survive.
    Q_UNUSED(autre);

    // One pool of several: the table stays, the pools reload.
    const int deux = tableau({1, 1});
    ts.dialogs << Answer::yes();
    EXPECT_EQ(g.Supprime_Poule(poules(deux).first()), Recharge::Poules);
    EXPECT_EQ(poules(deux).size(), 1);
}

TEST_F(TableManagement, TableDeletedPoolAfterPool)
{
    const int t = tableau({2, 3, 1});
    // The empty pool shows that the deletion also removes pools without members.
    c6.Enregistre_STableau(t, 6);   // and an empty pool
    const int autre = tableau({2});
    ts.dialogs << Answer::yes();
    EXPECT_EQ(g.Supprime_Tableau(t), Recharge::Tableaux);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Supprimer définitivement ce Tableau ?"});
    EXPECT_TRUE(col(c6.Cherche_Tab(t), 1).isEmpty());
    EXPECT_TRUE(poules(t).isEmpty());
    // The two rows left are autre's; all six of t's members are gone.
    EXPECT_EQ(compte("Judoka_ds_Stab"), 2);
    EXPECT_EQ(poules(autre).size(), 1);
    EXPECT_EQ(ts.dialogs.progressLog().first(), "Form13: Suppression des Tableaux");
}

// Another program holds the file: the engine's message, nothing deleted.
TEST_F(TableManagement, LockedFileDeletesNothing)
{
    const int t = tableau({2, 2});
    // The second connection's open transaction with a pending update keeps a lock on the file.
    // Every deletion below then fails inside its transaction, and what it had already done is
    // undone.
    auto autre = dao::Workspace::defaultWorkspace().openDatabase(chemin());
    autre->beginTrans();
    autre->execute(QStringLiteral("UPDATE Clubs SET C_Pts = 1"));
    struct Cas {
        const char* nom;
        std::function<Recharge()> supprime;
    };
    // One case per deletion level, each confirmed, each expected to end in a critical engine
    // message.
    const QList<Cas> cas{
        {"judoka", [&] { return g.Supprime_Judoka(t, 1, 1); }},
        {"pool", [&] { return g.Supprime_Poule(1); }},
        {"table", [&] { return g.Supprime_Tableau(t); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Clearing first makes lastMessage() this case's error.
        ts.dialogs.clear();
        ts.dialogs << Answer::yes();
        ts.dialogs.expectCritical();
        EXPECT_EQ(c.supprime(), Recharge::Rien);
        EXPECT_TRUE(ts.dialogs.lastMessage().startsWith(QStringLiteral("Erreur n°"))) << ts.dialogs.lastMessage().toStdString();
        // After each failed case the file still holds 4 member rows, 2 pools and 1 table.
        EXPECT_EQ(compte("Judoka_ds_Stab"), 4);
        EXPECT_EQ(compte("SousTableaux"), 2);
        EXPECT_EQ(compte("Tableaux"), 1);
    }
    // Undoing the held update releases the lock before the fixture tears down.
    autre->rollback();
}

// A pool the purge cannot remove: the deletion stops instead of looping and
// puts everything back.
TEST_F(TableManagement, PassThatRemovesNothingStopsTheTableDeletion)
{
    // purge is virtual, so this subclass makes it do nothing. The local g shadows the fixture's g
    // and is the one the test uses.
    struct SansPurge : GestionTableaux {
        using GestionTableaux::GestionTableaux;
        void purge() override { }
    } g{c6, c8, &vue};
    const int t = tableau({2, 1});
    ts.dialogs << Answer::yes();
    // With no purge between passes, the pass removes no pool. The deletion then reports the first
    // pool and table left, returns Rien and restores every row.
    EXPECT_EQ(g.Supprime_Tableau(t), Recharge::Rien);
    EXPECT_EQ(ts.dialogs.lastMessage(), "La poule n°1 n'a pas pu être supprimée : le tableau n°1 n'a pas été supprimé.");
    EXPECT_EQ(compte("Judoka_ds_Stab"), 3);
    // Both pools and all three member rows are back.
    EXPECT_EQ(poules(t), (QList<int>{1, 2}));
}

TEST_F(TableManagement, PurgeAndAutomaticView)
{
    const int t = tableau({2});
    // An empty pool in t, and below a table with no pool, are what Purger must remove.
    c6.Enregistre_STableau(t, 6);
    c6.Enregistre_Tableau(1, false, 1);
    g.Purger();
    // Purger removes the empty pool and then the table without pools, leaving one of each.
    EXPECT_EQ(compte("SousTableaux"), 1);
    EXPECT_EQ(compte("Tableaux"), 1);

    // The setting is static and read as true at first. The test writes it back to true so later
    // tests find it as it was.
    EXPECT_TRUE(GestionTableaux::Visualisation_Auto());
    GestionTableaux::Visualisation_Auto_Sauv(false);
    EXPECT_FALSE(GestionTableaux::Visualisation_Auto());
    GestionTableaux::Visualisation_Auto_Sauv(true);
    EXPECT_TRUE(GestionTableaux::Visualisation_Auto());
}

} // namespace
} // namespace vako::test
