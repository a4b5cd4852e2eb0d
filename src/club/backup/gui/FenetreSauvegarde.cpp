/*
 * A top-level window that calls m_auPremierPlan when it loses activation while it is visible and
 * not busy.
 */
#include "club/backup/gui/FenetreSauvegarde.h"

#include <QEvent>

namespace vako::gui {

FenetreSauvegarde::FenetreSauvegarde(QWidget* parent) : QWidget(parent, Qt::Window) {}

void FenetreSauvegarde::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The base changeEvent runs first. m_auPremierPlan is called only when it is set, since an
    // empty callback is never called.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !m_enCours && isVisible()
        && m_auPremierPlan)
        m_auPremierPlan();
}

} // namespace vako::gui
