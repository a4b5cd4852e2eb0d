#pragma once
// Driving the reference-data and club windows from a test: mouse clicks on
// list lines, and work done inside a modal dialog once it is shown.

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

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

// Runs `work` on the modal dialog of type T as soon as it is shown; the
// dialog is closed afterwards if `work` left it open.
template <class T>
void whenModal(std::function<void(T*)> work)
{
    QTimer::singleShot(0, [work] {
        auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dlg) {
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        work(dlg);
        if (dlg->isVisible())
            dlg->reject();
    });
}

} // namespace vako::test
