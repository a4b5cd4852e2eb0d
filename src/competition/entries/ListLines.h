#pragma once
// The lines of the judoka list windows, built from the list rows: judoka
// lines carry their J_ID, header, blank and count lines -1. The windows
// only show them.

#include "competition/db/TextRows.h"

#include <QList>
#include <QString>

namespace vako {

struct ListeCategorie;
struct ListTexts;
class PoolQueries;

struct LigneListe {
    QString texte;
    int id = -1;            // J_ID of a judoka line (table id in the judoka's tables)
    bool choisie = false;   // shown selected
    int poule = -1;         // the judoka's tables: the pool of the line
};

struct LignesListe {
    QList<LigneListe> lignes;
    int nbJudokas = 0;      // judoka lines
};

// Header of a club's judokas.
QString enteteClub(const QString& club);

// The presence window: the judokas not yet present, club by club.
LignesListe lignesPresence(const ListeCategorie& liste, const ListTexts& textes);
// The list of an age category by clubs: every judoka, a blank line before
// each club.
LignesListe lignesParClubs(const ListeCategorie& liste, const ListTexts& textes);
// The list of an age category by weight: the rows of the pool candidates
// (grouped by weight category, then club); without `tous` a judoka not
// present is left out. Present judokas are shown selected; each weight
// group ends with its count line.
LignesListe lignesParPoids(const TextRows& rows, bool tous, const ListTexts& textes);
// Count line of a weight group.
QString ligneNombre(int n);

// The judoka picker and the list by club: rows of Charge_Judokas_liste.
LignesListe lignesJudokasListe(const TextRows& rows);
// The name search of the picker: rows of Charge_Judokas_fct_nom, by their
// surname score rounded, then their first-name score rounded, 10 down to 0.
LignesListe lignesRechercheNom(const TextRows& rows);

// The tables of a judoka, one line per pool he is in; the single line
// "Le judoka n'est inscrit dans aucun tableau" when none.
LignesListe lignesTableauxDuJudoka(PoolQueries& pools, const ListTexts& textes, int judoka);
extern const QString AucunTableau;

} // namespace vako
