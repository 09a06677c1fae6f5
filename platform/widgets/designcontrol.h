#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

// A control of a window's design, created with its object name at its place in
// the parent's client area.
template <typename Control>
Control* designControl(QWidget* parent, const QString& name, const QRect& place) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

// The same for a control with a caption of its own.
template <typename Control>
Control* designControl(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& place) {
    auto* control = new Control(caption, parent);
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

// A push button of a dialog, which Enter does not press unless it is the default.
inline QPushButton* dialogButton(QWidget* parent, const QString& name, const QString& caption,
                                 const QRect& place) {
    auto* button = designControl<QPushButton>(parent, name, caption, place);
    button->setAutoDefault(false);
    return button;
}
