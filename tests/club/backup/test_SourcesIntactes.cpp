// A backup and a restore only read their source: the club database keeps
// its bytes and its range checks through a backup, the backup file keeps
// its bytes and its modification time through a restore, opened read-only
// by the engine. A backup that cannot be read as it stands (a journal
// beside it, damaged) is refused with what is wrong with it.
#include "club/backup/RestVako.h"
#include "club/backup/SauveVako.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "EspionFichiers.h"
#include "SauvegardeFixture.h"
#include "platform/db/DaoError.h"
#include "platform/db/Sqlite.h"

#include <QCryptographicHash>
#include <QFileInfo>

using namespace vako;
using namespace vako::test;

namespace {

QByteArray empreinte(const QString& path)
{
    return QCryptographicHash::hash(contenu(path), QCryptographicHash::Sha256).toHex();
}

// The check triggers of a file, opened on its own.
int declencheurs(const QString& path, const QString& motDePasse)
{
    auto db = dao::Workspace::defaultWorkspace().openDatabase(path, false, true, ";pwd=" + motDePasse);
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db->handle(), "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'", -1, &st,
                           nullptr)
            == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    db->close();
    dao::Workspace::closeFile(path);
    return n;
}

// What a file is as the file system sees it.
struct Etat {
    QByteArray octets;
    QDateTime modifie;
    int controles = 0;
    bool operator==(const Etat&) const = default;
};

Etat etatDe(const QString& path, const QString& motDePasse)
{
    const Etat e{empreinte(path), QFileInfo(path).lastModified(), 0};
    Etat avec = e;
    avec.controles = declencheurs(path, motDePasse);
    return avec;
}

class SourcesIntactes : public SauvegardeFixture {
protected:
    void sauve()
    {
        ts.dialogs << Answer::passwordRegistered(kMotDePasseSauv);
        InfoCLUB::Retenir(kClubPassword);
        ASSERT_TRUE(Sauve_Vako(ts, sauvegarde, club, SauvegardeClub));
        ts.dialogs.clear();
    }
    // A restore that goes to its end, the backup's password typed.
    bool restaure()
    {
        ts.dialogs << Answer::yes() << Answer::yes() << Answer::login(kMotDePasseSauv)
                   << Answer::login(kClubPassword);
        ts.dialogs.expectCritical(2);
        return Rest_Vako(ts, club, sauvegarde);
    }
};

} // namespace

TEST_F(SourcesIntactes, ABackupLeavesTheClubDatabaseAndItsChecksAsTheyWere)
{
    const Etat avant = etatDe(club, kClubPassword);
    ASSERT_GT(avant.controles, 0);
    sauve();
    EXPECT_EQ(etatDe(club, kClubPassword), avant);
    EXPECT_EQ(declencheurs(sauvegarde, kMotDePasseSauv), avant.controles);
    // The checks still refuse a surname longer than its field.
    auto db = openClubDatabase();
    try {
        db->execute("UPDATE Judokas SET nom_judoka = ?", {QString(300, QLatin1Char('A'))});
        ADD_FAILURE() << "a 300-character surname was accepted";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), dao::ErrFieldTooSmall);
    }
}

TEST_F(SourcesIntactes, ARestoreLeavesTheBackupAsItWasAndOpensItReadOnly)
{
    sauve();
    // Older by a minute: a write of any kind would move it.
    QFile f(sauvegarde);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    f.close();
    const Etat avant = etatDe(sauvegarde, kMotDePasseSauv);
    {
        EspionFichiers espion;
        ASSERT_TRUE(restaure());
        const QList<int> ouvertures = espion.ouvertures(sauvegarde);
        ASSERT_FALSE(ouvertures.isEmpty());
        for (int flags : ouvertures) {
            EXPECT_TRUE(flags & SQLITE_OPEN_READONLY) << flags;
            EXPECT_FALSE(flags & SQLITE_OPEN_READWRITE) << flags;
        }
        EXPECT_EQ(espion.ecritures(sauvegarde), 0);
        EXPECT_TRUE(espion.ouvertures(sauvegarde + "-journal").isEmpty());
    }
    EXPECT_EQ(etatDe(sauvegarde, kMotDePasseSauv), avant);
    EXPECT_EQ(fichiers(dossier), QStringList{"club.sjd"});
    // The restored club database has its checks.
    EXPECT_EQ(declencheurs(club, kClubPassword), avant.controles);
}

