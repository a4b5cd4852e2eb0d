#pragma once
// OuvertureFichiers: opens the competition files handed to the program from
// outside (its command line, a later start of the program) in the
// competition window, once the club window stands, as "&Ouvrir/Créer" does
// once its file is chosen.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

namespace vako {
struct Services;
}

namespace vako::gui {

class OuvertureFichiers : public QObject {
    Q_OBJECT
public:
    // Whether the program is in the middle of something (a dialog, an
    // operation letting events through): the file waits for its end.
    using Occupe = std::function<bool()>;

    // `demarrage`: the start-up window; a file waits until its "OK" has
    // opened the club window. Without `occupe`, the program is busy while
    // a modal window is open or an event is handled inside another one.
    OuvertureFichiers(Services& services, QWidget* demarrage, Occupe occupe = {}, QObject* parent = nullptr);

public slots:
    // Opens `fichier` (empty: only brings the program forward). The work is
    // done from the event loop, never inside the caller.
    void recoit(const QString& fichier);

private:
    void traite();

    Services& m_services;
    QPointer<QWidget> m_demarrage;
    Occupe m_occupe;
    QTimer* m_essai; // the next try, from the event loop
    QString m_enAttente;
    bool m_attend = false;
};

} // namespace vako::gui
