#pragma once
// Keys pressed in a control from a test.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vako::test {

// Presses Enter in the control.
inline void enter(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &press);
}

} // namespace vako::test
