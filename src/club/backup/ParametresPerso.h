#pragma once
// The settings of the personalised backup as the settings window shows
// them: per club table, the fields kept and not kept, and their saving
// (Sauv_Perso) into perso.vak.

#include "platform/dialogs/Services.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vako {

// The choices of one club table.
struct ChoixTable {
    QString table;
    bool separable = false; // fields chosen one by one, else all or none
    QStringList dispo;      // fields not kept
    QStringList enreg;      // fields kept ("Number" always)
    bool tout = false;      // all fields, for a table that is not separable
};

// What the settings window shows.
struct ParametresPerso {
    QString User;
    double NSAV = 0;
    QList<ChoixTable> tables; // club tables in the engine's order
};

// The field every table keeps.
inline const QString ChampToujoursGarde = QStringLiteral("Number");

// The caption of the settings window.
QString Titre_Perso(const QString& user, double nSav);

// ParaM: opens and checks perso.vak; the settings, or nothing after the
// warning "Vous ne pouvez pas configurer…".
std::optional<ParametresPerso> ParaM(Services& services);

// Reads the choices of every club table from perso.vak (checked first).
// Nothing when the file or the club database could not be read (said).
std::optional<ParametresPerso> Charge_Perso(Services& services);

// Moves `champ` between the lists of `choix`: from Dispo to the end of
// Enreg, or from Enreg to the end of Dispo ("Number" stays).
void Deplace_Champ(ChoixTable& choix, const QString& champ);

// Sauv_Perso: writes the choices, the user name, the settings number + 1
// and Parametré, in one transaction. False when it failed (said).
bool Sauv_Perso(Services& services, const QList<ChoixTable>& tables, const QString& user);

} // namespace vako
