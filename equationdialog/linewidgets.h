#pragma once

#include "platform/widgets/designcontrol.h"

#include <QRect>
#include <QString>

#include <initializer_list>

class GestureLabel;
class QLineEdit;
class QWidget;

// The controls of an equation line and what both equation dialogs do with
// them. Boxes and labels are created at x 0 and put in place by the dialog's
// layout; controls created at run time are shown at once, and controls taken
// away are retired.

// Every "X", "/", "...", bracket, function name and bar of a line is blue,
// red under the pointer, and a marked one green.
constexpr Qt::GlobalColor LineColour = Qt::blue;
constexpr Qt::GlobalColor HoverColour = Qt::red;
constexpr Qt::GlobalColor MarkColour = Qt::darkGreen;

constexpr int LineBoxHeight = 21;

// A bold blue "Times New Roman" label of the line.
GestureLabel* lineLabel(QWidget* parent, const QString& name, const QString& caption, int pointSize,
                        const QRect& place);
// The same with the hand cursor, for a label that answers the mouse.
GestureLabel* pointedLabel(QWidget* parent, const QString& name, const QString& caption,
                           int pointSize, const QRect& place);

// A number box of the line at the given top.
template <typename Box = QLineEdit>
Box* lineBox(QWidget* parent, const QString& name, int top, int width) {
    return designControl<Box>(parent, name, QRect(0, top, width, LineBoxHeight));
}

// Moves a control along the line, its top unchanged; a missing control (null) stays missing.
void moveToX(QWidget* control, int x);

// Run-time controls are shown at once, since the dialog may already be open.
void showNow(std::initializer_list<QWidget*> controls);

// Hides a control at once and destroys it once the event being handled is
// over, since it may be the very control whose press takes it away; it
// answers to its name no more. A missing control (null) is passed over.
void retire(QWidget* control);
void retire(std::initializer_list<QWidget*> controls);

// The box of the dialog that a screen reader calls by this name; null when
// there is none. A retired box, which answers to its name no more, is passed over.
QLineEdit* spokenBox(const QWidget& dialog, const QString& spokenName);

// Empties the boxes given; missing ones (null) are passed over.
void clearBoxes(std::initializer_list<QLineEdit*> boxes);

// The label turns red under the pointer and blue again when it leaves.
void reactToHover(GestureLabel* label);
