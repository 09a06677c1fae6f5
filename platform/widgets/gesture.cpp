/*
 * Converts a mouse event into a gesture: press() sorts out button and modifiers and leaves the
 * position at the origin, which from() replaces with the event's point.
 */
#include "platform/widgets/gesture.h"

#include <QMouseEvent>

MouseGesture MouseGesture::from(const QMouseEvent& event) {
    MouseGesture gesture = press(event.button(), event.modifiers());
    gesture.pos = event.position().toPoint();
    return gesture;
}

MouseGesture MouseGesture::press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    return {button, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier), QPoint()};
}
