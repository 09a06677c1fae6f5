#pragma once

#include <QPoint>
#include <Qt>

class QMouseEvent;

// One mouse press as the program's handlers see it: the button, the modifier
// keys held and the position in the control.
struct MouseGesture {
    Qt::MouseButton button = Qt::LeftButton;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    QPoint pos;

    static MouseGesture from(const QMouseEvent& event);
    // A press the program makes itself, as when it fills a dialog from a line.
    static MouseGesture press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
};
