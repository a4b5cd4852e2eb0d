#pragma once
// "Du numéro" of the window "Ajouter à partir de ...": the judoka number
// asked in an input box and checked against the judokas of the competition.

namespace vako {

class CompetitionEntries;

// The id of the judoka whose number the user typed, or -1: cancelled (an
// empty answer), a text with another character than a digit ("Le numéro du
// judoka n'est pas valide") or a number no judoka has ("Le judoka n°{n}
// n'existe pas.").
int Judoka_Du_Numero(CompetitionEntries& c6);

} // namespace vako
