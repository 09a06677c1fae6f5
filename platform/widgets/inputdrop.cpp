/*
 * Swallows user input through an event filter on the application object, in place from
 * construction to destruction. The filter ignores the receiver and decides by event type alone.
 */
#include "platform/widgets/inputdrop.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    // A type not listed goes through, which is how paint, timer and close events still arrive.
    default:
        return false;
    }
}

} // namespace

InputDrop::InputDrop() {
    // The application object must exist before this is built and outlive it.
    QCoreApplication::instance()->installEventFilter(this);
}

InputDrop::~InputDrop() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputDrop::eventFilter(QObject*, QEvent* event) {
    return isUserInput(event->type());
}
