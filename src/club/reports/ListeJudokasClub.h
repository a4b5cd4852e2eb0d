#pragma once
// The members of the club as one line each, "{nom} {prénom}, {licence}",
// in the order of name and first name, and the two lists of the batch
// printout: the members still to choose and the members chosen.

#include "club/members/OuvreBaseClub.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace vako {

class Dialogs;
struct FicheJudoka;

// "{nom} {prénom}, {licence}".
QString ligneJudoka(const FicheJudoka& j);

// True when the member was born in `annee` (its year written in digits);
// an empty year takes everyone, a member without birth date never matches.
bool neEn(const FicheJudoka& j, const QString& annee);

// Charge_Liste_Club: the lines of the members born in `annee` (every member
// when empty) appended to `lignes`. An engine error is shown and answers
// false; what was read stays in `lignes`.
bool Charge_Liste_Club(Dialogs& ui, const OuvreBaseClub& ouvre, const QString& annee, QStringList& lignes);

// The two lists of the window. A line is chosen at most once.
class ChoixJudokas {
public:
    void setMembres(QStringList lignes) { m_membres = std::move(lignes); }
    const QStringList& membres() const { return m_membres; }
    const QStringList& choisis() const { return m_choisis; }
    const QSet<QString>& ensembleChoisis() const { return m_ensemble; }

    // Moves member line i to the chosen list (once) and out of the member list.
    void choisit(int i);
    // Moves chosen line i back to the end of the member list.
    void rend(int i);
    // Every member line to the chosen list, those already chosen skipped.
    void ajouteTous();

private:
    QStringList m_membres;
    QStringList m_choisis;
    QSet<QString> m_ensemble;
};

} // namespace vako
