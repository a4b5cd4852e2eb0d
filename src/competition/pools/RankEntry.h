#pragma once
// Rank entry of a pool: the ranks typed on the member lines of the pool
// view are written line by line into the membership rows.

#include <QList>
#include <QString>
#include <optional>

namespace vako {

class Dialogs;
class PoolStore;

// One member line of the pool view: its membership row (JTAB_ID) and the
// text typed in its rank box.
struct RankLine {
    int jtabId = 0;
    QString texte;
};

// The rank typed in a box, or nothing when the text is not a rank: empty,
// a character other than a digit (spaces and signs included), or a number
// beyond what the rank field holds (32767).
std::optional<int> rangSaisi(const QString& texte);

// Saves the lines in order. The first line whose text is not a rank shows
// "Un ou plusieurs classements ne sont pas valides" with the line's number
// and stops, the lines before it staying saved; a write that fails (the
// engine's error has been shown) stops too. True when every line was saved.
bool Enregistre_Classements(PoolStore& store, Dialogs& ui, const QList<RankLine>& lignes);

// The ranks of a pool of n lines, checked together before any is saved:
// each from 1 to n (refused naming the line), a rank held by several lines
// only when the user confirms it ("Deux judokas ont le rang 1 : confirmer
// ?"). A text that is no rank is left to the save, which names its line.
// True when the ranks may be saved.
bool Verifie_Classements(Dialogs& ui, const QList<RankLine>& lignes);

} // namespace vako
