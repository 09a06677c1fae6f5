#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// Enter in the count box of an equation dialog's add panel presses the
// panel's own button ("Добавить") instead of the dialog's default OK, so that
// typing a count and pressing Enter adds that many terms and does not close
// the dialog. The dialog owns it.
class EnterPresses : public QObject {
public:
    EnterPresses(QWidget& box, QAbstractButton& button, QObject* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton& button_;
};
