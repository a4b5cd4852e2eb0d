#pragma once
// Drawing helpers of the competition lists on the page kit: a text at a
// place in the current font, the centred title, and the end of a document.
// Nothing is drawn while the kit has no printer or its dialog was cancelled.

#include <QString>

namespace vako {

class Class7;

// The text with its top left corner at (x, y), millimetres.
void ecritTexte(Class7& kit, double x, double y, const QString& texte);
// The same, kept within `largeur` millimetres (a long surname gets a
// smaller font, then is cut, instead of running over the first name).
void ecritTexteDans(Class7& kit, double x, double y, double largeur, const QString& texte);
// The title in Arial 16 bold italic underlined, centred on the page width
// (kept 10 mm from either edge)
// at the current height, after the page check with the title as footer
// text; the height then moves down by the title's height + 4.
void titreCentre(Class7& kit, const QString& titre);
// The footer of the last page, then the end of the document.
void finDocument(Class7& kit, const QString& texte_pied);

} // namespace vako
