#include "equationdialog/dialogwidener.h"

#include "app/messages/messagedialogs.h"
#include "platform/screen.h"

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
    window_.setFixedWidth(window_.width() + step.width);
    window_.move(window_.x() + step.left, window_.y());
}
