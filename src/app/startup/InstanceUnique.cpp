#include "app/startup/InstanceUnique.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace vako {

namespace {

// Opens every message, so that a stray connection is never taken for a file.
constexpr quint32 Signature = 0x56414B4F; // "VAKO"
constexpr quint8 Recu = 1;
// A file name never comes near this; anything longer is not ours.
constexpr qint64 TailleMaximale = 64 * 1024;

} // namespace

QString InstanceUnique::nomPourRacine(const QString& racine)
{
    const QString dossier = QDir::cleanPath(QFileInfo(racine).absoluteFilePath());
    const QByteArray empreinte
        = QCryptographicHash::hash(dossier.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString nom = QStringLiteral("vako-%1-%2").arg(::getuid()).arg(QString::fromLatin1(empreinte));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return QDir(runtime).filePath(nom);
    return nom;
}

InstanceUnique::InstanceUnique(QString nom, QObject* parent)
    : QObject(parent)
    , m_nom(std::move(nom))
{
}

InstanceUnique::~InstanceUnique() = default;

InstanceUnique::Ecoute InstanceUnique::ecoute()
{
    if (m_serveur && m_serveur->isListening())
        return Ecoute::Premiere;
    // No socket options: with them Qt renames its socket over an existing
    // one instead of refusing; the user's runtime folder keeps others out.
    auto* serveur = new QLocalServer(this);
    if (!serveur->listen(m_nom)) {
        if (serveur->serverError() != QAbstractSocket::AddressInUseError) {
            qWarning("vako: pas de socket local %s (%s)", qPrintable(m_nom), qPrintable(serveur->errorString()));
            delete serveur;
            return Ecoute::Impossible;
        }
        // Someone answers: a program is running. Nobody: the socket was left
        // by a program that ended abruptly, and is replaced.
        QLocalSocket essai;
        essai.connectToServer(m_nom);
        if (essai.waitForConnected(1000)) {
            essai.abort();
            delete serveur;
            return Ecoute::DejaOuverte;
        }
        QLocalServer::removeServer(m_nom);
        if (!serveur->listen(m_nom)) {
            qWarning("vako: pas de socket local %s (%s)", qPrintable(m_nom), qPrintable(serveur->errorString()));
            delete serveur;
            return Ecoute::Impossible;
        }
    }
    m_serveur = serveur;
    connect(m_serveur, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_serveur->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { lit(socket); });
            if (socket->bytesAvailable() > 0)
                lit(socket);
        }
    });
    return Ecoute::Premiere;
}

void InstanceUnique::lit(QLocalSocket* socket)
{
    // The head of the message (signature, then the byte length of the
    // name) tells a stranger or an oversized name before anything is read.
    const QByteArray tete = socket->peek(8);
    if (tete.size() >= 4) {
        QDataStream entete(tete);
        quint32 signature = 0;
        quint32 longueur = 0;
        entete >> signature >> longueur;
        if (signature != Signature || (tete.size() == 8 && longueur != 0xFFFFFFFF && longueur > TailleMaximale)) {
            socket->abort();
            return;
        }
    }
    QDataStream flux(socket);
    flux.setVersion(QDataStream::Qt_6_0);
    flux.startTransaction();
    quint32 signature = 0;
    QString fichier;
    flux >> signature >> fichier;
    if (!flux.commitTransaction())
        return; // the rest of the message is still on its way
    socket->write(reinterpret_cast<const char*>(&Recu), 1);
    socket->flush();
    emit fichierRecu(fichier);
}

bool InstanceUnique::transmet(const QString& fichier, int delaiMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_nom);
    if (!socket.waitForConnected(delaiMs))
        return false;
    {
        QDataStream flux(&socket);
        flux.setVersion(QDataStream::Qt_6_0);
        flux << Signature << fichier;
    }
    if (!socket.waitForBytesWritten(delaiMs) && socket.bytesToWrite() > 0)
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(delaiMs))
            return false;
    }
    char recu = 0;
    return socket.read(&recu, 1) == 1 && quint8(recu) == Recu;
}

} // namespace vako
