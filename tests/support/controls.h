#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// Finding a window's controls by their object names and reading them as the
// user sees them.
namespace Controls {

// The control with this object name, or null.
template <typename Control = QWidget> Control* find(QWidget& window, const QString& name) {
    return window.findChild<Control*>(name);
}

// The control with this object name; a test without it cannot go on.
template <typename Control = QWidget> Control* control(QWidget& window, const QString& name) {
    auto* found = find<Control>(window, name);
    if (!found) {
        qFatal("no control %s on %s", qPrintable(name), qPrintable(window.objectName()));
    }
    return found;
}

QString textOf(QWidget& window, const QString& box);
int xOf(QWidget& window, const QString& name);
// Whether the control exists and is shown.
bool shown(QWidget& window, const QString& name);
// The colour a label's text is shown in.
QColor textColour(const QWidget& label);
QColor colourOf(QWidget& window, const QString& label);

// Gives the window the outer width, frame included, that screen tests read.
void setOuterWidth(QWidget& window, int outerWidth);

} // namespace Controls
