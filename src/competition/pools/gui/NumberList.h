#pragma once
// A list of numbers to choose from (pool size, pools per table), used by the
// pool parameter windows: each line carries its number; a stored value that
// the list does not offer leaves it without selection.

#include <QList>
#include <QListWidget>

namespace vako::gui {

// Fills the list with the numbers, in the order given.
void remplirNombres(QListWidget* liste, const QList<int>& nombres);
// Selects the line of the number; none when the list does not offer it.
void selectionnerNombre(QListWidget* liste, int nombre);
// The selected number, 0 when nothing is selected.
int nombreChoisi(const QListWidget* liste);

} // namespace vako::gui
