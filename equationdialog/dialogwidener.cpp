/*
 * Checks a dialog's growth against the primary screen and applies it; apply makes no check itself,
 * so callers ask fits or mayWiden first.
 */
#include "equationdialog/dialogwidener.h"

#include "messages/messagedialogs.h"
#include "platform/screen.h"
#include "platform/widgets/screenplacement.h"

#include <QWidget>

DialogWidener::DialogWidener(QWidget& window, MessageDialogs& messages, ScreenWidthLimit limit)
    : window_(window), messages_(messages), limit_(limit) {}

bool DialogWidener::fits(int growth) const {
    return limit_.allows(primaryScreenWidth(), window_.frameGeometry().width(), growth);
}

bool DialogWidener::mayWiden(int growth) const {
    if (fits(growth)) {
        return true;
    }
    messages_.show(Message::Error4);
    return false;
}

void DialogWidener::apply(const CentredStep& step) {
    // A step of left -50 and width 100 moves the right edge by 50.
    placeClient(window_, window_.geometry().adjusted(step.left, 0, step.left + step.width, 0));
}
