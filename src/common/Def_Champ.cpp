/*
 * Holds the expected tables and fields of the competition and club databases in a catalogue built
 * once, and answers three lookups: a kind's table names, every field of a table, or one field by
 * its 1-based position. Kinds are matched upper-cased and table names without regard to case. An
 * unknown kind or table yields an empty list or nothing.
 */
#include "common/Def_Champ.h"

#include <QHash>

namespace vako {

namespace {

using namespace dao;

struct TableDefinition {
    QString name;
    QList<ChampDef> fields;
};

// Short builders keep the table lists below readable; each calls the matching typed ChampDef maker
// from the header.
ChampDef t(const char* n, int size) { return champTexte(n, size); }
ChampDef i16(const char* n) { return champEntier(n); }
ChampDef i32(const char* n) { return champLong(n); }
ChampDef f32(const char* n) { return champSimple(n); }
ChampDef yn(const char* n) { return champBooleen(n); }
ChampDef date(const char* n) { return champDate(n); }

QList<TableDefinition> competitionTables()
{
    return {
        {"Judokas", {i16("J_ID"), t("J_nom", 20), t("J_Prenom", 20), i16("J_ceinture"), f32("J_poids"),
                     t("J_licence", 16), i16("J_club"), yn("J_sexe"), i16("J_cata"), i16("J_catp"),
                     yn("J_present")}},
        {"Clubs", {i16("C_ID"), t("C_Nom", 30), t("C_Nomc", 8), t("C_Nom_resp", 25), i16("C_Depart"),
                   i16("C_District"), t("C_Num_licence", 8), i16("C_Pts"), yn("C_Present")}},
        {"Regions", {i16("R_ID"), t("R_Nom", 30)}},
        {"Departements", {i16("D_ID"), t("D_Nom", 30), t("D_Num", 3), i16("D_Region")}},
        {"Districts", {i16("DI_ID"), t("DI_Nom", 30), i16("DI_Departement")}},
        {"Cata", {i16("CA_ID"), t("CA_Nom", 20), t("CA_Nom_M", 20), t("CA_Nom_F", 20), i16("CA_Tps_M"),
                  i16("CA_Tps_F")}},
        {"Annees", {i16("A_ID"), i16("A_Annee"), yn("A_EtMoins"), i16("A_Cata")}},
        {"Catp", {i16("CP_ID"), t("CP_Poids", 4), i16("CP_Cata"), yn("CP_Sexe"), yn("CP_Moins")}},
        {"Temps", {i16("T_ID"), t("T_Combat", 8), t("T_Ippon", 8), t("T_Waza", 8), t("T_Yuko", 8),
                   t("T_Koka", 8)}},
        {"Tableaux", {i16("TAB_ID"), i16("TAB_Cata"), yn("TAB_Sexe"), i16("TAB_Catp")}},
        {"SousTableaux", {i16("STAB_ID"), i16("STAB_Tableau"), i16("STAB_Type")}},
        {"Judoka_ds_Stab", {i16("JTAB_ID"), i16("JTAB_Stableau"), i16("JTAB_Indice"), i16("JTAB_Judoka"),
                            i16("JTAB_Classement")}},
        {"Combat", {i16("CO_ID"), i16("CO_Judoka1"), i16("CO_Judoka2"), i16("CO_ResJ1"), i16("CO_ResJ2"),
                    i16("CO_Stab")}},
        {"Pts", {i16("PT_ID"), i16("PT_Resultat"), i16("PT_Nbpoints")}},
        {"Ceintures", {i16("CE_ID"), t("CE_Grade", 20), i16("CE_Rang"), t("CE_Grade_court", 2),
                       i16("CE_PtsCompet")}},
        {"PtsChiailles", {i16("PTSC_ID"), i16("PTSC_DeltaRang"), i16("PTSC_Ippon"), i16("PTSC_Waza"),
                          i16("PTSC_Yuko"), i16("PTSC_Koka")}},
    };
}

// The judoka table ends with one date field per code in belts, then one boolean per code with
// "tst" appended, then e_mail, which is therefore its last field.
QList<TableDefinition> clubTables()
{
    QList<ChampDef> judokas = {
        t("nom_judoka", 20), t("prénom_judoka", 20), t("n_licence_judoka", 16),
        date("date_de_naissance_du_judoka"), t("adresse_judoka", 40), t("adresse_judoka_suite", 40),
        t("adresse_judoka_ville", 25), t("adresse_judoka_cp", 5), t("ntel", 14), t("ntelp", 14),
        i16("nfamille"), t("club", 30), t("n_licence_club", 20), i16("ncours"), yn("certificat_médica"),
        t("Des_tarifs", 30), yn("P_licence"), yn("P_1tri"), yn("P_2tri"), yn("P_3tri"), yn("P_div"),
        yn("P_env"), yn("P_1fois"), i16("poids"), t("ceinture", 14), i16("Number"),
        yn("demande_résultats")};
    const char* belts[] = {"Bl", "BJ", "J", "JO", "O", "OV", "V", "VB", "B", "M",
                           "N1", "N2", "N3", "N4", "N5", "N6", "N7"};
    for (const char* b : belts)
        judokas << date(b);
    for (const char* b : belts)
        judokas << yn((QByteArray(b) + "tst").constData());
    judokas << t("e_mail", 100);

    // Pres_ID is the only field marked compteur, the engine's auto-increment attribute.
    ChampDef presId = i32("Pres_ID");
    presId.compteur = true;
    return {
        {"Judokas", judokas},
        {"Presences", {presId, i16("Pres_Idjdk"), date("Pres_date"), t("Pres_Etat", 2)}},
    };
}

struct Catalogue {
    QHash<QString, QList<TableDefinition>> kinds;
    Catalogue()
    {
        kinds.insert(QStringLiteral("COMPETITION"), competitionTables());
        kinds.insert(QStringLiteral("CLUB"), clubTables());
        // Once both kinds are stored, the last field of each table is flagged dernier; every table
        // listed needs at least one field for last() to have one.
        for (auto& tables : kinds)
            for (auto& table : tables)
                table.fields.last().dernier = true;
    }
    const TableDefinition* find(const QString& kind, const QString& table) const
    {
        // Keys are stored upper-case, so the kind is upper-cased before lookup; tables are then
        // searched in order and the first case-insensitive match wins.
        auto it = kinds.constFind(kind.toUpper());
        if (it == kinds.constEnd())
            return nullptr;
        for (const TableDefinition& def : *it)
            if (def.name.compare(table, Qt::CaseInsensitive) == 0)
                return &def;
        return nullptr;
    }
};

const Catalogue& catalogue()
{
    // Built on the first call and shared afterwards; C++ runs the initialisation of this static
    // once, even with several threads.
    static const Catalogue c;
    return c;
}

} // namespace

QStringList Def_Tables(const QString& kind)
{
    QStringList names;
    // value() gives an empty list for an unknown kind, so the result is empty then.
    for (const TableDefinition& def : catalogue().kinds.value(kind.toUpper()))
        names << def.name;
    return names;
}

std::optional<ChampDef> Def_Champ(const QString& kind, const QString& table, int position)
{
    const TableDefinition* def = catalogue().find(kind, table);
    // Positions count from 1: position 1 of Regions is R_ID, 2 is R_Nom, 3 gives nothing, and so
    // does 0.
    if (!def || position < 1 || position > def->fields.size())
        return std::nullopt;
    return def->fields.at(position - 1);
}

QList<ChampDef> Def_Champs(const QString& kind, const QString& table)
{
    const TableDefinition* def = catalogue().find(kind, table);
    // An unknown kind or table gives an empty list.
    return def ? def->fields : QList<ChampDef>{};
}

} // namespace vako
