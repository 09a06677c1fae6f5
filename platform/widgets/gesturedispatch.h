#pragma once

#include "platform/widgets/gesture.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

// Turns the toolkit's mouse events into the gesture signals that every gesture
// widget declares (mouseDown, clicked, doubleClicked, contextMenuRequested).
// A click is a left press and release inside the control.
template <typename Widget> class GestureDispatch {
public:
    explicit GestureDispatch(Widget& widget) : widget_(widget) {}

    void press(const QMouseEvent& event) {
        pressed_ = event.button() == Qt::LeftButton;
        emit widget_.mouseDown(MouseGesture::from(event));
    }
    void release(const QMouseEvent& event) {
        const bool click = pressed_ && event.button() == Qt::LeftButton &&
                           widget_.rect().contains(event.position().toPoint());
        pressed_ = false;
        if (click) {
            emit widget_.clicked(MouseGesture::from(event));
        }
    }
    void doubleClick(const QMouseEvent& event) {
        pressed_ = false;
        emit widget_.doubleClicked(MouseGesture::from(event));
    }
    void contextMenu(const QContextMenuEvent& event) {
        emit widget_.contextMenuRequested(event.globalPos());
    }

private:
    Widget& widget_;
    bool pressed_ = false;
};
