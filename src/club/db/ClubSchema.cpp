/*
 * Builds, on each call, a fresh description of one club table for Class3's schema steps, with its
 * fields in creation order, so a caller may change the copy it gets. Judokas starts from the
 * Def_Champs catalogue and overrides three sizes. Cours and Invit_comp build their repeated fields
 * from jours and categoriesInvitation, so a new entry in either list adds fields to that table.
 * tables() only names the tables and gives their order.
 */
#include "club/db/ClubSchema.h"

namespace vako::ClubSchema {

ClubTable judokas()
{
    // The fourth member marks Judokas as separable. tailleAjout stays empty, so the sizes set
    // below hold both for a new table and for a field added to an existing one.
    ClubTable t{QStringLiteral("Judokas"), Def_Champs(QStringLiteral("CLUB"), QStringLiteral("Judokas")), {}, true};
    // The loop works by reference so the overrides reach the returned copy; a name absent from the
    // catalogue gets no override.
    for (ChampDef& c : t.champs) {
        if (c.nom == QLatin1String("adresse_judoka") || c.nom == QLatin1String("adresse_judoka_suite"))
            c.taille = 41;
        else if (c.nom == QLatin1String("n_licence_club"))
            c.taille = 8;
    }
    return t;
}

ClubTable clubs()
{
    // Aggregate order is name, fields, tailleAjout (empty here), with separable left false.
    return {QStringLiteral("Clubs"),
            {champTexte("Nom_du_club", 30), champTexte("nom_du_président", 20),
             champTexte("adresse_du_président", 41), champTexte("adresse_du_président_suite", 41),
             champTexte("adresse_du_président_ville", 25), champTexte("adresse_du_président_cp", 5),
             champTexte("ntéléphone_du_club", 14), champTexte("nlicence_du_club", 8)},
            {}};
}

ClubTable tarifs()
{
    return {QStringLiteral("Tarifs"),
            {champTexte("Dés_tar", 255), champEntier("Licence"), champSimple("un_tri"), champSimple("deux_tri"),
             champSimple("trois_tri"), champEntier("env"), champSimple("Divers"), champBooleen("Coup_sport"),
             champBooleen("Pass_sport"), champBooleen("Tarif_amen"), champSimple("P_Coup_sport"),
             champSimple("P_Pass_sport"), champSimple("P_Tarif_amen")},
            {}};
}

ClubTable familles()
{
    // nom_fam is 15 long in a new table but 20 when it is added to an existing Familles, through
    // the tailleAjout entry.
    return {QStringLiteral("Familles"),
            {champTexte("nom_fam", 15), champTexte("prenom_fam", 20), champEntier("Nfami"),
             champTexte("adresse_fam", 41), champTexte("adresse_fam_suite", 41), champTexte("adresse_fam_ville", 25),
             champTexte("adresse_fam_cp", 5), champTexte("tel_fam", 14), champTexte("tel_famp", 14),
             champTexte("tel_famb", 14)},
            {{QStringLiteral("nom_fam"), 20}}};
}

QStringList jours()
{
    return {QStringLiteral("Lundi"), QStringLiteral("Mardi"), QStringLiteral("Mercredi"), QStringLiteral("Jeudi"),
            QStringLiteral("Vendredi"), QStringLiteral("Samedi"), QStringLiteral("Dimanche")};
}

ClubTable cours()
{
    // Field order is Des_cours, n, eight group flags, then three fields per day, so 2 + 8 + 7×3 =
    // 31 fields.
    ClubTable t{QStringLiteral("Cours"), {champTexte("Des_cours", 20), champEntier("n")}, {}};
    for (const char* groupe : {"Baby", "Poussinet", "Poussin", "Benjamin", "Minime", "Cadet", "Junior", "Senior"})
        t.champs << champBooleen(groupe);
    for (const QString& jour : jours()) {
        // Each day gives a yes/no flag, then its hour and its duration as 5-character texts, e.g.
        // Lundi, heur_Lundi, durée_Lundi.
        t.champs << ChampDef{jour, dao::dbBoolean, 1};
        t.champs << ChampDef{QStringLiteral("heur_") + jour, dao::dbText, 5};
        t.champs << ChampDef{QStringLiteral("durée_") + jour, dao::dbText, 5};
    }
    return t;
}

ClubTable listEngageCompet()
{
    return {QStringLiteral("list_engage_compet"), {champEntier("ninv"), champTexte("n_Jdk", 30)}, {}};
}

QStringList categoriesInvitation()
{
    return {QStringLiteral("Poussinet"), QStringLiteral("Poussinette"), QStringLiteral("Poussin"),
            QStringLiteral("Poussine"),  QStringLiteral("Benjamin"),    QStringLiteral("Benjamine"),
            QStringLiteral("Minime_G"),  QStringLiteral("Minime_F"),    QStringLiteral("Cadet"),
            QStringLiteral("Cadette"),   QStringLiteral("Junior_G"),    QStringLiteral("Junior_F"),
            QStringLiteral("Senior_G"),  QStringLiteral("Senior_F")};
}

ClubTable invitComp()
{
    ClubTable t{QStringLiteral("Invit_comp"),
                {champTexte("Ville", 25), champTexte("Lieu", 40), champEntier("ninv"), champTexte("Type_inv", 20),
                 champDate("date_comp"), champDate("Date_rep"), champBooleen("Pass_ob")},
                {}};
    // Two fields per category, the inv_ flag then a 255-character heur_ text, so 7 + 14×2 = 35
    // fields in all.
    for (const QString& cat : categoriesInvitation()) {
        t.champs << ChampDef{QStringLiteral("inv_") + cat, dao::dbBoolean, 1};
        t.champs << ChampDef{QStringLiteral("heur_") + cat, dao::dbText, 255};
    }
    return t;
}

QStringList tables()
{
    // Presences is listed here though no ClubTable describes it; the list order is the creation
    // order.
    return {QStringLiteral("Judokas"), QStringLiteral("Presences"), QStringLiteral("Clubs"),
            QStringLiteral("Tarifs"),  QStringLiteral("Familles"),  QStringLiteral("Cours"),
            QStringLiteral("list_engage_compet"), QStringLiteral("Invit_comp")};
}

} // namespace vako::ClubSchema
