#pragma once
// Driving the reference-data and club windows from a test: mouse clicks on
// list lines.

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

namespace vako::test {

// Clicks line `row` of a list as the mouse would.
inline void clickLine(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    const QPoint at = list->visualItemRect(item).center();
    const QPoint global = list->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QApplication::sendEvent(list->viewport(), &release);
}

} // namespace vako::test
