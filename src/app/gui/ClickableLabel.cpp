/*
 * Turns mouse events into the clicked and hovered signals, then still lets QLabel handle each
 * event.
 */
#include "app/gui/ClickableLabel.h"

#include <QMouseEvent>

namespace vako::gui {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{
    // Move events then arrive without a button held.
    setMouseTracking(true);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the label after pressing inside emits no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit hovered();
    QLabel::mouseMoveEvent(event);
}

void ClickableLabel::enterEvent(QEnterEvent* event)
{
    emit hovered();
    QLabel::enterEvent(event);
}

} // namespace vako::gui
