#pragma once
// The families of the club (table Familles): the search list, one family
// with its members, the duplicate warning, the checks, saving and deleting.
// Every operation opens the club database, works and lets it go. A family
// is reached by its number (Nfami), and an edit first checks that the row
// still holds what was loaded, so that a family changed meanwhile is never
// overwritten by mistake.

#include "club/members/ListesClub.h"
#include "club/members/OuvreBaseClub.h"

#include <QList>
#include <optional>

namespace vako {

class Dialogs;
struct Services;

// The checks before a family is saved, in their order; the first that fails
// shows its message (warning icon). True when the family may be saved.
bool controleFamille(const Famille& f, Dialogs& dialogs);

// "{nom_fam} {prenom_fam} {tel_fam}", each part only when not Null.
QString entreeFamille(const QVariant& nom, const QVariant& prenom, const QVariant& tel);

class FichesFamilles {
public:
    FichesFamilles(Services& services, OuvreBaseClub ouvre);

    // The search list, by name, first name and telephone; the item data is
    // the family number. Nothing after a failure (left silent).
    std::optional<QList<EntreeListe>> liste();

    // The family numbered `nfami`; nothing when it is gone or on failure.
    std::optional<Famille> charge(int nfami);

    // Its members, "{nom} {prénom}, N°licence : {licence}", by name; the item
    // data is the member's Number.
    std::optional<QList<EntreeListe>> membres(int nfami);

    // The stored size of nom_fam (15 in a new file, 20 in an upgraded one).
    int tailleNom();

    // Warns of every family of that name and first name; false when the user
    // answered No (or on failure, which is shown).
    bool continuerMalgreDoublons(const QString& nom, const QString& prenom);

    // Checks, then adds (f.Nfami < 0, the new number written back into f)
    // or rewrites the family `f.Nfami`, provided it still holds `chargee`.
    bool enregistre(Famille& f, const std::optional<Famille>& chargee);

    // Asks twice, then deletes the family. Its members keep their number.
    bool supprime(const Famille& f);

    // The number of a new family: one more than any family or member holds,
    // 0 when there is none, so that members of a deleted family are never
    // handed to the next one.
    static int nouveauNumero(dao::Database& db);

    // Every field alike.
    static bool memeFamille(const Famille& a, const Famille& b);

private:
    Services& m_services;
    OuvreBaseClub m_ouvre;
};

} // namespace vako
