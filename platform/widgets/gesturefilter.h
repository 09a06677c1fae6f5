#pragma once

#include "platform/widgets/gesture.h"

#include <QObject>

class QWidget;

// The mouse gestures of one control as signals of their own, so that every
// named handler maps to one event. Installed on a box or a label (see
// GestureEdit, GestureLabel): the control handles each mouse event first as
// it would without the filter, then the gesture is reported. A click is a
// left press and release inside the control. The control's own context menu
// gives way to the program's (contextMenuRequested).
class GestureFilter : public QObject {
    Q_OBJECT
public:
    // Reports the gestures of control, which owns the filter.
    explicit GestureFilter(QWidget& control);

signals:
    void mouseDown(const MouseGesture& gesture);
    void clicked(const MouseGesture& gesture);
    void doubleClicked(const MouseGesture& gesture);
    void entered();
    void left();
    void contextMenuRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(const QEvent& event);

    QWidget& control_;
    bool pressed_ = false;
};
