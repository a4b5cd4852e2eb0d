/*
 * Tests InstanceUnique, which keeps one running program per socket name. The first instance whose
 * ecoute() succeeds listens on a local socket; a later one finds it answered and passes a file
 * path with transmet(), and the first emits fichierRecu with that path. The tests also cover
 * taking over a socket file left by a program that ended, hanging up on a client that sends
 * anything else, and transmet() with nobody listening. They also check how nomPourRacine derives
 * the socket path from the program root. Each test uses a fresh name under the test root, so tests
 * cannot meet each other's listeners.
 */
#include "app/startup/InstanceUnique.h"
#include "support/FreshRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QUuid>

#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vako;

namespace {

// A socket name of this test alone.
QString nomDeTest()
{
    // "s-" plus eight hex characters of a new UUID, under the test root, so each call gives a path
    // no other test uses.
    return QDir(test::testRoot()).filePath(QStringLiteral("s-") + QUuid::createUuid().toString(QUuid::Id128).left(8));
}

// Hands `fichier` over from another thread, as a second program would,
// while this thread runs the receiving program's event loop.
bool transmetDepuisUnAutreProgramme(const InstanceUnique& seconde, const QString& fichier, QSignalSpy& recus)
{
    // transmet() waits up to 5000 ms for the receiver, which can only answer from the event loop
    // of this thread. The send therefore runs on another thread while this one turns the loop in
    // 20 ms waits until the send is done.
    auto envoi = std::async(std::launch::async, [&] { return seconde.transmet(fichier, 5000); });
    while (envoi.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        recus.wait(20);
    return envoi.get();
}

} // namespace

TEST(InstanceUnique, ASecondStartHandsItsFileToTheFirst)
{
    const QString nom = nomDeTest();
    InstanceUnique premiere(nom);
    // Premiere means this instance now listens. DejaOuverte means another instance already answers
    // on the name.
    ASSERT_EQ(premiere.ecoute(), InstanceUnique::Ecoute::Premiere);
    QSignalSpy recus(&premiere, &InstanceUnique::fichierRecu);

    InstanceUnique seconde(nom);
    EXPECT_EQ(seconde.ecoute(), InstanceUnique::Ecoute::DejaOuverte);

    const QString fichier = QStringLiteral("/srv/judo/Tournoi de Noël.cmp");
    EXPECT_TRUE(transmetDepuisUnAutreProgramme(seconde, fichier, recus));
    // the probe of ecoute() brought no file
    ASSERT_EQ(recus.count(), 1);
    EXPECT_EQ(recus.at(0).at(0).toString(), fichier);

    // a start without a file only asks the program to come forward
    EXPECT_TRUE(transmetDepuisUnAutreProgramme(seconde, QString(), recus));
    ASSERT_EQ(recus.count(), 2);
    EXPECT_EQ(recus.at(1).at(0).toString(), QString());
}

TEST(InstanceUnique, TheSocketOfAProgramThatEndedIsTakenOver)
{
    const QString nom = nomDeTest();
    {
        InstanceUnique partie(nom);
        ASSERT_EQ(partie.ecoute(), InstanceUnique::Ecoute::Premiere);
        ASSERT_TRUE(QFile::exists(nom));
    }
    // A program that ended abruptly leaves its socket behind, bound and
    // never answering.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray chemin = QFile::encodeName(nom);
    // sun_path has a fixed size. The name plus its terminating zero must fit, and the
    // zero-initialised address supplies that zero.
    ASSERT_LT(size_t(chemin.size()), sizeof(adresse.sun_path));
    std::memcpy(adresse.sun_path, chemin.constData(), size_t(chemin.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(nom));
    InstanceUnique suivante(nom);
    EXPECT_EQ(suivante.ecoute(), InstanceUnique::Ecoute::Premiere);

    // A further instance seeing DejaOuverte proves the taken-over socket really listens.
    InstanceUnique seconde(nom);
    EXPECT_EQ(seconde.ecoute(), InstanceUnique::Ecoute::DejaOuverte);
}

TEST(InstanceUnique, NoProgramToHandOverToIsSaid)
{
    InstanceUnique seule(nomDeTest());
    // With no listener on a fresh name, transmet() returns false within its 500 ms.
    EXPECT_FALSE(seule.transmet(QStringLiteral("/srv/a.cmp"), 500));
}

TEST(InstanceUnique, AStrangerOnTheSocketOpensNothing)
{
    const QString nom = nomDeTest();
    InstanceUnique premiere(nom);
    ASSERT_EQ(premiere.ecoute(), InstanceUnique::Ecoute::Premiere);
    QSignalSpy recus(&premiere, &InstanceUnique::fichierRecu);

    // The client sends an HTTP request instead of the expected message. It succeeds if the
    // listener hangs up, whether the socket is already unconnected or disconnects within 3 s.
    // fichierRecu must not fire.
    auto envoi = std::async(std::launch::async, [&] {
        QLocalSocket socket;
        socket.connectToServer(nom);
        if (!socket.waitForConnected(2000))
            return false;
        socket.write("GET / HTTP/1.0\r\n\r\n");
        socket.waitForBytesWritten(2000);
        // the program hangs up on it
        return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(3000);
    });
    while (envoi.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        recus.wait(20);
    EXPECT_TRUE(envoi.get());
    EXPECT_EQ(recus.count(), 0);
}

TEST(InstanceUnique, OneSocketPerUserAndProgramRoot)
{
    // nomPourRacine normalises the root, so "/./" and a trailing slash give the same name while
    // another folder gives another name. The file name starts with "vako-<uid>-", so each user
    // gets their own socket.
    const QString a = InstanceUnique::nomPourRacine(QStringLiteral("/home/club/vako"));
    EXPECT_EQ(a, InstanceUnique::nomPourRacine(QStringLiteral("/home/club/./vako/")));
    EXPECT_NE(a, InstanceUnique::nomPourRacine(QStringLiteral("/home/club/vako2")));
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("vako-%1-").arg(::getuid())));
    // a socket path must stay within the 107 bytes of the system
    EXPECT_LT(a.toLocal8Bit().size(), 108);
}
