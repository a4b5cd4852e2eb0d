#pragma once
// What the entry-list window (Form43) does with the club database: the
// meets to open, the club's members, the members entered for the open meet,
// a member's details with his age category, the entry of a member (his
// weight and belt updated) and its removal; and the entered members grouped
// by age category for the printed list and the export. Entry rows name
// the member by his licence number, compared without case or trailing
// blanks; the lines keep the member's Number.

#include "club/db/FichierCategories.h"
#include "club/members/ListesClub.h"
#include "club/members/OuvreBaseClub.h"
#include "platform/dialogs/Services.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vako {

struct DetailJudoka {
    int number = -1;
    QString nom, prenom, licence, categorie, poids, ceinture;
    int annee = -1;
};

// An entered member as printed and exported.
struct Engage {
    QString nom, prenom, licence, ceinture;
    QDate naissance;
    QVariant poids;
};

struct CategorieEngages {
    LigneAnnees categorie;
    QList<Engage> engages;
};

// The two lists of the working frame.
struct ListesEngagement {
    QList<EntreeListe> judokas;
    QList<EntreeListe> engages;
};

class ListeEngagement {
public:
    ListeEngagement(Services& services, OuvreBaseClub ouvre);

    // Ouvre_Liste: "{name}, Ref : {n}" of each meet, by name (id: ninv).
    std::optional<QList<EntreeListe>> Ouvre_Liste();
    // Choisit_Competition: the meet whose entry list is worked on.
    void Choisit_Competition(int ninv, const QString& nom);
    int ninv() const { return m_ninv; }
    const QString& nomCompetition() const { return m_nom; }

    // Charge_Judokas / Charge_Engages: "{nom} {prénom}, {licence}" (id:
    // Number). Nothing after the error message.
    std::optional<QList<EntreeListe>> Charge_Judokas();
    std::optional<QList<EntreeListe>> Charge_Engages();
    // Both lists from one open of the database (choosing a meet).
    std::optional<ListesEngagement> Charge_Listes();

    // Choisit_Judoka: the member's details and age category.
    std::optional<DetailJudoka> Choisit_Judoka(int number);
    // The age category of a year of birth, renamed for the sex of the
    // licence ("Poussinette", "Minime_G", ...).
    static QString categorie(const QList<LigneAnnees>& categories, int annee, const QString& licence);

    // Ajoute_Engage: `number` -1 or an empty weight does nothing. False
    // when refused, declined or failed.
    bool Ajoute_Engage(int number, const QString& poids, const QString& ceinture);
    // Supprime_Engage: the member's row leaves the entry list.
    bool Supprime_Engage(int number);

    // The entered members by age category in the order of the categories
    // (a single-year senior row also takes those born before it); members
    // in no category are named in a message. Throws the engine's error.
    QList<CategorieEngages> engagesParCategorie();

private:
    std::optional<QList<EntreeListe>> lignes(const QString& sql, const QVariantList& params);

    Services& m_services;
    OuvreBaseClub m_ouvre;
    int m_ninv = -1;
    QString m_nom;
};

} // namespace vako
