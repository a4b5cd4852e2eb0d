#pragma once
// Checks of typed names in the reference-data and club windows: each name
// must be non-empty and free of ? , . ; ! #; the first one that is not gets
// its own message.

#include <QList>
#include <QString>
#include <utility>

namespace vako {
class Dialogs;
}

namespace vako::gui {

// (text, message) pairs, checked in order.
bool nomsValides(Dialogs& ui, const QList<std::pair<QString, QString>>& nomsEtMessages);

// The club fields shared by the club column and the new-club dialog: the
// three names, then the federation number ("INCONNUE" or digits).
bool champsClubValides(Dialogs& ui, const QString& nom, const QString& nomCourt, const QString& licence,
                       const QString& responsable);

// The département number rule; an invalid number is reported (no icon).
bool numeroDepartementAccepte(Dialogs& ui, const QString& numero);

// Text of a club's federation number box: empty stands for "INCONNUE".
QString licenceClub(const QString& saisie);

} // namespace vako::gui
