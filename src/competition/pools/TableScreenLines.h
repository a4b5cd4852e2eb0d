#pragma once
// The lines of the table screens: candidates of a manual build grouped by
// weight category and club, pools of a table, tables of an age category,
// members of a pool. Each line carries the id the screen acts on (-1 on
// heading and blank lines).

#include "competition/db/TextRows.h"

#include <QList>
#include <QString>

namespace vako {

class CompetitionPools;

struct LigneListe {
    QString texte;
    int id = -1;
    bool selectionnee = false;   // shown selected (a present candidate)
};

// Candidates (eleven-field rows of Lst_Judoka_Pour_Crea_Poule, grouped by
// weight category then club) of one age category and sex: per weight
// category a blank line, " >>> {weight} <<<", "  --  {club}  --" at each
// new club, "{id}: {NOM} {Prénom} {weight} {belt} {LICENCE}" per judoka and
// "  ({n} judokas)". Weight categories, clubs and belts are read once.
QList<LigneListe> Lignes_Candidats(CompetitionPools& c6, const TextRows& candidats, int cata, bool sexe);

// "Poule n° {id}, {n} Judoka(s)" from rows (STAB_ID, members) of
// Cherche_STab_ds_Tab; with avecMembresSeulement the empty pools are left out.
QList<LigneListe> Lignes_Poules(const TextRows& poules, bool avecMembresSeulement);

// "{table id} : {age category}, {weight}" for the tables of an age category
// and sex.
QList<LigneListe> Lignes_Tableaux(CompetitionPools& c6, int cata, bool sexe);

// "{first field} : {NOM} {Prénom} {club name}" with the judoka id, from the
// rows of Cherche_Judokas_ds_STab.
QList<LigneListe> Lignes_Membres(const TextRows& membres);

// Number of lines carrying an id.
int Nb_Lignes_Judokas(const QList<LigneListe>& lignes);

} // namespace vako
