#include "platform/widgets/delayedclickdrop.h"

#include "platform/widgets/windowontop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QSignalBlocker>

DelayedClickDrop::DelayedClickDrop(const bool& working) : working_(working) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

DelayedClickDrop::~DelayedClickDrop() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool DelayedClickDrop::dropsClickOf(const QAbstractButton& button) const {
    const QWidget* window = button.window();
    return working_ || !window->isVisible() || !isOnTop(*window);
}

// A button's timer ends its delayed click; it runs with the button's signals
// blocked, so that the button goes up and its click reaches no handler.
bool DelayedClickDrop::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Timer) {
        return false;
    }
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !dropsClickOf(*button)) {
        return false;
    }
    const QSignalBlocker silent(button);
    static_cast<QObject*>(button)->event(event);
    return true;
}
