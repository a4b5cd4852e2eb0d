#pragma once
// The club identity held for the whole run: club name, city and FFJDA number
// from the settings file, the club logo and the program logo.

#include <QImage>
#include <QString>

namespace vako {

class ClubIdentity {
public:
    // Settings keys of the three texts.
    static const QString KeyNom;      // "CLUB_NOM_CLUB"
    static const QString KeyVille;    // "CLUB_VILLE_CLUB"
    static const QString KeyLicence;  // "CLUB_LICENCE_FFJDA"

    QString Nom_Club;
    QString Ville_Club;
    QString Licence_FFJDA;

    QImage Logo_Club;        // logo.bmp, or the start-up window's own picture
    QImage Logo_Programme;   // the program logo of the start-up window
    bool Logo_Club_Fichier = false; // true when Logo_Club came from logo.bmp

    // The identity of the running program.
    static ClubIdentity& current();

    // Reads the three texts from the settings file (empty when missing).
    void read();
    // Writes the three texts to the settings file; false when one of them
    // could not be written.
    bool write(const QString& nom, const QString& ville, const QString& licence) const;

    // Takes logo.bmp as the club logo when it exists and can be read, else
    // `builtIn`. True when the file was used.
    bool loadClubLogo(const QImage& builtIn);

    void clear() { *this = ClubIdentity(); }
};

} // namespace vako
