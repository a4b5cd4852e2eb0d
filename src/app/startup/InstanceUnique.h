#pragma once
// InstanceUnique: one running program per user and program root. The first
// start listens on a local socket; a later start hands its competition file
// to it and ends, so that two programs never write the same club database.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace vako {

class InstanceUnique : public QObject {
    Q_OBJECT
public:
    // Socket name of the program root `racine` for the current user: in the
    // user's runtime folder when there is one, else a name of Qt's
    // temporary folder carrying the user's number.
    static QString nomPourRacine(const QString& racine);

    explicit InstanceUnique(QString nom, QObject* parent = nullptr);
    ~InstanceUnique() override;

    enum class Ecoute {
        Premiere,    // this program receives the files of later starts
        DejaOuverte, // another program listens: hand the file to it (transmet)
        Impossible,  // no socket can be set up: the program runs alone
    };
    // Becomes the receiving program unless another one answers; a socket
    // left by a program that ended abruptly is replaced.
    Ecoute ecoute();

    // Hands `fichier` (empty: only come forward) to the running program and
    // waits for its receipt; false when it does not answer within `delaiMs`.
    bool transmet(const QString& fichier, int delaiMs = 5000) const;

    QString nom() const { return m_nom; }

signals:
    // A later start handed this file over (empty: it only asks the program
    // to come forward).
    void fichierRecu(const QString& fichier);

private:
    void lit(QLocalSocket* socket);

    QString m_nom;
    QLocalServer* m_serveur = nullptr;
};

} // namespace vako
