#pragma once
// One member record as the member window shows and types it: the texts as
// in their boxes, the choices as numbers and flags. Read from a row of
// Judokas (lireFiche) and written back with the stored forms and
// placeholders (ecrireFiche).

#include "club/members/Ceintures.h"

#include <QDate>
#include <QString>
#include <array>

namespace vako {

namespace dao {
class Recordset;
}

struct FicheJudoka {
    int Number = -1;              // -1: not stored yet
    QString nom;
    QString prenom;
    QDate naissance;
    int nfamille = -1;            // Nfami of the family, -1 when none matches
    QString adresse;
    QString adresseSuite;
    QString codePostal;
    QString ville;
    QString ntel;
    QString ntelp;
    QString email;
    bool certificat = false;
    QString desTarifs;
    bool P_licence = false, P_1tri = false, P_2tri = false, P_3tri = false, P_div = false, P_env = false;
    bool P_1fois = true;          // "Un seul versement"
    int ncours = -1;              // n of the course, -1 when none matches
    QString club;
    QString licenceClub;
    QString licence;
    bool demandeResultats = false;
    QString poids;                // as typed; empty reads 0
    QString ceinture;
    std::array<bool, NbCeinturesObtenues> ceintureObtenue{};
    std::array<QDate, NbCeinturesObtenues> ceintureDate{};

    bool operator==(const FicheJudoka&) const = default;
};

// The record on the current row of a set over Judokas. Null texts read empty.
FicheJudoka lireFiche(const dao::Recordset& rs);

// Writes the record into the row being added or edited: surname, town and
// licences in capitals, first name and e-mail in lower case, " " for an
// empty second address line, Null for any other empty text. `avecCours`:
// the course number is written too.
void ecrireFiche(dao::Recordset& rs, const FicheJudoka& f, bool avecCours);

} // namespace vako
