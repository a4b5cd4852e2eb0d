#pragma once
// Driving the reference-data and club windows from a test: the texts of a
// list and mouse clicks on its lines.

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

namespace vako::test {

// The texts of a list's lines, top to bottom.
inline QStringList lines(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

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
