/*
 * Provides helpers for QListWidgets whose lines keep an id in Qt::UserRole, plus the age category
 * combo box. remplitLignes converts LigneListe into Ligne for remplitListe, then selects the
 * marked lines with signals blocked, so no handler sees the refill. BoiteCategoriesAge stores the
 * sex. It refills from Charge_Cata on setSexe and whenever the focus arrives from elsewhere, and
 * it keeps the chosen id when that id is still present.
 */
#include "competition/pools/gui/TableScreenControls.h"

#include "common/EngineErrors.h"
#include "competition/db/gui/ListeLignes.h"
#include "competition/db/gui/RechargeAuFocus.h"
#include "competition/pools/CompetitionPools.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QSignalBlocker>

namespace vako::gui {

void remplitLignes(QListWidget* liste, const QList<LigneListe>& lignes)
{
    QList<Ligne> converties;
    for (const LigneListe& l : lignes)
        converties << Ligne{l.texte, l.id};
    {
        // Blocked so that emptying the list sends no selection signals to its owner.
        const QSignalBlocker bloque(liste);
        liste->clear();
    }
    remplitListe(liste, converties);
    // The list and its selection model are both blocked, so marking the chosen lines triggers no
    // handler.
    const QSignalBlocker bloque(liste);
    const QSignalBlocker bloqueSelection(liste->selectionModel());
    // No line is chosen until the user chooses one.
    liste->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    for (int i = 0; i < lignes.size(); ++i)
        if (lignes.at(i).choisie)
            liste->item(i)->setSelected(true);
}

int idLigne(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

bool choisitId(QListWidget* liste, int id)
{
    // An empty list returns false without touching the current row.
    if (liste->count() == 0)
        return false;
    for (int i = 0; i < liste->count(); ++i)
        if (idLigne(liste->item(i)) == id) {
            liste->setCurrentRow(i);
            return true;
        }
    // An id that is not found falls back to the first line and still returns true; for ids [3, 5],
    // asking for 7 makes the line with id 3 current.
    liste->setCurrentRow(0);
    return true;
}

BoiteCategoriesAge::BoiteCategoriesAge(CompetitionPools& c6, QWidget* parent) : QComboBox(parent), m_c6(c6)
{
    setObjectName(QStringLiteral("cboCata"));
}

void BoiteCategoriesAge::setSexe(bool feminin)
{
    m_feminin = feminin;
    {
        // Emptied with signals blocked so the change of sex raises no currentIndexChanged for an
        // empty box.
        const QSignalBlocker bloque(this);
        clear();
    }
    recharge();
}

void BoiteCategoriesAge::recharge()
{
    // The chosen id is read before the clear. findData gives -1 when that id is gone, which leaves
    // no item current and makes cataChoisie return -1.
    const int avant = cataChoisie();
    const QSignalBlocker bloque(this);
    clear();
    sansErreurMoteur(m_c6.services().dialogs, [&] {
        // The name shown comes from column 4 for the female sex and column 3 for the male; column
        // 1 holds the id kept as item data.
        const int colonneNom = m_feminin ? 4 : 3;
        for (const TextRow& r : m_c6.Charge_Cata())
            addItem(col(r, colonneNom), col(r, 1).toInt());
    });
    setCurrentIndex(findData(avant));
}

int BoiteCategoriesAge::cataChoisie() const
{
    return currentIndex() < 0 ? -1 : currentData().toInt();
}

void BoiteCategoriesAge::focusInEvent(QFocusEvent* event)
{
    // The box is refilled only when focusVenuDAilleurs accepts the event, and the base handler
    // still runs afterwards.
    if (focusVenuDAilleurs(event))
        recharge();
    QComboBox::focusInEvent(event);
}

} // namespace vako::gui
