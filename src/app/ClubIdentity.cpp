/*
 * Holds the club identity shared for the run. read() and write() move the three texts between this
 * object and the settings file found through ProgramFolders, and loadClubLogo() picks logo.bmp or
 * the caller's image.
 */
#include "app/ClubIdentity.h"

#include "app/ProgramFolders.h"
#include "settings/INIFile.h"

#include <QFileInfo>

namespace vako {

const QString ClubIdentity::KeyNom = QStringLiteral("CLUB_NOM_CLUB");
const QString ClubIdentity::KeyVille = QStringLiteral("CLUB_VILLE_CLUB");
const QString ClubIdentity::KeyLicence = QStringLiteral("CLUB_LICENCE_FFJDA");

ClubIdentity& ClubIdentity::current()
{
    // A function-local static, built on the first call; every caller then gets the same object.
    static ClubIdentity identity;
    return identity;
}

void ClubIdentity::read()
{
    const QString file = ProgramFolders::settingsFile();
    Nom_Club = Lire_INI(KeyNom, file);
    Ville_Club = Lire_INI(KeyVille, file);
    Licence_FFJDA = Lire_INI(KeyLicence, file);
}

bool ClubIdentity::write(const QString& nom, const QString& ville, const QString& licence) const
{
    const QString file = ProgramFolders::settingsFile();
    // Each key is tried even when an earlier one failed.
    bool ok = Ecrire_INI(KeyNom, nom, file);
    // The write sits left of && so that short-circuiting never skips it once ok is false.
    ok = Ecrire_INI(KeyVille, ville, file) && ok;
    ok = Ecrire_INI(KeyLicence, licence, file) && ok;
    return ok;
}

bool ClubIdentity::loadClubLogo(const QImage& builtIn)
{
    const QString file = ProgramFolders::logoFile();
    QImage logo;
    if (QFileInfo(file).isFile())
        logo.load(file);
    // A missing path, a directory or an unreadable file all leave logo null, so builtIn is used
    // and the flag is false.
    Logo_Club_Fichier = !logo.isNull();
    Logo_Club = Logo_Club_Fichier ? logo : builtIn;
    return Logo_Club_Fichier;
}

} // namespace vako
