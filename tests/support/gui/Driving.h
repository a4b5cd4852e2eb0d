#pragma once
// Driving windows from a test as a user would, through QtTest input: the
// window shown and active (so that focus moves as with a user), keys typed
// into a control, focus moved, mouse clicks on list lines; and the texts a
// test compares (list lines, combo items, the menu tree).

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

namespace vako::test {

// Shows the window and waits until it is the active one.
inline bool showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// Types `text` into the control, key by key.
inline void type(QWidget* w, const QString& text)
{
    QTest::keyClicks(w, text);
}

// Presses Enter in the control.
inline void enter(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

// Gives the control the focus as a click would.
inline void focus(QWidget* w)
{
    w->setFocus(Qt::MouseFocusReason);
}

// Leaves the control with the Tab key (its window must be active).
inline void leave(QWidget* w)
{
    focus(w);
    QTest::keyClick(w, Qt::Key_Tab);
}

// The texts of a list's lines, top to bottom.
inline QStringList lines(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Clicks line `row` of a list with the mouse.
inline void clickLine(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
}

// The item texts of a combo box, in order.
inline QStringList comboTexts(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// The entries of a menu bar as "menu/item/sub-item", with " (off)" after a
// disabled one; separators left out.
inline void walkMenus(const QList<QAction*>& actions, const QString& prefix, QStringList& out)
{
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        const QString path = prefix.isEmpty() ? a->text() : prefix + QLatin1Char('/') + a->text();
        out << path + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
        if (a->menu())
            walkMenus(a->menu()->actions(), path, out);
    }
}

inline QStringList menuTree(const QMenuBar* bar)
{
    QStringList out;
    walkMenus(bar->actions(), QString(), out);
    return out;
}

} // namespace vako::test
