#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// Enter in a box presses the given button. In the count box of an equation
// dialog's add panel it presses the panel's own button ("Добавить") instead
// of the dialog's default OK, so that typing a count and pressing Enter adds
// that many terms and does not close the dialog; on a button of the main
// window, which has no default button, it presses that button itself. The
// window given as its owner keeps it.
class EnterPresses : public QObject {
public:
    EnterPresses(QWidget& box, QAbstractButton& button, QObject* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton& button_;
};
