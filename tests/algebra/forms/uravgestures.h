#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

class QAction;
class QWidget;

// A user's hand on the algebraic input dialog: finding its controls by name
// and acting on them through the dialog's window, as the mouse and keyboard do.
namespace UravGestures {

// The control with this object name, or null.
template <typename Control = QWidget> Control* find(QDialog& dialog, const QString& name) {
    return dialog.findChild<Control*>(name);
}

// The control with this object name; a test without it cannot go on.
template <typename Control = QWidget> Control* control(QDialog& dialog, const QString& name) {
    auto* found = find<Control>(dialog, name);
    if (!found) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

QString textOf(QDialog& dialog, const QString& box);
int xOf(QDialog& dialog, const QString& name);
bool shown(QDialog& dialog, const QString& name);
QColor colourOf(QDialog& dialog, const QString& label);

// A click through the dialog's window: it lands on whatever control stands at
// that point, and a right click brings the context menu too. Controls that an
// action retires are gone once it returns.
void press(QDialog& dialog, QWidget* target, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers);
void press(QDialog& dialog, const QString& name, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers);
void doubleClick(QDialog& dialog, QWidget* target);
// Lets the dialog handle what the window system has queued, as the event loop
// does between two gestures, and destroys the controls whose destruction
// waits for the end of an event.
void settle();
// The pointer entering or leaving a control.
void hover(QWidget* widget, bool entering);
// Moves the pointer to a bare spot of the dialog, off every control.
void moveAway(QDialog& dialog);
// Closes any popup menu left open.
void closePopups();

// Gives the dialog the outer width that its screen test reads.
void setOuterWidth(QDialog& dialog, int outerWidth);
// "Добавить коэффициенты", the count typed into Edit2, then "Добавить".
void addRows(QDialog& dialog, const QString& count);
// A right click on a denominator's X label or free box opens its KindMenu;
// the item with this caption is clicked. Returns the menu's items.
QList<QAction*> chooseKind(QDialog& dialog, QWidget* target, const QString& caption);
// The action with this object name, triggered as its menu item is clicked.
void trigger(QDialog& dialog, const QString& action);

// One step of a test's user: "Name" clicks a control, "+Name" shift-clicks,
// "^Name" ctrl-clicks, "!Name" right-clicks, "*Name" double-clicks,
// "Name=text" types into a box, "@Name" triggers a menu item, "#text" asks
// for that many rows, "Name>Caption" chooses a kind in a KindMenu.
void perform(QDialog& dialog, const QString& step);
void perform(QDialog& dialog, const QStringList& steps);

} // namespace UravGestures
