/*
 * Reads and writes the pool parameters as keys of one settings file through Lire_INI and
 * Ecrire_INI, and keeps no state between calls. Every read goes through lire, which trims the
 * stored text. Integer readers fall back to a default when the text is empty, not a number or
 * outside the 16-bit range, and some of them write that default back first. Booleans are stored as
 * "-1" or "0" and parsed by textToBool. The instance only holds the services it needs to open the
 * parameters window.
 */
#include "competition/pools/Class10.h"

#include "app/ProgramFolders.h"
#include "settings/BooleanText.h"
#include "settings/INIFile.h"

namespace vako {

// Each key is a backslash path under one of the groups that ResetRegistreCompetition removes.
const QString Class10::Cle_Nb_Max_Judokas_ds_Poule =
    QStringLiteral("Poules\\Parametres_Creation\\Nb_Max_Judokas_ds_Poule");
const QString Class10::Cle_Nb_Max_Poules_ds_Tab = QStringLiteral("Poules\\Parametres_Creation\\Nb_Max_Poules_ds_Tab");
const QString Class10::Cle_Type_Comp = QStringLiteral("Poules\\Parametres_Creation\\Type_Comp");
const QString Class10::Cle_Judokas_ds_ordre_rnd =
    QStringLiteral("Poules\\Parametres_Creation\\Judokas_ds_ordre_rnd_Sauv");
const QString Class10::Cle_Confirm_Nb_Param_Poules =
    QStringLiteral("Poules\\Parametres_Creation\\Confirm_Nb_Param_Poules");
const QString Class10::Cle_Poules_Ajust = QStringLiteral("Poules\\Parametres_Impression\\Poules_Ajust");
const QString Class10::Cle_Repech_Seulm_Prem = QStringLiteral("Poules\\Parametres_Impression\\Repech_Seulm_Prem");
// A prefix only: each points key is this followed by a suffix from kPoints.
const QString Class10::Prefixe_Pts_fct_class = QStringLiteral("Poules\\Pts_fct_class\\");

namespace {

constexpr int kDefautJudokasParPoule = 4;
constexpr int kDefautPoulesParTableau = 1;
// Amicale is 1, so a missing type reads as a friendly competition.
constexpr int kDefautType = Class10::Amicale;

// Suffixes of the point keys in the order of Output_Pts_Fct_Class, with
// their defaults.
struct PointKey {
    const char* suffix;
    qint16 defaut;
};
// Index 0 is presence and 1 to 6 are the ranks. Output_Pts_Fct_Class, Def_Pts_Fct_Class and
// Init_Reg_As_File all walk this order, so reordering it would swap the stored values.
constexpr PointKey kPoints[7] = {
    {"Presence", 1}, {"1er", 4}, {"2nd", 3}, {"3eme", 2}, {"4eme", 1}, {"5eme", 0}, {"6eme", 0},
};

QString settingsPath() { return ProgramFolders::settingsFile(); }

} // namespace

Class10::Class10(Services& services) : m_services(services) {}

// ---- Settings file access -----------------------------------------------------

QString Class10::lire(const QString& key)
{
    return Lire_INI(key, settingsPath()).trimmed();
}

void Class10::ecrire(const QString& key, const QString& value)
{
    // A setting that cannot be saved is lost without a message.
    Ecrire_INI(key, value, settingsPath());
}

int Class10::lireEntier(const QString& key, int defaut, bool ecrireDefaut)
{
    QString text = lire(key);
    // Empty here covers both a missing key and a value that is blank once trimmed.
    if (text.isEmpty()) {
        if (!ecrireDefaut)
            return defaut;
        ecrire(key, QString::number(defaut));
        // The key is read back after writing, so if the write fails the text stays empty, toInt
        // fails and the default is still returned.
        text = lire(key);
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    // The range check keeps the value within qint16, which Output_Pts_Fct_Class casts to. For
    // example, "40000" gives the default.
    return ok && value >= -32768 && value <= 32767 ? value : defaut;
}

QString Class10::texteBooleen(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool Class10::lireBooleen(const QString& key, bool defaut)
{
    // When textToBool yields no value, the default is returned and nothing is written back.
    return textToBool(lire(key)).value_or(defaut);
}

// ---- Creation parameters -------------------------------------------------------

int Class10::Nb_Max_Judokas_ds_Poule()
{
    return lireEntier(Cle_Nb_Max_Judokas_ds_Poule, kDefautJudokasParPoule, true);
}

void Class10::Nb_Max_Judokas_ds_Poule_sauv(float value)
{
    // Values below 2 store the default 4; any other value is rounded, so 5.5 stores 6.
    const int stored = value >= 2 ? qRound(value) : kDefautJudokasParPoule;
    ecrire(Cle_Nb_Max_Judokas_ds_Poule, QString::number(stored));
}

int Class10::Nb_Max_Poules_ds_Tab()
{
    return lireEntier(Cle_Nb_Max_Poules_ds_Tab, kDefautPoulesParTableau, true);
}

void Class10::Nb_Max_Poules_ds_Tab_sauv(float value)
{
    // Zero is accepted here and only negative values store 1; 2.4 stores 2.
    const int stored = value >= 0 ? qRound(value) : kDefautPoulesParTableau;
    ecrire(Cle_Nb_Max_Poules_ds_Tab, QString::number(stored));
}

// Unlike the two counts, a missing type is not written back.
int Class10::Typ_Compet() { return lireEntier(Cle_Type_Comp, kDefautType, false); }
void Class10::Typ_Compet_Sauv(int value) { ecrire(Cle_Type_Comp, QString::number(value)); }

bool Class10::Judokas_ds_ordre_Rnd() { return lireBooleen(Cle_Judokas_ds_ordre_rnd, true); }
void Class10::Judokas_ds_ordre_rnd_Sauv(bool value) { ecrire(Cle_Judokas_ds_ordre_rnd, texteBooleen(value)); }

bool Class10::Confirm_Nb_Param_Poules() { return lireBooleen(Cle_Confirm_Nb_Param_Poules, true); }
void Class10::Confirm_Nb_Param_Poules_Sauv(bool value) { ecrire(Cle_Confirm_Nb_Param_Poules, texteBooleen(value)); }

// ---- Printing parameters ---------------------------------------------------------

bool Class10::Poules_Ajust() { return lireBooleen(Cle_Poules_Ajust, false); }
void Class10::Poules_Ajust_Sauv(bool value) { ecrire(Cle_Poules_Ajust, texteBooleen(value)); }

bool Class10::Repech_Seulm_Prem() { return lireBooleen(Cle_Repech_Seulm_Prem, false); }
void Class10::Repech_Seulm_Prem_Sauv(bool value) { ecrire(Cle_Repech_Seulm_Prem, texteBooleen(value)); }

// ---- Points by rank ---------------------------------------------------------------

std::array<qint16, 7> Class10::Output_Pts_Fct_Class()
{
    std::array<qint16, 7> points{};
    for (int i = 0; i < 7; ++i)
        points[i] = qint16(lireEntier(Prefixe_Pts_fct_class + QLatin1String(kPoints[i].suffix), kPoints[i].defaut, true));
    return points;
}

void Class10::Def_Pts_Fct_Class(qint16 first, qint16 second, qint16 third, qint16 fourth, qint16 fifth,
                                qint16 sixth, qint16 presence)
{
    // The parameters arrive with the ranks first and presence last; this array reorders them into
    // the order of kPoints.
    const qint16 values[7] = {presence, first, second, third, fourth, fifth, sixth};
    for (int i = 0; i < 7; ++i)
        ecrire(Prefixe_Pts_fct_class + QLatin1String(kPoints[i].suffix), QString::number(values[i]));
}

// ---- Window, reset, first start ------------------------------------------------------

void Class10::Parametre_Creation()
{
    m_services.dialogs.poolParameters();
}

void Class10::ResetRegistreCompetition()
{
    const QString path = settingsPath();
    // Whole groups are removed, and the points keys go with their prefix, so every reader falls
    // back to its default.
    Supprimer_INI(QStringLiteral("Poules\\Parametres_Creation"), path);
    Supprimer_INI(QStringLiteral("Poules\\Parametres_Impression"), path);
    Supprimer_INI(Prefixe_Pts_fct_class, path);
}

void Class10::Init_Reg_As_File()
{
    // Writes the same defaults the readers use, so later reads find the keys already present.
    ecrire(Cle_Nb_Max_Poules_ds_Tab, QString::number(kDefautPoulesParTableau));
    ecrire(Cle_Nb_Max_Judokas_ds_Poule, QString::number(kDefautJudokasParPoule));
    ecrire(Cle_Confirm_Nb_Param_Poules, texteBooleen(true));
    ecrire(Cle_Judokas_ds_ordre_rnd, texteBooleen(true));
    ecrire(Cle_Type_Comp, QString::number(kDefautType));
    ecrire(Cle_Poules_Ajust, texteBooleen(false));
    ecrire(Cle_Repech_Seulm_Prem, texteBooleen(false));
    for (const PointKey& key : kPoints)
        ecrire(Prefixe_Pts_fct_class + QLatin1String(key.suffix), QString::number(key.defaut));
}

} // namespace vako
