#include "platform/gui/WindowSize.h"

#include "platform/gui/DialogTitleWidth.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vako {

namespace {

QRect& fixedScreenRoom()
{
    static QRect room;
    return room;
}

// What the window manager adds around a top-level window: a title bar and
// thin borders, so that the frame as well stays on the screen.
constexpr int TitleBar = 32;
constexpr int Border = 4;

QRect screenRoom(const QWidget& window)
{
    QRect room = fixedScreenRoom();
    if (room.isEmpty()) {
        const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return QRect();
        room = screen->availableGeometry();
    }
    return room.adjusted(Border, TitleBar, -Border, -Border);
}

// The windows that size themselves (message boxes) and those that are no
// windows of the program's own (menus, tool tips) are left as they are.
bool sizedHere(const QWidget& w)
{
    if (qobject_cast<const QMdiSubWindow*>(&w))
        return true;
    if (!w.isWindow() || qobject_cast<const QMessageBox*>(&w))
        return false;
    const Qt::WindowType type = w.windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    return !(w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// A window nobody placed: centred over the window it belongs to, or in the room.
QPoint centred(const QWidget& w, const QRect& room, const QSize& size)
{
    QRect over = room;
    if (const QWidget* parent = w.parentWidget(); parent && w.isWindow() && parent->window()->isVisible())
        over = parent->window()->geometry();
    return over.center() - QPoint(size.width() / 2, size.height() / 2);
}

QPoint inside(const QPoint& at, const QSize& size, const QRect& room)
{
    const int x = std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
    const int y = std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

class WindowSizeFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show)
                fitWindow(*w);
            // Controls shown later (a form that appears with "Nouveau")
            // ask for more room: the window grows to give it.
            else if (event->type() == QEvent::LayoutRequest && w->isWindow() && w->isVisible())
                growWindow(*w);
            // A window grown (by its layout or by us) stays on the screen.
            else if (event->type() == QEvent::Resize && w->isWindow() && w->isVisible())
                keepInside(*w);
        }
        return QObject::eventFilter(watched, event);
    }
};

// A hidden widget's change of size policy does not reach the layouts around
// it: they are told here, up to the window.
void invalidateLayoutsAbove(QWidget& part, const QWidget& window)
{
    for (QWidget* w = part.parentWidget(); w; w = w->parentWidget()) {
        if (QLayout* layout = w->layout())
            layout->invalidate();
        if (w == &window)
            break;
        w->updateGeometry();  // the size its parent's layout keeps of it
    }
}

// The size hint of a window with the parts its layouts hide for now (a form
// that appears with "Nouveau", a search frame) counted as if shown: a window
// opens at the size it will need, not as a title bar over its menu.
QSize hintWithHiddenParts(QWidget& window)
{
    QList<QWidget*> kept;
    for (QWidget* part : window.findChildren<QWidget*>()) {
        if (part->isWindow() || !part->isHidden() || part->testAttribute(Qt::WA_DontShowOnScreen))
            continue;
        const QWidget* parent = part->parentWidget();
        if (!parent || !parent->layout() || parent->layout()->indexOf(part) < 0)
            continue;
        QSizePolicy policy = part->sizePolicy();
        if (policy.retainSizeWhenHidden())
            continue;
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
        invalidateLayoutsAbove(*part, window);
        kept.append(part);
    }
    if (kept.isEmpty())
        return window.sizeHint();
    const QSize hint = window.sizeHint();
    for (QWidget* part : kept) {
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(false);
        part->setSizePolicy(policy);
        invalidateLayoutsAbove(*part, window);
    }
    return hint;
}

} // namespace

QSize usableSize(const QWidget& window, const QSize& room)
{
    const QSize hint = window.sizeHint();
    QSize wanted = window.size().expandedTo(hint.isValid() ? hint : window.minimumSizeHint());
    wanted = wanted.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    return wanted.boundedTo(room);
}

void fitWindow(QWidget& window)
{
    if (!sizedHere(window))
        return;
    if (QLayout* layout = window.layout())
        layout->activate();  // the size the controls ask for, before comparing
    if (auto* sub = qobject_cast<QMdiSubWindow*>(&window)) {
        const QMdiArea* area = sub->mdiArea();
        if (!area)
            return;
        // Before the competition window is on screen its area has no size
        // yet: the child only grows then.
        const QRect room = area->isVisible() ? area->viewport()->rect() : QRect(QPoint(0, 0), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        const QSize size = usableSize(*sub, room.size());
        if (size != sub->size())
            sub->resize(size);
        sub->move(inside(sub->pos(), size, room));
        return;
    }
    const QRect room = screenRoom(window);
    if (room.isEmpty())
        return;
    QSize size = usableSize(window, room.size());
    // Opened the first time: room for the parts shown later as well.
    if (!window.property("vakoTailleOuverture").toBool()) {
        window.setProperty("vakoTailleOuverture", true);
        size = size.expandedTo(hintWithHiddenParts(window).boundedTo(room.size()));
    }
    // A window whose form shows only later still shows its whole title.
    if (!window.windowTitle().isEmpty())
        size.setWidth(std::min(room.width(), std::max(size.width(), titleBarWidth(window.windowTitle()))));
    // A window whose largest size was set below what its controls need
    // would cut them: its largest size grows with it.
    if (window.maximumWidth() < size.width())
        window.setMaximumWidth(size.width());
    if (window.maximumHeight() < size.height())
        window.setMaximumHeight(size.height());
    if (size != window.size())
        window.resize(size);
    const QPoint at = window.testAttribute(Qt::WA_Moved) ? window.pos() : centred(window, room, size);
    const QPoint placed = inside(at, size, room);
    if (placed != window.pos() || !window.testAttribute(Qt::WA_Moved))
        window.move(placed);
}

void keepInside(QWidget& window)
{
    if (!sizedHere(window) || qobject_cast<QMdiSubWindow*>(&window))
        return;
    const QRect room = screenRoom(window);
    if (room.isEmpty())
        return;
    const QPoint placed = inside(window.pos(), window.size(), room);
    if (placed != window.pos())
        window.move(placed);
}

void growWindow(QWidget& window)
{
    if (!sizedHere(window) || qobject_cast<QMdiSubWindow*>(&window))
        return;
    const QRect room = screenRoom(window);
    if (room.isEmpty())
        return;
    const QSize size = usableSize(window, room.size());
    if (size == window.size())
        return;
    window.resize(size);
    keepInside(window);
}

void installWindowSizes()
{
    static QPointer<WindowSizeFilter> filter;
    if (!filter) {
        filter = new WindowSizeFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

void setScreenRoom(const QRect& room)
{
    fixedScreenRoom() = room;
}

} // namespace vako
