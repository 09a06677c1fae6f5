#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

#include <utility>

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

// The "OK" and "Отмена" of a small dialog at their design places: "OK",
// named ButtonOK, is the default button, and each press goes to the dialog's
// handler of that button. Returns "OK", then "Отмена".
template <typename Dialog>
std::pair<QPushButton*, QPushButton*>
okCancelButtons(Dialog* dialog, const QString& cancelName, const QRect& okPlace,
                const QRect& cancelPlace, void (Dialog::*okClick)(),
                void (Dialog::*cancelClick)()) {
    QPushButton* ok =
        dialogButton(dialog, QStringLiteral("ButtonOK"), QStringLiteral("OK"), okPlace);
    QPushButton* cancel = dialogButton(dialog, cancelName, QStringLiteral("Отмена"), cancelPlace);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, okClick);
    QObject::connect(cancel, &QPushButton::clicked, dialog, cancelClick);
    return {ok, cancel};
}
