#pragma once
// Lines of the list boxes of the reference-data and club windows: each line
// carries its record number; -1 when nothing is chosen.

#include <QString>
#include <functional>

class QListWidget;
class QListWidgetItem;

namespace vako::gui {

struct Ligne {
    QString texte;
    int id = -1;
    int coche = -1;   // -1: no check box, 0: unticked, 1: ticked
    bool cocheModifiable = true;   // the user may tick the box himself
};

// Fills the list with `lignes`. When the list already holds as many lines,
// they are rewritten in place, so that a list can be rebuilt from inside
// one of its own signals.
void remplitListe(QListWidget* liste, const QList<Ligne>& lignes);

// Record number of the current line, -1 when none.
int idCourant(const QListWidget* liste);

// Makes line `rang` current again (the last line when the list got shorter).
void choisitRang(QListWidget* liste, int rang);

} // namespace vako::gui
