#pragma once
// Class5: the personalised backup. Its settings live in the personalisation
// file perso.vak beside the club database: one table per club table, a
// boolean per club field (kept or not), one row, and properties naming the
// owner club, the user and the settings number. The backup itself is the
// club backup with type 4, completed by Modif_DB_Sauv.

#include "platform/db/Database.h"
#include "platform/dialogs/Services.h"

#include <QString>
#include <memory>

namespace vako {

// Settings key of the password of the personalisation file and of its
// floppy copy; the same in every installation, since the copy is read by
// other clubs. Read from the settings file, never shown nor logged.
inline constexpr const char* MotDePassePersoKey = "MotDePassePerso";

// <root>/program/club/perso.vak
QString Fichier_Perso();

// The password of the personalisation file (settings key above, one
// lower-case letter by default).
QString Mot_De_Passe_Perso();

// What Ouvre_Perso gives back.
struct EtatPerso {
    bool succes = false;
    QString User;
    double NSAV = 0;       // N°SAV, the settings number
    bool Parametre = false; // Parametré: the settings were saved once
    std::unique_ptr<dao::Database> base; // the open file when not closed
};

// Opens (or creates, asking the user name) the personalisation file, brings
// its tables in line with the club database and checks its type and owner.
// On a failure the error box is shown and the file closed. `fermer`: close
// the file after the check.
EtatPerso Ouvre_Perso(Services& services, bool fermer);

// Adds to `perso` the tables and boolean fields of the club database it
// lacks (false), with one row per table; a beep after each table. Throws
// the engine's error.
void Verif_Perso(Services& services, dao::Database& perso);

// Appends Sdate, Stype 3, Sorigine, User (asked now), N°SAV 0, Parametré false.
void Cree_Proprietes_Perso(Services& services, dao::Database& perso);

// Empties in the backup `sauvegarde` every field the settings do not keep
// (the rows' keys always stay), then copies User, N°SAV and Parametré of
// the personalisation file into it (created when missing). Throws the
// engine's error (the backup is then not written).
void Modif_DB_Sauv(Services& services, dao::Database& sauvegarde);

// The floppy copy of the settings: <floppy>/Paramètres sauvegarde perso.vak
QString Fichier_Perso_Disquette();

// Writes the floppy copy (Stype 5, today, the club, User and N°SAV of the
// settings) in place of any earlier one, as one step. False when it could
// not be written (said).
bool Copie_Perso_Disquette(Services& services);

// Offers the floppy copy of the settings, then a backup of the club with
// type 4 under a name asked.
void Create_Sauv(Services& services);

// Menu "&Créer": refused until the settings were saved once.
void Creer_Sauvegarde_Perso(Services& services);

} // namespace vako
