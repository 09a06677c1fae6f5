/*
 * Creates the labels of an equation line and handles its controls in groups, passing over null
 * entries so that callers can list controls that may not exist. Retiring and looking up work
 * together: a retired control remains a child of the dialog until the event loop deletes it, and
 * its emptied object name is what hides it from spokenBox.
 */
#include "equationdialog/linewidgets.h"

#include "platform/fonts.h"
#include "platform/widgets/gesturefilter.h"
#include "platform/widgets/gesturelabel.h"

#include <QLineEdit>

GestureLabel* lineLabel(QWidget* parent, const QString& name, const QString& caption, int pointSize,
                        const QRect& place) {
    auto* label = designControl<GestureLabel>(parent, name, place);
    label->setProgramFont(Fonts::TimesNewRoman, pointSize, true);
    label->setCaption(caption);
    label->setTextColor(LineColour);
    return label;
}

GestureLabel* pointedLabel(QWidget* parent, const QString& name, const QString& caption,
                           int pointSize, const QRect& place) {
    GestureLabel* label = lineLabel(parent, name, caption, pointSize, place);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void moveToX(QWidget* control, int x) {
    if (control) {
        control->move(x, control->y());
    }
}

void showNow(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        if (control) {
            control->show();
        }
    }
}

void retire(QWidget* control) {
    if (control) {
        control->hide();
        // Emptied at once, because the deletion comes later and a new control may need the name
        // before then.
        control->setObjectName(QString());
        control->deleteLater();
    }
}

void retire(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        retire(control);
    }
}

void clearBoxes(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes) {
        if (box) {
            box->clear();
        }
    }
}

void reactToHover(GestureLabel* label) {
    // The label is also the context object, so the connection ends with it and the captured
    // pointer is not used after its destruction.
    QObject::connect(label->gestures(), &GestureFilter::entered, label,
                     [label] { label->setTextColor(HoverColour); });
    QObject::connect(label->gestures(), &GestureFilter::left, label,
                     [label] { label->setTextColor(LineColour); });
}

QLineEdit* spokenBox(const QWidget& dialog, const QString& spokenName) {
    for (QLineEdit* found : dialog.findChildren<QLineEdit*>()) {
        // retire leaves the accessible name in place, so the object name must be checked as well.
        if (found->accessibleName() == spokenName && !found->objectName().isEmpty()) {
            return found;
        }
    }
    return nullptr;
}
