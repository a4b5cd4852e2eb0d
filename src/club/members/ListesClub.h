#pragma once
// The lists of the member window, each read with one query: families,
// courses and tariffs for the choices, members by name, first name and
// licence for the search. Every entry keeps the number of its row, so that
// two namesakes stay apart; and the family and tariff a choice shows.

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vako {

struct EntreeListe {
    QString texte;
    int id = -1;    // Nfami, n or Number
};

struct Famille {
    int Nfami = -1;
    QString nom, prenom;
    QString adresse, adresseSuite, ville, codePostal;
    QString tel, telp, telb;
};

struct Tarif {
    QString designation;
    // Amounts as shown, "{n} €"; the envelopes without unit.
    QString licence, unTri, deuxTri, troisTri, divers, enveloppes;
    bool coupSport = false, passSport = false, tarifAmenage = false;
};

struct ListesRecherche {
    QList<EntreeListe> parNom;     // "NOM prénom"
    QList<EntreeListe> parPrenom;  // "prénom NOM"
    QList<EntreeListe> parLicence;
};

namespace ListesClub {

// The family on the current row of a set over Familles.
Famille lireFamille(const dao::Recordset& rs);

// "nom_fam prenom_fam", ordered by name then first name.
QList<EntreeListe> familles(dao::Database& db);
// "Des_cours", ordered by designation.
QList<EntreeListe> cours(dao::Database& db);
// "Dés_tar", ordered.
QStringList tarifs(dao::Database& db);
ListesRecherche recherche(dao::Database& db);

// The family numbered `nfami`, or nothing.
std::optional<Famille> famille(dao::Database& db, int nfami);
// The first tariff of that designation, or nothing.
std::optional<Tarif> tarif(dao::Database& db, const QString& designation);
// The designation of course `n`, empty when there is none.
QString designationCours(dao::Database& db, int n);

} // namespace ListesClub

} // namespace vako
