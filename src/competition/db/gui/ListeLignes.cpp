/*
 * Writes Ligne values into QListWidget items and keeps each record number in Qt::UserRole, so
 * idCourant can read it back and choisitRang can restore a position after a refill. Signals are
 * blocked while filling. When the line count is unchanged, the existing items are kept and
 * rewritten.
 */
#include "competition/db/gui/ListeLignes.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace vako::gui {

namespace {
void ecrit(QListWidgetItem* item, const Ligne& l)
{
    item->setText(l.texte);
    item->setData(Qt::UserRole, l.id);
    if (l.coche >= 0) {
        item->setFlags(l.cocheModifiable ? item->flags() | Qt::ItemIsUserCheckable
                                         : item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(l.coche ? Qt::Checked : Qt::Unchecked);
    } else {
        // Clearing the check-state data removes a box that an earlier fill may have left on this
        // reused item.
        item->setData(Qt::CheckStateRole, QVariant());
    }
}
} // namespace

void remplitListe(QListWidget* liste, const QList<Ligne>& lignes)
{
    const QSignalBlocker bloque(liste);
    if (liste->count() == lignes.size()) {
        for (int i = 0; i < lignes.size(); ++i)
            ecrit(liste->item(i), lignes.at(i));
        liste->viewport()->update();
        return;
    }
    liste->clear();
    for (const Ligne& l : lignes) {
        auto* item = new QListWidgetItem;
        ecrit(item, l);
        liste->addItem(item);
    }
}

int idCourant(const QListWidget* liste)
{
    const QListWidgetItem* item = liste->currentItem();
    // An item that is current but no longer selected counts as no choice and gives -1.
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
}

void choisitRang(QListWidget* liste, int rang)
{
    if (liste->count() == 0 || rang < 0)
        return;
    // A rang past the end picks the last line: 5 in a 3-line list selects row 2.
    liste->setCurrentRow(qMin(rang, liste->count() - 1));
}

} // namespace vako::gui
