#pragma once

#include <QObject>

// While it lives, mouse, wheel, key and shortcut input to every window of the
// program is dropped: neither delivered nor kept for later, so nothing of it
// acts once it is gone. Repaints, timers, the window manager's close and a
// screen reader's questions go on.
class InputDrop : public QObject {
public:
    InputDrop();
    ~InputDrop() override;
    InputDrop(const InputDrop&) = delete;
    InputDrop& operator=(const InputDrop&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
