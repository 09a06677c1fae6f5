/*
 * Ties a line edit to a GestureFilter that it owns.
 */
#include "platform/widgets/gestureedit.h"

#include "platform/widgets/gesturefilter.h"

GestureEdit::GestureEdit(QWidget* parent)
    : QLineEdit(parent), gestures_(new GestureFilter(*this)) {}
