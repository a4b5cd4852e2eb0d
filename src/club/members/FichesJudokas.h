#pragma once
// The member records of the club: the lists of the member window, loading,
// saving and deleting one member, the season resets and the licence number
// proposed for a new member. Every operation opens the club database, works
// and lets it go; a member is always reached by his Number, so that a
// member deleted or changed meanwhile is never mistaken for another.
// Messages and questions go through the dialogs seam.

#include "club/members/OuvreBaseClub.h"
#include "club/members/FicheJudoka.h"
#include "club/members/ListesClub.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vako {

struct Services;

// The four season resets.
enum class RemiseAZero { Certificats, Cotisations, Cours, DemandesResultats };

class FichesJudokas {
public:
    FichesJudokas(Services& services, OuvreBaseClub ouvre);

    // Lists; nothing after a failure, which is shown.
    std::optional<ListesRecherche> listesRecherche();
    std::optional<QList<EntreeListe>> familles();
    std::optional<QList<EntreeListe>> cours();
    std::optional<QStringList> tarifs();
    std::optional<Famille> famille(int nfami);
    // Nothing when no tariff has that designation (and no message).
    std::optional<Tarif> tarif(const QString& designation);

    // The member numbered `Number`; "Judoka non trouvé" when he is gone.
    std::optional<FicheJudoka> charge(int Number);

    // A new member whose surname and first name (in capitals, without a
    // space) are those of a stored member: asks, for each, whether to go on.
    // False when the user answered No.
    bool continuerMalgreHomonymes(const QString& nom, const QString& prenom);

    // Proposes a licence number from the sex, the two last digits asked for,
    // the birth date and the surname. Empty when the digits were not given.
    QString proposeLicence(const QDate& naissance, const QString& nom);
    static QString licenceProposee(bool garcon, const QDate& naissance, const QString& nom,
                                   const QString& chiffres);

    // Saves the record: mode 2 adds a new member (refused when his licence
    // is stored already), mode 1 rewrites the member `fiche.Number` (refused
    // when another member holds the licence). Runs the checks first; the
    // record may be completed by them (telephones, weight). True when saved.
    bool enregistre(FicheJudoka& fiche, int mode);

    // Asks twice, then deletes the member and his attendance rows together.
    bool supprime(int Number, const QString& nom, const QString& prenom);

    // Asks twice, then resets every member in one step.
    bool remiseAZero(RemiseAZero quoi);

    // The Number a new member gets: one more than any member or attendance
    // row holds, so that nobody inherits the attendance of a deleted member.
    static int nouveauNumero(dao::Database& db);

private:
    template <class T, class F>
    std::optional<T> liste(const char* complement, F lire);

    Services& m_services;
    OuvreBaseClub m_ouvre;
};

} // namespace vako
