/*
 * Lets QLineEdit handle a press, release, double click, enter or leave first, so its cursor and
 * selection are up to date when the signal goes out.
 */
#include "platform/widgets/gestureedit.h"

GestureEdit::GestureEdit(QWidget* parent) : QLineEdit(parent) {}

void GestureEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    dispatch_.press(*event);
}
void GestureEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    dispatch_.release(*event);
}
void GestureEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    dispatch_.doubleClick(*event);
}
void GestureEdit::enterEvent(QEnterEvent* event) {
    QLineEdit::enterEvent(event);
    emit entered();
}
void GestureEdit::leaveEvent(QEvent* event) {
    QLineEdit::leaveEvent(event);
    emit left();
}
// QLineEdit's own handler is left out, as it would open the standard menu.
void GestureEdit::contextMenuEvent(QContextMenuEvent* event) {
    dispatch_.contextMenu(*event);
}
