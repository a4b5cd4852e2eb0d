// A crash at any file operation of a backup (to a new file, over an older
// backup) and of a restore: the file writes stop after the K-th writing
// operation, for every K, and the program then ends without another write.
// Afterwards the club database opens with its password and holds the state
// before or after, whole; the backup is the previous one, absent, or a
// complete one.
#include "club/backup/RestVako.h"
#include "club/backup/SauveVako.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "SauvegardeFixture.h"
#include "support/CrashVfs.h"

#include <functional>

using namespace vako;
using namespace vako::test;

namespace {

// The three operations swept; each sweep is split over a few tests (every
// K of one residue modulo kParts) so that each stays short.
enum class Coupe { SauvegardeNouvelle, SauvegardeRemplacee, Restauration };
constexpr int kParts = 16;

struct Cas {
    Coupe operation;
    int part;
};

class Coupures : public SauvegardeFixture, public ::testing::WithParamInterface<Cas> {
protected:
    void SetUp() override
    {
        SauvegardeFixture::SetUp();
        // A small club: every table still has rows, and each sweep has
        // fewer file operations to cut.
        auto db = openClubDatabase();
        db->execute("DELETE FROM Presences WHERE Pres_ID > 20");
        db->execute("DELETE FROM Judokas WHERE Number > 8");
        db->close();
        dao::Workspace::defaultWorkspace().close();
        InfoCLUB::Retenir(kClubPassword);
    }

    // A backup of the club as it stands now.
    QByteArray sauvegardeDuClub()
    {
        TestServices s;
        s.dialogs << Answer::passwordRegistered(kMotDePasseSauv);
        InfoCLUB::Retenir(kClubPassword);
        EXPECT_TRUE(Sauve_Vako(s, sauvegarde, club, SauvegardeClub));
        dao::Workspace::defaultWorkspace().close();
        return contenu(sauvegarde);
    }

    // The files as each run finds them: `sauv` null for no backup.
    void remetDepart(const QByteArray& clubOctets, const QByteArray& sauv)
    {
        dao::Workspace::defaultWorkspace().close();
        for (const QString& d : {QFileInfo(club).path(), dossier})
            for (const QString& f : fichiers(d))
                QFile::remove(d + "/" + f);
        ecrit(club, clubOctets);
        if (!sauv.isNull())
            ecrit(sauvegarde, sauv);
        InfoCLUB::Retenir(kClubPassword);
    }

    // Runs the operation with its answers; true when it said it succeeded.
    bool lance(Coupe operation)
    {
        TestServices s;
        s.dialogs.allowCriticals(); // an interrupted operation reports its engine error
        bool ok = false;
        switch (operation) {
        case Coupe::SauvegardeNouvelle:
            s.dialogs << Answer::passwordRegistered(kMotDePasseSauv);
            ok = Sauve_Vako(s, sauvegarde, club, SauvegardeClub);
            break;
        case Coupe::SauvegardeRemplacee:
            s.dialogs << Answer::login(kMotDePasseSauv);
            ok = Sauve_Vako(s, sauvegarde, club, SauvegardeClub);
            break;
        case Coupe::Restauration:
            s.dialogs << Answer::yes() << Answer::yes() << Answer::login(kMotDePasseSauv)
                      << Answer::login(kClubPassword);
            ok = Rest_Vako(s, club, sauvegarde);
            break;
        }
        // The program ends: its files are closed while nothing more reaches
        // the disk.
        dao::Workspace::defaultWorkspace().close();
        return ok;
    }

    // The rows of a file opened with its password; empty when it does not
    // open whole.
    QStringList contenuDe(const QString& path, const QString& motDePasse)
    {
        try {
            auto db = dao::Workspace::defaultWorkspace().openDatabase(path, false, true, ";pwd=" + motDePasse);
            if (!db->checkIntegrity())
                return {};
            QStringList out = lignes(*db);
            out.prepend("Stype=" + db->property("Stype").toString());
            db->close();
            dao::Workspace::closeFile(path);
            return out;
        } catch (const dao::DaoError& e) {
            ADD_FAILURE() << path.toStdString() << ": " << e.number() << " " << e.description().toStdString();
            return {};
        }
    }
};

} // namespace

