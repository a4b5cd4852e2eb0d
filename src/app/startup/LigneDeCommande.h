#pragma once
// LigneDeCommande: what the program is asked to do by its command line,
// read before any window exists so that "--help" and "--version" need no
// display. Qt's own options (-platform, -style, ...) are left to Qt.

#include <QString>
#include <QStringList>

namespace vako {

struct LigneDeCommande {
    enum class Action {
        Demarrer, // start the program (with `fichier` when one was given)
        Aide,     // print texteAide() and end
        Version,  // print texteVersion() and end
        Erreur,   // print `erreur` and end with a failure
    };
    Action action = Action::Demarrer;
    QString fichier; // absolute path of the competition file given, empty when none
    QString erreur;  // French message of a refused command line
};

// Reads the arguments (without the program's name); a relative file name is
// taken from `dossierCourant`, a file:// address as its local file.
LigneDeCommande lisLigneDeCommande(const QStringList& arguments, const QString& dossierCourant);

// The French help of "vako --help".
QString texteAide();
// "VAKO 1.0.0", the program's version numbers.
QString texteVersion();
// Said after a refused command line.
QString texteEssayezAide();

// Why the file `chemin`, given from outside the file dialog, cannot be
// opened as a competition; empty when it can be tried.
QString refusFichierCompetition(const QString& chemin);

} // namespace vako
