#pragma once

#include "equationdialog/model/centredstep.h"
#include "equationdialog/model/screenwidthlimit.h"

class MessageDialogs;
class QWidget;

// Grows and shrinks an equation dialog's window in place: the screen test
// before every widening, refused with "Слишком много коэффициентов", and the
// change of width with the move of the left edge that keeps the window centred
// where it stands. The window has a fixed size, as a single-border dialog does.
class DialogWidener {
public:
    DialogWidener(QWidget& window, MessageDialogs& messages, ScreenWidthLimit limit);

    // True when the screen still holds the window's current outer width plus growth.
    bool fits(int growth) const;
    // Like fits, and shows "Слишком много коэффициентов" when the screen does not.
    bool mayWiden(int growth) const;
    // Widens the window by the step's width and moves its left edge by the step's left.
    void apply(const CentredStep& step);

private:
    QWidget& window_;
    MessageDialogs& messages_;
    ScreenWidthLimit limit_;
};