TEST_F(SourcesIntactes, AJournalBesideTheBackupIsNamedAndNothingIsWritten)
{
    sauve();
    const QByteArray clubAvant = contenu(club);
    const QByteArray avant = contenu(sauvegarde);
    for (const QString suffixe : {"-journal", "-wal"}) {
        const QString journal = sauvegarde + suffixe;
        ecrit(journal, QByteArray(4096, 'j'));
        ts.dialogs.clear();
        ts.dialogs << Answer::yes() << Answer::yes();
        ts.dialogs.expectCritical(3);
        EXPECT_FALSE(Rest_Vako(ts, club, sauvegarde));
        EXPECT_TRUE(ts.dialogs.lastMessage().contains(journal)) << ts.dialogs.lastMessage().toStdString();
        EXPECT_EQ(ts.dialogs.shown().last().title, "ERREUR !");
        EXPECT_EQ(contenu(sauvegarde), avant);
        EXPECT_EQ(contenu(journal), QByteArray(4096, 'j'));
        EXPECT_EQ(contenu(club), clubAvant);
        ts.dialogs.expectNothingLeft();
        QFile::remove(journal);
    }
}

// The password opened the backup: a damaged page or SQL the program did not
// write is said as what it is, with the engine's number and message.
TEST_F(SourcesIntactes, ADamagedOrHostileBackupIsNotAPasswordError)
{
    sauve();
    const QByteArray bonne = contenu(sauvegarde);
    QByteArray endommagee = bonne;
    ASSERT_GT(endommagee.size(), 4 * 4096);
    // The last page: page 1 still opens with the password.
    for (qsizetype i = endommagee.size() - 4096 + 100; i < endommagee.size() - 100; ++i)
        endommagee[i] = char(endommagee[i] ^ 0x5a);
    {
        auto db = dao::Workspace::defaultWorkspace().openDatabase(sauvegarde, false, false, ";pwd=" + kMotDePasseSauv);
        ASSERT_EQ(sqlite3_exec(db->handle(),
                               "CREATE TRIGGER espion AFTER INSERT ON Judokas BEGIN SELECT 1; END", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        db->close();
        dao::Workspace::closeFile(sauvegarde);
    }
    const QByteArray hostile = contenu(sauvegarde);
    const QByteArray clubAvant = contenu(club);
    for (const QByteArray& octets : {endommagee, hostile}) {
        const char* cas = octets == hostile ? "hostile" : "damaged";
        ecrit(sauvegarde, octets);
        ts.dialogs.clear();
        InfoCLUB::Retenir(kClubPassword);
        ts.dialogs << Answer::yes() << Answer::yes() << Answer::login(kMotDePasseSauv);
        ts.dialogs.expectCritical(3);
        EXPECT_FALSE(Rest_Vako(ts, club, sauvegarde)) << cas;
        const QString message = ts.dialogs.lastMessage();
        EXPECT_FALSE(message.startsWith("Erreur de mot de passe")) << cas << ": " << message.toStdString();
        EXPECT_TRUE(message.startsWith("Erreur\n")) << cas << ": " << message.toStdString();
        EXPECT_TRUE(message.contains("Erreur numéro ")) << cas << ": " << message.toStdString();
        EXPECT_EQ(ts.dialogs.shown().last().title, "ERREUR !") << cas;
        EXPECT_EQ(contenu(sauvegarde), octets) << cas;
        EXPECT_EQ(contenu(club), clubAvant) << cas;
        ts.dialogs.expectNothingLeft();
    }
}
