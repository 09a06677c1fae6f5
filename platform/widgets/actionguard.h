#pragma once

#include <QObject>
#include <QSet>

#include <functional>

class QAbstractButton;
class QAction;

// One action of a window at a time. Every control of the window starts its
// action through the guard; while one runs (its dialogs open, its solve under
// way) any other press does nothing, however it comes: a click, a key, a
// shortcut, a menu or a screen reader. A button's click counts only when its
// press began while nothing ran, so a press made during an action does
// nothing when that action ends either (a screen reader's press clicks a
// moment after it is made).
class ActionGuard : public QObject {
public:
    explicit ActionGuard(QObject* parent = nullptr);

    // Runs the action unless another one runs; false when it is refused.
    bool start(const std::function<void()>& action);
    bool running() const { return running_; }

    // A click of the button starts the action through the guard.
    void onClick(QAbstractButton& button, std::function<void()> action);
    // The item, chosen from a menu or by its shortcut, starts the action through the guard.
    void onTrigger(QAction& item, std::function<void()> action);
    // A tick or untick of the check box, however it comes (a screen reader
    // toggles it without a click), starts the action through the guard; one
    // made while another action runs is taken back.
    void onToggle(QAbstractButton& box, std::function<void()> action);

private:
    bool running_ = false;
    QSet<const QAbstractButton*> pressedWhileIdle_;
};
