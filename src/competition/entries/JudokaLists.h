#pragma once
// JudokaLists: the lists of judokas read whole for the presence window, the
// competition lists and their printouts — the judokas of an age category
// and sex club by club, and the judokas of a list of numbers — each in one
// query, with the weight categories read once. Rows are the eleven texts of
// JudokaRegister::Cherche_Judoka.

#include "competition/db/CompetitionDatabase.h"
#include "competition/db/TextRows.h"

#include <QHash>
#include <QList>

namespace vako {

class JudokaRegister;

// The judokas of an age category and sex with the names of their clubs.
struct ListeCategorie {
    TextRows judokas;
    QHash<int, QString> clubs;   // C_ID -> C_Nom of the clubs listed
};

class JudokaLists {
public:
    JudokaLists(const CompetitionDatabase& base, JudokaRegister& judokas) : m_base(base), m_judokas(judokas) { }

    // The judokas of the age category and sex, present or not, by club
    // name, then club number (clubs of one name stay apart), then surname;
    // a judoka whose club does not exist is left out. Sets Nb_Judokas.
    TextRows Lst_Judoka_1Cata_Par_Club(int cata, bool sexe);
    ListeCategorie listeCategorie(int cata, bool sexe);

    // The rows of the judokas of these numbers, in the order given; a
    // number without judoka is left out.
    TextRows Cherche_Judokas(const QList<int>& ids);

private:
    dao::Database& db() const { return m_base.db(); }

    const CompetitionDatabase& m_base;
    JudokaRegister& m_judokas;
};

} // namespace vako
