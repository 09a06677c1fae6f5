/*
 * Asks Qt for the primary screen on each call, so a changed screen is noticed; 0 means none.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

int primaryScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int primaryScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}
