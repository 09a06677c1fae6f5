/*
 * Centring and shifting only compute a target rectangle for the client area; placeClient is the
 * one place that applies it.
 */
#include "platform/widgets/screenplacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QRect client = window.geometry();
        placeClient(window, QRect(area.x() + (area.width() - client.width()) / 2,
                                  area.y() + (area.height() - client.height()) / 2, client.width(),
                                  client.height()));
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
