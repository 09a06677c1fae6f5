#pragma once

#include "platform/widgets/gesture.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class QAction;
class QDialog;
class QLineEdit;
class QWidget;

// A user's hand on the program's windows: the one way every test acts. A mouse
// gesture given only a control goes straight to it; one given the dialog too
// goes through the dialog's window to whatever control stands at the target's
// corner, as the pointer does. Controls that a gesture retires are gone once
// it returns.
namespace Gesture {

// The mouse, straight at a control.
void click(QWidget* control, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void ctrlClick(QWidget* control);
void altClick(QWidget* control);
void rightClick(QWidget* control);
// A double click: its first click, then the double click itself.
void doubleClick(QWidget* control);
// The pointer entering or leaving a control.
void enter(QWidget* control);
void leave(QWidget* control);
// The context menu gesture; the menu it opens is closed again at once.
void contextMenu(QWidget* control);
// The context menu gesture, then a click on the item of the given name in the
// menu that opens (a disabled item takes the click and does nothing). The
// menu's name, empty when none opened or it has no such item.
QString chooseFromMenu(QWidget* control, const QString& item);

// The mouse, through the dialog's window; a right click brings the context menu too.
void press(QDialog& dialog, QWidget* target, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers);
void press(QDialog& dialog, const QString& name, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers);
void doubleClick(QDialog& dialog, QWidget* target);
// Moves the pointer through the window to this point of the area.
void moveTo(QDialog& dialog, QWidget* area, QPoint at);
// A right click on the target, then a click on the item with this caption in
// the context menu that opens (none when no item has it). The menu's items.
QList<QAction*> pickFromContextMenu(QDialog& dialog, QWidget* target, const QString& caption);

// A press as a handler receives it, for handlers called directly.
MouseGesture mouse(Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pos = QPoint(),
                   Qt::MouseButton button = Qt::LeftButton);

// The keyboard: replaces the text of a box as typing does.
void type(QLineEdit* box, const QString& text);
void type(QDialog& dialog, const QString& box, const QString& text);
// Replaces the text of a box one key event a letter, whatever the letters, as
// a keyboard with any layout types them.
void typeKeyByKey(QLineEdit* box, const QString& text);
// The names of the controls that focus visits from the one named first on,
// pressing Tab (or Shift + Tab) the given number of times.
QStringList focusWalk(QWidget& window, const QString& first, int presses, bool backwards = false);
// The same walk, as long as the names expected after the first.
QStringList visited(QWidget& window, const QStringList& expected, bool backwards = false);

// A dialog's buttons, boxes and menu items by their names.
// Clicks the button with this object name (or, failing that, this caption).
void click(QDialog& dialog, const QString& button);
// Ticks or unticks the check box with this object name by clicking it.
void setChecked(QDialog& dialog, const QString& box, bool checked);
// Presses the dialog's only or default button.
void pressDefault(QDialog& dialog);
// Closes the dialog by its window button.
void closeWindow(QDialog& dialog);
// The action with this object name, triggered as its menu item is clicked.
void trigger(QWidget& window, const QString& action);
// "Добавить коэффициенты" of an equation dialog, the count typed into the
// panel's box, then the panel's add button; the dialog is not settled after it.
void addTerms(QDialog& dialog, const QString& count);

// Lets the dialog handle what the window system has queued, as the event loop
// does between two gestures, and destroys the controls whose destruction
// waits for the end of an event.
void settle();
// Closes any popup menu left open.
void closePopups();

// One step of a test's user, written as a table cell: "Name" clicks a control,
// "+Name" shift-clicks, "^Name" ctrl-clicks, "~Name" alt-clicks, "!Name"
// right-clicks, "*Name" double-clicks, all through the window; "Name=text"
// types into a box; "@Name" triggers a menu item, "@Menu/Name" the item of
// that menu; "#count" adds terms through the add-terms panel; "Name>Caption"
// chooses in the context menu of the control.
void perform(QDialog& dialog, const QString& step);
void perform(QDialog& dialog, const QStringList& steps);

} // namespace Gesture
