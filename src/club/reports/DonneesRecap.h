#pragma once
// What the recap sheets read from the club database, once per run: the
// members in the order of their names, the first family of each number
// and the first tariff of each designation (in the order of the lookup
// lists), and the rows of the members' cells.

#include "club/members/FicheJudoka.h"
#include "club/members/ListesClub.h"
#include "club/reports/OptionsRecap.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace vako {

// The amounts and reductions of one tariff; Null amounts stay Null.
struct TarifRecap {
    QVariant licence, unTri, deuxTri, troisTri;
    bool coupSport = false, passSport = false, tarifAmenage = false;
};

struct DonneesRecap {
    QList<FicheJudoka> judokas;
    QHash<int, Famille> familles;        // by Nfami
    QHash<QString, TarifRecap> tarifs;   // by designation

    const Famille* famille(int nfami) const;
    const TarifRecap* tarif(const QString& designation) const;
};

// Reads the three tables. Throws the engine's error.
DonneesRecap lireDonneesRecap(dao::Database& db);

// One member row as printed: the fixed cells on their two lines, then the
// optional cells in the order of the columns.
struct LigneRecap {
    QString nom, prenom, naissance;
    QString adresse1, adresse2;
    QString tel1, tel2;
    QStringList optionnelles;
};

// One optional column: its header and whether it is a narrow column whose
// header words stand upright.
struct ColonneRecap {
    QString entete;
    bool etroite = false;
};

// The optional columns the options ask for, in their order.
QList<ColonneRecap> colonnesRecap(const OptionsRecap& o);

// A number as a single-precision value shows it, in the user's locale
// (20,1 + 20,2 + 20,3 is "60,6").
QString texteMontant(float montant);

// The row of member `j` with his tariff (nullptr: no tariff of that
// designation: amounts 0, no licence, no reduction). `prenom` already in
// its first-capital form.
LigneRecap ligneRecap(const FicheJudoka& j, const QString& prenom, const TarifRecap* tarif, const OptionsRecap& o);

// A blank row: every cell empty.
LigneRecap ligneVierge(const OptionsRecap& o);

} // namespace vako
