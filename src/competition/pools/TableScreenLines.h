#pragma once
// The lines of the table screens: candidates of a manual build grouped by
// weight category and club, pools of a table, tables of an age category,
// members of a pool. Each line carries the id the screen acts on (-1 on
// heading and blank lines), as the lines of the judoka lists do.

#include "competition/db/TextRows.h"
#include "competition/entries/ListLines.h"

#include <QList>

namespace vako {

class CompetitionPools;

// Candidates (eleven-field rows of Lst_Judoka_Pour_Crea_Poule, grouped by
// weight category then club) as the list by weight shows them, each judoka
// line led by his number: "{id}: {NOM} {Prénom} {weight} {belt} {LICENCE}".
QList<LigneListe> Lignes_Candidats(CompetitionPools& c6, const TextRows& candidats);

// "Poule n° {id}, {n} Judoka(s)" from rows (STAB_ID, members) of
// Cherche_STab_ds_Tab; with avecMembresSeulement the empty pools are left out.
QList<LigneListe> Lignes_Poules(const TextRows& poules, bool avecMembresSeulement);

// "{table id} : {age category}, {weight}" for the tables of an age category
// and sex; with `seule` (not -1) only that table.
QList<LigneListe> Lignes_Tableaux(CompetitionPools& c6, int cata, bool sexe, int seule = -1);

// "{first field} : {NOM} {Prénom} {club name}" with the judoka id, from the
// rows of Cherche_Judokas_ds_STab.
QList<LigneListe> Lignes_Membres(const TextRows& membres);

// Number of lines carrying an id.
int Nb_Lignes_Judokas(const QList<LigneListe>& lignes);

} // namespace vako
