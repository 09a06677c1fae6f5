#pragma once

#include <QAction>
#include <QObject>
#include <QWidget>

#include <utility>

// Whether no modal dialog other than the window itself is open over it. A
// window's handlers run only then, whoever asks: modality holds back the
// user's clicks and keys, but a screen reader's press reaches a menu item or
// button of a window under a message box all the same.
bool isOnTop(const QWidget& window);

// Connects the window's action to its handler, which runs only while the
// window is on top.
template <typename Handler>
QMetaObject::Connection connectWhenOnTop(QAction* action, QWidget* window, Handler handler) {
    return QObject::connect(action, &QAction::triggered, window,
                            [window, handler = std::move(handler)] {
                                if (isOnTop(*window)) {
                                    handler();
                                }
                            });
}
