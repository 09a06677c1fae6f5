/*
 * Reads text, position, visibility and colour from controls found by object name, and sizes a
 * window by its outer width.
 */
#include "tests/support/controls.h"

#include <QLineEdit>

namespace Controls {

QString textOf(QWidget& window, const QString& box) {
    return control<QLineEdit>(window, box)->text();
}

int xOf(QWidget& window, const QString& name) {
    return control(window, name)->x();
}

bool shown(QWidget& window, const QString& name) {
    const QWidget* found = find(window, name);
    return found && found->isVisible();
}

QColor textColour(const QWidget& label) {
    return label.palette().color(QPalette::WindowText);
}

QColor colourOf(QWidget& window, const QString& label) {
    return textColour(*control(window, label));
}

void setOuterWidth(QWidget& window, int outerWidth) {
    // With 400 inside and 416 outside the frame takes 16, so an outer width of 500 fixes the
    // inside at 484.
    const int frame = window.frameGeometry().width() - window.width();
    window.setFixedWidth(outerWidth - frame);
}

} // namespace Controls
