/*
 * Drives the dialog under test by name: controls are looked up on the dialog, and clicks are sent
 * to its native window at mapped points, so the dialog must be on screen first. The textual steps
 * of perform are decoded into the same press, doubleClick, trigger, addRows and chooseKind calls
 * that a test can make directly. The press, double-click, trigger and row helpers end in settle,
 * so the next step starts with events handled and retired controls destroyed.
 */
#include "tests/algebra/forms/uravgestures.h"

#include "tests/support/dialogscript.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace UravGestures {

QString textOf(QDialog& dialog, const QString& box) {
    return control<QLineEdit>(dialog, box)->text();
}

int xOf(QDialog& dialog, const QString& name) {
    return control(dialog, name)->x();
}

// Uses find rather than control, so a control that has already been destroyed counts as not shown
// instead of ending the test run.
bool shown(QDialog& dialog, const QString& name) {
    const QWidget* found = find(dialog, name);
    return found && found->isVisible();
}

QColor colourOf(QDialog& dialog, const QString& label) {
    return control(dialog, label)->palette().color(QPalette::WindowText);
}

// A hidden target fails the check and returns before any click. The point lies 2 px inside the
// target's corner, translated into dialog coordinates because the event goes to the window.
void press(QDialog& dialog, QWidget* target, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers) {
    QVERIFY2(target->isVisible(), qPrintable(target->objectName()));
    QTest::mouseClick(dialog.windowHandle(), button, modifiers,
                      target->mapTo(&dialog, QPoint(2, 2)));
    settle();
}

void press(QDialog& dialog, const QString& name, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers) {
    press(dialog, control(dialog, name), button, modifiers);
}

void doubleClick(QDialog& dialog, QWidget* target) {
    QVERIFY2(target->isVisible(), qPrintable(target->objectName()));
    QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       target->mapTo(&dialog, QPoint(2, 2)));
    settle();
}

// The order matters: handling queued events may itself call deleteLater. processEvents alone need
// not deliver such deletions, so they are sent explicitly, for every receiver.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void hover(QWidget* widget, bool entering) {
    if (entering) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
}

void moveAway(QDialog& dialog) {
    const QWidget* clientArea = control(dialog, QStringLiteral("Label4"))->parentWidget();
    QTest::mouseMove(dialog.windowHandle(), clientArea->mapTo(&dialog, QPoint(2, 40)));
}

void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

// setFixedWidth takes the width without the frame: for an outer width of 400 and a frame 16 wide
// in all, the dialog gets 384.
void setOuterWidth(QDialog& dialog, int outerWidth) {
    const int frame = dialog.frameGeometry().width() - dialog.width();
    dialog.setFixedWidth(outerWidth - frame);
}

void addRows(QDialog& dialog, const QString& count) {
    Act::click(dialog, QStringLiteral("ButtonKoef"));
    Act::type(dialog, QStringLiteral("Edit2"), count);
    Act::click(dialog, QStringLiteral("ButtonDobav"));
    settle();
}

// The name check keeps another popup from being mistaken for the kind menu. A caption that matches
// no item clicks nothing, and the items are still returned for the caller to inspect.
QList<QAction*> chooseKind(QDialog& dialog, QWidget* target, const QString& caption) {
    press(dialog, target, Qt::RightButton, Qt::NoModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || menu->objectName() != QStringLiteral("KindMenu")) {
        qFatal("no KindMenu opened on %s", qPrintable(target->objectName()));
    }
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items) {
        if (item->text() == caption) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(item).center());
        }
    }
    closePopups();
    return items;
}

void trigger(QDialog& dialog, const QString& action) {
    control<QAction>(dialog, action)->trigger();
    settle();
}

// The step must not be empty, since its first character is read at once. Prefixes are decided
// before the separators are searched for.
void perform(QDialog& dialog, const QString& step) {
    const QString rest = step.mid(1);
    switch (step.front().unicode()) {
    case '+':
        press(dialog, rest, Qt::LeftButton, Qt::ShiftModifier);
        return;
    case '^':
        press(dialog, rest, Qt::LeftButton, Qt::ControlModifier);
        return;
    case '!':
        press(dialog, rest, Qt::RightButton, Qt::NoModifier);
        closePopups();
        return;
    case '*':
        doubleClick(dialog, control(dialog, rest));
        return;
    case '@':
        trigger(dialog, rest);
        return;
    case '#':
        addRows(dialog, rest);
        return;
    default:
        break;
    }
    // The first equals sign splits the step and wins over ">": "Edit2=a>b" types "a>b" into Edit2,
    // and "Edit2=" types an empty text.
    if (const int equals = step.indexOf(QLatin1Char('=')); equals > 0) {
        Act::type(dialog, step.left(equals), step.mid(equals + 1));
    } else if (const int kind = step.indexOf(QLatin1Char('>')); kind > 0) {
        chooseKind(dialog, control(dialog, step.left(kind)), step.mid(kind + 1));
    } else {
        press(dialog, step, Qt::LeftButton, Qt::NoModifier);
    }
}

void perform(QDialog& dialog, const QStringList& steps) {
    for (const QString& step : steps) {
        perform(dialog, step);
    }
}

} // namespace UravGestures
