#pragma once
// The expected schema of the program's two kinds of database, "COMPETITION"
// and "CLUB": for a table, its fields in order with type and size. The same
// table creates a new database and checks an existing one.

#include "platform/db/FieldType.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vako {

// Application ids written in the header of the program's database files, so
// that one kind of file is never taken for another.
constexpr int CompetitionApplicationId = 0x564B4350; // "VKCP"
constexpr int ClubApplicationId        = 0x564B434C; // "VKCL"
constexpr int BackupApplicationId      = 0x564B5356; // "VKSV"

struct ChampDef {
    QString nom;
    int type = dao::dbText;
    int taille = 0;           // characters, for text fields
    bool dernier = false;     // last field of its table
    // Two settings the club database uses: the engine's auto-increment
    // attribute, and whether an empty text may be stored.
    bool compteur = false;
    bool chaineVide = false;

    dao::FieldDef fieldDef() const { return {nom, type, taille, compteur}; }
};

// Field definitions by type, for the schema tables of both kinds.
inline ChampDef champTexte(const char* n, int size) { return {QString::fromUtf8(n), dao::dbText, size}; }
inline ChampDef champEntier(const char* n) { return {QString::fromUtf8(n), dao::dbInteger, 2}; }
inline ChampDef champLong(const char* n) { return {QString::fromUtf8(n), dao::dbLong, 4}; }
inline ChampDef champSimple(const char* n) { return {QString::fromUtf8(n), dao::dbSingle, 4}; }
inline ChampDef champBooleen(const char* n) { return {QString::fromUtf8(n), dao::dbBoolean, 1}; }
inline ChampDef champDate(const char* n) { return {QString::fromUtf8(n), dao::dbDate, 8}; }

// Tables of a kind, in the order the structure check visits them.
QStringList Def_Tables(const QString& kind);

// Field `position` (1, 2, ...) of `table` for `kind`; kind and table
// compared without regard to case. Nothing past the last field.
std::optional<ChampDef> Def_Champ(const QString& kind, const QString& table, int position);

// Every field of `table`, in order.
QList<ChampDef> Def_Champs(const QString& kind, const QString& table);

} // namespace vako
