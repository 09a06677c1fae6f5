/*
 * Builds a label with its own gesture filter. The shown text is derived from the stored family and
 * caption together, so changing either recomputes it, and the two setters may be called in either
 * order.
 */
#include "platform/widgets/gesturelabel.h"

#include "platform/fonts.h"
#include "platform/widgets/gesturefilter.h"

GestureLabel::GestureLabel(QWidget* parent) : QLabel(parent), gestures_(new GestureFilter(*this)) {}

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
