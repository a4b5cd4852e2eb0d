#pragma once
// The name rule of the program's file dialog: the file name is lower-cased
// and gets exactly one extension `ext`; the folders keep their case (paths
// are case-sensitive here). "/Data/Tournoi.CMP" -> "/Data/tournoi.cmp".

#include <QString>

namespace vako {

struct NomFichier {
    QString chemin;      // the path with its one extension
    bool vide = true;    // no name was given
};

NomFichier nomFichierAvecExtension(const QString& chosen, const QString& ext);

} // namespace vako
