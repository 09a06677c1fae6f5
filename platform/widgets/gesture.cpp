/*
 * Copies a mouse event's data into a gesture that can outlive it, the position rounded to whole
 * pixels.
 */
#include "platform/widgets/gesture.h"

#include <QMouseEvent>

MouseGesture MouseGesture::from(const QMouseEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {event.button(), modifiers.testFlag(Qt::ShiftModifier),
            modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier),
            event.position().toPoint()};
}
