#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

// Where the keyboard focus is, as a user at the keyboard meets it.
namespace KeyboardFocus {

// Makes the window the active one, as the window system does when it opens
// and again when a box shown over it closes.
inline void activate(QWidget& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The object name of the control that has the focus; empty when none has.
inline QString focusedName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

} // namespace KeyboardFocus
