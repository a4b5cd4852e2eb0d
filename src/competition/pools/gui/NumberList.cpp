/*
 * Provides helpers for a QListWidget where each line shows a number and keeps it in Qt::UserRole.
 * One fills the list in single-selection mode, one selects a line by its number, and one reads the
 * selected number back.
 */
#include "competition/pools/gui/NumberList.h"

namespace vako::gui {

void remplirNombres(QListWidget* liste, const QList<int>& nombres)
{
    liste->clear();
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int n : nombres) {
        auto* item = new QListWidgetItem(QString::number(n), liste);
        item->setData(Qt::UserRole, n);
    }
}

void selectionnerNombre(QListWidget* liste, int nombre)
{
    // Selection and current row are cleared first, so a number the list does not offer leaves
    // nothing selected. When two lines hold the number, the first one wins.
    liste->clearSelection();
    liste->setCurrentRow(-1);
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->data(Qt::UserRole).toInt() == nombre) {
            liste->setCurrentRow(i);
            liste->item(i)->setSelected(true);
            return;
        }
}

int nombreChoisi(const QListWidget* liste)
{
    const QList<QListWidgetItem*> choisis = liste->selectedItems();
    // Returns 0 for no selection, so a list offering 0 cannot tell that line from no choice.
    return choisis.isEmpty() ? 0 : choisis.first()->data(Qt::UserRole).toInt();
}

} // namespace vako::gui
