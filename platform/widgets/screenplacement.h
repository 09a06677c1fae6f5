#pragma once

class QPoint;
class QRect;
class QWidget;

// Top-level windows are placed by their client area, the part inside the frame
// that a window manager draws, and only through these functions. A top-level
// window's pos(), x(), y() and move() speak of its frame, which the window gets
// when it is shown and loses when it is hidden, so mixing them with its client
// size moves a dialog by its frame each time it is shown or grown.

// Centres the window's client area in the primary screen's available area,
// the frame's top-left corner kept inside it: a window larger than the area
// stands at its top-left corner with its title bar in view.
void centreOnScreen(QWidget& window);
// Moves the window's client area by offset, its size unchanged.
void moveClientBy(QWidget& window, const QPoint& offset);
// Gives the window's client area this place and size; a width or height that
// the window keeps fixed stays fixed at the new value.
void placeClient(QWidget& window, const QRect& area);
