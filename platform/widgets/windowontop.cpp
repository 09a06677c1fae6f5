/*
 * Asks Qt for the active modal widget; with none, any window passes.
 */
#include "platform/widgets/windowontop.h"

#include <QApplication>

bool isOnTop(const QWidget& window) {
    const QWidget* onTop = QApplication::activeModalWidget();
    return onTop == nullptr || onTop == &window;
}
