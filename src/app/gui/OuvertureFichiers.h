#pragma once
// OuvertureFichiers: opens the competition files handed to the program from
// outside (its command line, a later start of the program) in the
// competition window, once the club window stands, as "&Ouvrir/Créer" does
// once its file is chosen.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace vako {
struct Services;
}

namespace vako::gui {

class OuvertureFichiers : public QObject {
    Q_OBJECT
public:
    // `demarrage`: the start-up window; a file waits until its "OK" has
    // opened the club window.
    OuvertureFichiers(Services& services, QWidget* demarrage, QObject* parent = nullptr);

public slots:
    // Opens `fichier` (empty: only brings the program forward). The work is
    // done from the event loop, never inside the caller.
    void recoit(const QString& fichier);

private:
    void traite();

    Services& m_services;
    QPointer<QWidget> m_demarrage;
    QString m_enAttente;
    bool m_attend = false;
};

} // namespace vako::gui
