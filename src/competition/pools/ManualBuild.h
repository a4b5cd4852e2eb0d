#pragma once
// ConstructionManuelle: the rules of the window "Nouvelle poule", where
// tables and pools are built by hand judoka by judoka, or in one step by the
// automatic creation. It keeps the state of the build in progress and the
// candidates with the criteria they were loaded with; every table it makes
// takes those criteria.

#include "competition/db/TextRows.h"
#include "competition/pools/TableScreenLines.h"

#include <QList>

namespace vako {

class Class8;
class Class9;
class CompetitionPools;
class Dialogs;

class ConstructionManuelle {
public:
    // vue: the pool view, nullptr when there is none.
    ConstructionManuelle(CompetitionPools& c6, Class8& poules, Class9* vue);

    // ---- State of the build ---------------------------------------------------
    qint16 Tabl = -1;        // current table, -1 for none
    qint16 Stab = -1;        // current pool, -1 for none
    int Nb_Stab = 0;         // pools made in the current table
    int Nb_J_STab = 0;       // judokas placed in the current pool
    int Nb_J_Tab = 0;        // judokas placed in the current table
    bool Prem_Tab = true;    // no table made yet in this build
    bool Prem_STab = true;   // no pool made yet in the current table
    TextRows Liste_Judokas;  // the candidates left
    int Nb_Judokas = 0;
    bool ChargeListe1 = false;   // the candidates are being loaded

    // ---- Candidates ---------------------------------------------------------------
    // Choice of a weight category (-2: all): offers to print the table in
    // progress, then loads the present candidates and starts a new build
    // with these criteria. Returns the lines of the list.
    QList<LigneListe> Charge_Candidats(int cata, bool sexe, int catp, bool inclureDejaPlaces);
    // A change of sex, age category or of the choice of judokas already
    // placed: the candidates and their criteria are forgotten, so that no
    // table can be made with criteria nobody chose.
    void Oublie_Candidats();
    bool candidatsCharges() const { return m_charges; }
    // "Judokas Trouvés : n" for the lines given.
    static QString Titre_Candidats(const QList<LigneListe>& lignes);

    // ---- Building -----------------------------------------------------------------
    // Double click on a line: places the judoka in the current pool; true
    // when he was placed (his line leaves the list).
    bool Place_Judoka(int judoka);
    // "Nouveau Tableau"; true when a table was made.
    bool Nouveau_Tableau();
    // "Nouvelle Poule"; true when a pool was made.
    bool Nouvelle_Poule();
    // "Création Auto.": the automatic creation of the candidates, with the
    // offer to print the tables made; the candidates are then gone.
    QList<qint16> Creation_Auto();

    // Pools of the current table, "Poule n° {id}, {n} Judoka(s)".
    QList<LigneListe> Lignes_Poules();
    // Click on a pool of the list: shown in the pool view when the current
    // pool has judokas.
    void Montre_Poule(int pool);

    // Texts of the labels "Tableau n°", "Poule n°", "Judoka n°".
    QString texteTableau() const;
    QString textePoule() const;
    QString texteJudokas() const;

    // The limits read from the parameters, brought into range.
    int maxJudokasParPoule();
    int maxPoulesParTableau();

private:
    Dialogs& ui() const;
    void warn(const QString& texte);
    bool question(const QString& texte);
    void oubliePouleEtTableau();

    CompetitionPools& m_c6;
    Class8& m_poules;
    Class9* m_vue;
    bool m_charges = false;
    int m_cata = -1;
    bool m_sexe = false;
    int m_catp = -1;
};

} // namespace vako
