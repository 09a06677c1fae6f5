#include "platform/widgets/screenplacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// What a window manager's frame takes left of and above the client area, as
// long as the window has not been shown and its frame is not known: a border
// and a title bar.
constexpr int UnknownFrameLeft = 4;
constexpr int UnknownFrameTop = 28;

QPoint frameOffset(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (frame == client) {
        return {UnknownFrameLeft, UnknownFrameTop};
    }
    return client.topLeft() - frame.topLeft();
}

} // namespace

void centreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QRect client = window.geometry();
        // The frame's top-left corner stays inside the area, so that the
        // title bar can be reached even when the window is larger than the screen.
        const QPoint frame = frameOffset(window);
        const int x =
            std::max(area.x() + (area.width() - client.width()) / 2, area.x() + frame.x());
        const int y =
            std::max(area.y() + (area.height() - client.height()) / 2, area.y() + frame.y());
        placeClient(window, QRect(x, y, client.width(), client.height()));
    }
}

void moveClientBy(QWidget& window, const QPoint& offset) {
    placeClient(window, window.geometry().translated(offset));
}

void placeClient(QWidget& window, const QRect& area) {
    // Equal limits mean a fixed width. It has to be fixed anew before setGeometry, which keeps to
    // the limits and would otherwise hold the old width; the same goes for the height.
    if (window.minimumWidth() == window.maximumWidth()) {
        window.setFixedWidth(area.width());
    }
    if (window.minimumHeight() == window.maximumHeight()) {
        window.setFixedHeight(area.height());
    }
    // geometry is the client area: the frame's place follows from it.
    window.setGeometry(area);
}
