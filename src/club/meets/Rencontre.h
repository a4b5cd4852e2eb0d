#pragma once
// A meet the club is invited to (a row of Invit_comp): its name, address,
// type, dates, passport rule and the time of each of the fourteen
// categories it invites; the table of those categories with their field
// suffixes and printed labels; the date written in words.

#include <QDate>
#include <QString>
#include <array>

namespace vako {

constexpr int NbCategoriesRencontre = 14;
constexpr int LongueurMaxNomRencontre = 20;

struct CategorieRencontre {
    QString champ;    // suffix X of inv_X and heur_X, "Poussinet"
    QString ecran;    // caption of the time field, "Poussinets"
    QString imprime;  // printed label, "Poussinets : "
};

// The fourteen categories in screen and print order: boys then girls of
// each of the seven pairs.
const std::array<CategorieRencontre, NbCategoriesRencontre>& categoriesRencontre();

struct Rencontre {
    int ninv = -1;
    QString ville;        // name, in capitals
    QString lieu;         // address
    QString type = QStringLiteral("Amicale"); // "Amicale", "Officielle" or the typed text
    QDate dateComp;
    QDate dateRep;
    bool passeport = false;
    std::array<QString, NbCategoriesRencontre> horaires; // empty: not invited

    bool invite(int categorie) const { return !horaires[categorie].isEmpty(); }
};

// "Samedi  12 Décembre  2026": weekday, day without leading zero, month,
// year, with two blanks after the weekday and two before the year.
QString dateEnLettres(const QDate& date);

// The printed type of a meet: "Une compétition amicale" / "officielle", or
// the typed text (`affiche` chooses "Compétition ..." for the poster).
QString texteTypeRencontre(const QString& type, bool affiche);

} // namespace vako
