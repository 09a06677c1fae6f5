/*
 * Keeps the logical caption and the font family, and works out the shown text again when either is
 * set, so their order does not matter. Mouse events go straight to the dispatcher.
 */
#include "platform/widgets/gesturelabel.h"

#include "platform/fonts.h"

GestureLabel::GestureLabel(QWidget* parent) : QLabel(parent) {}

void GestureLabel::setCaption(const QString& caption) {
    caption_ = caption;
    setText(Fonts::displayed(family_, caption_));
}

void GestureLabel::setProgramFont(const QString& family, int pointSize, bool bold) {
    family_ = family;
    setFont(Fonts::mapped(family, pointSize, bold));
    setText(Fonts::displayed(family_, caption_));
}

void GestureLabel::setTextColor(const QColor& color) {
    QPalette shades = palette();
    shades.setColor(QPalette::WindowText, color);
    setPalette(shades);
}

void GestureLabel::mousePressEvent(QMouseEvent* event) {
    dispatch_.press(*event);
}
void GestureLabel::mouseReleaseEvent(QMouseEvent* event) {
    dispatch_.release(*event);
}
// Qt sends another release after this; the dispatcher has forgotten the press by then, so no
// second clicked follows.
void GestureLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    dispatch_.doubleClick(*event);
}
void GestureLabel::enterEvent(QEnterEvent*) {
    emit entered();
}
void GestureLabel::leaveEvent(QEvent*) {
    emit left();
}
void GestureLabel::contextMenuEvent(QContextMenuEvent* event) {
    dispatch_.contextMenu(*event);
}
