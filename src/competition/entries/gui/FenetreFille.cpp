/*
 * Looks for the nearest QMdiArea among the caller's window and its ancestors, and makes the new
 * window one of its subwindows. When none is found, the window is shown on its own.
 */
#include "competition/entries/gui/FenetreFille.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vako::gui {

void montreFenetreFille(QWidget* depuis, QWidget* fenetre)
{
    // Set in both cases, so the window is deleted when it closes.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    QMdiArea* zone = nullptr;
    for (QWidget* w = depuis; w && !zone; w = w->parentWidget())
        zone = qobject_cast<QMdiArea*>(w);
    if (!zone) {
        fenetre->show();
        return;
    }
    QMdiSubWindow* sub = zone->addSubWindow(fenetre);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A window that closes itself takes its frame along.
    QObject::connect(fenetre, &QObject::destroyed, sub, &QMdiSubWindow::close, Qt::QueuedConnection);
    fenetre->show();
    // Both are shown, then the frame is activated so that the new window comes to the front.
    sub->show();
    zone->setActiveSubWindow(sub);
}

} // namespace vako::gui
