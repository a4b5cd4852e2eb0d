#pragma once
// Windows open at a usable size: every window of the program, when it is
// shown, is made at least as large as its layout asks (its size hint, and
// never under its minimum size hint), as far as the room allows, and is put
// inside that room. The room of a top-level window is the free area of its
// screen, less a title bar; the room of a child window of the competition
// window is the area of that window. A window nobody placed is centred over
// the window it belongs to, or on the screen.

#include <QRect>
#include <QSize>

class QWidget;

namespace vako {

// The size `window` opens at in `room`: its present size grown to its size
// hint (its minimum size hint when it has none), kept within `room`.
QSize usableSize(const QWidget& window, const QSize& room);

// Sizes and places `window` (a top-level window or a child window of an MDI
// area) in its room.
void fitWindow(QWidget& window);

// Moves a top-level window back inside its room when it reaches beyond it.
void keepInside(QWidget& window);

// Grows a shown top-level window whose controls now ask for more room (a
// part shown later), within its room; it never shrinks.
void growWindow(QWidget& window);

// Applies fitWindow() to every window of the application when it is shown,
// and growWindow() when its controls ask for more room;
// run once at start-up, after the application object exists.
void installWindowSizes();

// The room of top-level windows in screen coordinates: the free area of
// their screen (an empty rectangle), or a fixed area, e.g. the screen of a
// given size a test stands for.
void setScreenRoom(const QRect& room);

} // namespace vako
