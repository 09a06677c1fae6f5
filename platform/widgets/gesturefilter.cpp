#include "platform/widgets/gesturefilter.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

GestureFilter::GestureFilter(QWidget& control) : QObject(&control), control_(control) {
    control_.installEventFilter(this);
}

bool GestureFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &control_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // A disabled control reports nothing, as the toolkit delivers it nothing.
        if (!control_.isEnabled()) {
            return false;
        }
        break;
    case QEvent::ContextMenu:
        // A control that leaves its menu to another (its parent's, say) keeps doing so.
        if (!control_.isEnabled() || control_.contextMenuPolicy() != Qt::DefaultContextMenu) {
            return false;
        }
        break;
    case QEvent::Enter:
    case QEvent::Leave:
        break;
    default:
        return false;
    }
    // The control's own handling comes first (a box places its cursor); a
    // context menu is the program's alone. QObject::event is public, and it
    // dispatches to the control's own handlers.
    if (event->type() != QEvent::ContextMenu) {
        watched->event(event);
    }
    // The gesture belongs to this control and goes no further up.
    event->accept();
    report(*event);
    return true;
}

void GestureFilter::report(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = static_cast<const QMouseEvent&>(event);
        pressed_ = press.button() == Qt::LeftButton;
        emit mouseDown(MouseGesture::from(press));
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto& release = static_cast<const QMouseEvent&>(event);
        const bool click = pressed_ && release.button() == Qt::LeftButton &&
                           control_.rect().contains(release.position().toPoint());
        pressed_ = false;
        if (click) {
            emit clicked(MouseGesture::from(release));
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        pressed_ = false;
        emit doubleClicked(MouseGesture::from(static_cast<const QMouseEvent&>(event)));
        break;
    case QEvent::ContextMenu:
        emit contextMenuRequested(static_cast<const QContextMenuEvent&>(event).globalPos());
        break;
    case QEvent::Enter:
        emit entered();
        break;
    case QEvent::Leave:
        emit left();
        break;
    default:
        break;
    }
}