TEST_P(Coupures, EveryCrashPointLeavesUsableFiles)
{
    const Cas cas = GetParam();
    // The club of the restore differs from its backup.
    QByteArray sauvDepart;
    if (cas.operation != Coupe::SauvegardeNouvelle)
        sauvDepart = sauvegardeDuClub();
    if (cas.operation == Coupe::Restauration) {
        auto db = openClubDatabase();
        db->execute("DELETE FROM Presences");
        db->execute("UPDATE Judokas SET nom_judoka = 'CHANGÉ'");
        db->close();
    }
    dao::Workspace::defaultWorkspace().close();
    const QByteArray clubDepart = contenu(club);
    const QStringList clubAvant = contenuDe(club, kClubPassword);
    ASSERT_FALSE(clubAvant.isEmpty());

    CrashVfs vfs;
    // Uninterrupted: the state after, and how many writing operations.
    remetDepart(clubDepart, sauvDepart);
    vfs.arm(-1);
    ASSERT_TRUE(lance(cas.operation));
    const long total = vfs.operations();
    ASSERT_GT(total, 3);
    const QStringList clubApres = contenuDe(club, kClubPassword);
    const QStringList sauvApres = contenuDe(sauvegarde, kMotDePasseSauv);
    ASSERT_FALSE(sauvApres.isEmpty());
    ::testing::Test::RecordProperty("writing_operations", int(total));

    for (long k = cas.part; k < total; k += kParts) {
        SCOPED_TRACE(QStringLiteral("crash after %1 of %2 file operations").arg(k).arg(total).toStdString());
        remetDepart(clubDepart, sauvDepart);
        vfs.arm(k);
        lance(cas.operation);
        ASSERT_TRUE(vfs.crashed());
        vfs.disarm();

        // The club database: its password opens it, whole, before or after.
        const QStringList clubMaintenant = contenuDe(club, kClubPassword);
        if (cas.operation == Coupe::Restauration) {
            EXPECT_TRUE(clubMaintenant == clubAvant || clubMaintenant == clubApres);
        } else {
            EXPECT_EQ(contenu(club), clubDepart); // a backup never writes it
        }

        // The backup: the previous one, absent, or complete and checked.
        const QByteArray sauvOctets = contenu(sauvegarde);
        if (cas.operation == Coupe::Restauration) {
            EXPECT_EQ(sauvOctets, sauvDepart); // a restore never writes it
        } else if (sauvOctets != sauvDepart && !(sauvDepart.isNull() && sauvOctets == "<absent>")) {
            EXPECT_EQ(contenuDe(sauvegarde, kMotDePasseSauv), sauvApres);
        }

        // Nothing but the club database and the backup is left for the
        // user to pick, and nothing half-written under their names.
        EXPECT_EQ(fichiers(QFileInfo(club).path()), QStringList{"club.vak"});
        for (const QString& f : fichiers(dossier))
            EXPECT_EQ(f, "club.sjd");
    }
}

std::vector<Cas> tousLesCas()
{
    std::vector<Cas> tous;
    for (Coupe c : {Coupe::SauvegardeNouvelle, Coupe::SauvegardeRemplacee, Coupe::Restauration})
        for (int p = 0; p < kParts; ++p)
            tous.push_back({c, p});
    return tous;
}

std::string nomDuCas(const ::testing::TestParamInfo<Cas>& i)
{
    static const char* const noms[] = {"NewBackup", "BackupOverOld", "Restore"};
    return std::string(noms[int(i.param.operation)]) + "_" + std::to_string(i.param.part);
}

INSTANTIATE_TEST_SUITE_P(Sweep, Coupures, ::testing::ValuesIn(tousLesCas()), nomDuCas);

// A temporary file left beside the backup by a crash (a real kill does not
// clean up) is never taken for a backup: the next backup replaces it by a
// complete one, and a restore reads the backup itself.
TEST_F(SauvegardeFixture, ALeftoverTemporaryFileIsNeverTakenForABackup)
{
    ts.dialogs << Answer::passwordRegistered(kMotDePasseSauv);
    InfoCLUB::Retenir(kClubPassword);
    ASSERT_TRUE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    const QByteArray bonne = contenu(sauvegarde);
    const QString reste = dossier + "/.club.sjd.vako-new";
    ecrit(reste, bonne.left(bonne.size() / 2));
    ecrit(reste + "-journal", QByteArray(512, 'j'));
    ts.dialogs.clear();

    ts.dialogs << Answer::yes() << Answer::yes() << Answer::login(kMotDePasseSauv) << Answer::login(kClubPassword);
    ts.dialogs.expectCritical(2);
    ASSERT_TRUE(Rest_Vako(ts, club, sauvegarde));
    EXPECT_EQ(contenu(sauvegarde), bonne);

    ts.dialogs.clear();
    ts.dialogs << Answer::login(kMotDePasseSauv);
    InfoCLUB::Retenir(kClubPassword);
    ASSERT_TRUE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
    EXPECT_EQ(fichiers(dossier), QStringList{"club.sjd"});
    auto copie = dao::Workspace::defaultWorkspace().openDatabase(sauvegarde, false, true, ";pwd=" + kMotDePasseSauv);
    EXPECT_TRUE(copie->checkIntegrity());
    EXPECT_EQ(copie->property("Stype").toInt(), SauvegardeClub);
}
