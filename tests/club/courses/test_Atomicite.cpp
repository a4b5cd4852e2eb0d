// A failure in the middle of a deletion or of "Ajouter tous" leaves the
// club database as it was: the engine refuses the update of one member
// (a trigger of the test), after others were already written.
#include "CoursesFixture.h"

#include "platform/db/Sqlite.h"

using namespace vako;
using namespace vako::test;

namespace {

// The club database as the course logic opens it, on a connection that
// refuses to change the course of member `number` (a trigger of this
// connection only, the file is not changed).
OuvreBaseClub refuseLaMiseAJour(int number)
{
    return [number] {
        auto db = openClubDatabase();
        const QByteArray sql =
            QStringLiteral("CREATE TEMP TRIGGER refus BEFORE UPDATE OF ncours ON main.Judokas WHEN NEW.Number = %1 "
                           "BEGIN SELECT RAISE(ABORT, 'refus'); END")
                .arg(number)
                .toUtf8();
        if (sqlite3_exec(db->handle(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sqlite3_errmsg(db->handle());
        return db;
    };
}

} // namespace

TEST_F(CoursesTest, AFailedAjouterTousEnrolsNobodyAndStoresNoCourse)
{
    for (int i = 0; i < 4; ++i)
        membre(QStringLiteral("M%1").arg(i), 2014);
    const int dernier = membre("ZZ", 2014);
    GestionCours g(ts, club, refuseLaMiseAJour(dernier), [this] { return FichierCategories(ts.dialogs).ouvre(); });
    g.nouveau();
    ts.dialogs.expectCritical();
    EXPECT_FALSE(g.ajouteTous(saisie()));
    EXPECT_TRUE(g.arret);
    EXPECT_EQ(g.numero, GestionCours::NouveauCours);
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Une erreur s'est produite. Essayez de nouveau"));
    EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 0);
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas WHERE ncours <> -1"), 0);
}

TEST_F(CoursesTest, AFailedDeletionKeepsTheCourseAndItsMembers)
{
    auto premier = gestion();
    premier.nouveau();
    ASSERT_TRUE(premier.enregistre(saisie()));
    membre("A", 2014, 1);
    const int b = membre("B", 2014, 1);
    GestionCours g(ts, club, refuseLaMiseAJour(b), [this] { return FichierCategories(ts.dialogs).ouvre(); });
    const auto liste = g.listeCours();
    ts.dialogs << Answer::ok();
    ts.dialogs.expectCritical();
    EXPECT_FALSE(g.supprime(&liste[0]));
    EXPECT_EQ(compte("SELECT Count(*) FROM Cours"), 1);
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas WHERE ncours = 1"), 2);
}
