/*
 * Turns a plain Enter press in the watched box into a button click.
 */
#include "equationdialog/enterpresses.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

EnterPresses::EnterPresses(QWidget& box, QAbstractButton& button, QObject* owner)
    : QObject(owner), button_(button) {
    box.installEventFilter(this);
}

bool EnterPresses::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is ignored; Shift+Enter passes through.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    // Returning true afterwards consumes the key, so the box never handles it.
    button_.click();
    return true;
}
