/*
 * Lets signals from buttons, menu items and check boxes reach their actions through one shared
 * flag. An action may run a nested event loop, as an open dialog does, so further signals can
 * arrive before it returns; start refuses those. Buttons also need a remembered press, and check
 * boxes undo a refused change.
 */
#include "platform/widgets/actionguard.h"

#include <QAbstractButton>
#include <QAction>
#include <QSignalBlocker>

#include <utility>

namespace {

// Marks the guard running for as long as it lives, also when the action throws.
class Running {
public:
    explicit Running(bool& running) : running_(running) { running_ = true; }
    ~Running() { running_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& running_;
};

} // namespace

ActionGuard::ActionGuard(QObject* parent) : QObject(parent) {}

bool ActionGuard::start(const std::function<void()>& action) {
    if (running_) {
        return false;
    }
    const Running running(running_);
    action();
    return true;
}

void ActionGuard::onClick(QAbstractButton& button, std::function<void()> action) {
    const QAbstractButton* pressed = &button;
    connect(&button, &QAbstractButton::pressed, this, [this, pressed] {
        if (running_) {
            // A press released off the button gives no click and leaves its entry behind; removing
            // it here stops this press from using it.
            pressedWhileIdle_.remove(pressed);
        } else {
            pressedWhileIdle_.insert(pressed);
        }
    });
    connect(&button, &QAbstractButton::clicked, this, [this, pressed, action = std::move(action)] {
        if (pressedWhileIdle_.remove(pressed)) {
            start(action);
        }
    });
}

void ActionGuard::onTrigger(QAction& item, std::function<void()> action) {
    connect(&item, &QAction::triggered, this,
            [this, action = std::move(action)] { start(action); });
}

void ActionGuard::onToggle(QAbstractButton& box, std::function<void()> action) {
    QAbstractButton* toggled = &box;
    connect(&box, &QAbstractButton::toggled, this,
            [this, toggled, action = std::move(action)](bool checked) {
                if (!start(action)) {
                    // Unblocked, setChecked would emit toggled, re-enter this handler, be refused
                    // again and flip the box without end.
                    const QSignalBlocker silent(toggled);
                    toggled->setChecked(!checked);
                }
            });
}
