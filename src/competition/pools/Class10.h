#pragma once
// Class10: the pool-creation and pool-printing parameters and the points by
// rank, kept as keys of the settings file. Readers apply the default of a
// missing or empty key (and write it back for the keys that are stored on
// first read); writers apply their bounds. The parameters touch nothing but
// the settings file, so they need no instance; the instance opens the
// parameters window.

#include "platform/dialogs/Services.h"

#include <QString>
#include <array>

namespace vako {

class Class10 {
public:
    explicit Class10(Services& services);

    // Keys of the settings file.
    static const QString Cle_Nb_Max_Judokas_ds_Poule;
    static const QString Cle_Nb_Max_Poules_ds_Tab;
    static const QString Cle_Type_Comp;
    static const QString Cle_Judokas_ds_ordre_rnd;
    static const QString Cle_Confirm_Nb_Param_Poules;
    static const QString Cle_Poules_Ajust;
    static const QString Cle_Repech_Seulm_Prem;
    static const QString Prefixe_Pts_fct_class;   // followed by "1er" ... "6eme", "Presence"

    // Competition types.
    enum TypeCompetition : int { Amicale = 1, Officielle = 2, GrandPrixJeunes = 3 };

    // ---- Creation ----------------------------------------------------------
    static int Nb_Max_Judokas_ds_Poule();                  // default 4, written
    static void Nb_Max_Judokas_ds_Poule_sauv(float value); // below 2 stores 4
    static int Nb_Max_Poules_ds_Tab();                     // default 1, written
    static void Nb_Max_Poules_ds_Tab_sauv(float value);    // below 0 stores 1
    static int Typ_Compet();                               // default 1
    static void Typ_Compet_Sauv(int value);
    static bool Judokas_ds_ordre_Rnd();                    // default true
    static void Judokas_ds_ordre_rnd_Sauv(bool value);
    static bool Confirm_Nb_Param_Poules();                 // default true
    static void Confirm_Nb_Param_Poules_Sauv(bool value);

    // ---- Printing ----------------------------------------------------------
    static bool Poules_Ajust();                            // default false
    static void Poules_Ajust_Sauv(bool value);
    static bool Repech_Seulm_Prem();                       // default false
    static void Repech_Seulm_Prem_Sauv(bool value);

    // ---- Points by rank ------------------------------------------------------
    // Element k of the array 1..7 is [k - 1]: [0] points for taking part,
    // [1]..[6] points for the ranks 1 to 6. Missing keys are written with
    // their defaults (1; 4, 3, 2, 1, 0, 0).
    static std::array<qint16, 7> Output_Pts_Fct_Class();
    static void Def_Pts_Fct_Class(qint16 first, qint16 second, qint16 third, qint16 fourth, qint16 fifth,
                                  qint16 sixth, qint16 presence);

    // Window "Paramètres de création des Poules" (Form103), modal.
    void Parametre_Creation();

    // "Raz base de registres": every parameter key is removed, so that each
    // falls back to its default. Errors are ignored, nothing is shown.
    static void ResetRegistreCompetition();

    // First start (no settings file yet): the parameters of earlier versions
    // are copied into the settings file. This platform has no store of
    // earlier versions, so every key receives its default.
    static void Init_Reg_As_File();

    // Text of a boolean as the settings file keeps it: "-1" or "0".
    static QString texteBooleen(bool value);

private:
    static QString lire(const QString& key);
    static void ecrire(const QString& key, const QString& value);
    static int lireEntier(const QString& key, int defaut, bool ecrireDefaut);
    static bool lireBooleen(const QString& key, bool defaut);

    Services& m_services;
};

} // namespace vako
