#pragma once
// The name rule of the program's file dialog. The file system is
// case-sensitive: when a file of the chosen folder matches the chosen name
// (with its one extension) without regard to case, that file is taken
// under its own name; a name that matches no file (a file to create) keeps
// the case typed. The extension is written once, in small letters; the
// folders always keep their case.
//   "/Data/Tournoi.CMP", no such file    -> "/Data/Tournoi.cmp"
//   "/Data/tournoi", "/Data/Tournoi.CMP" exists -> "/Data/Tournoi.CMP"

#include <QString>

namespace vako {

struct NomFichier {
    QString chemin;      // the path with its one extension
    bool vide = true;    // no name was given
};

NomFichier nomFichierAvecExtension(const QString& chosen, const QString& ext);

} // namespace vako
