#pragma once
// Driving the judoka windows from a test: the window shown and active (so
// that focus moves as with a user), keys typed into a control; Enter comes
// from support/gui/Keys.h.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "support/gui/EventLoop.h"
#include "support/gui/Keys.h"

namespace vako::test {

// Shows the window and makes it the active one.
inline void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    processUntil([&] { return w.isActiveWindow(); }, 2000);
}

// Types `text` into the control, key by key.
inline void type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

// Gives the control the focus as a click would.
inline void focus(QWidget* w)
{
    w->setFocus(Qt::MouseFocusReason);
}

} // namespace vako::test
