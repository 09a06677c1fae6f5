/*
 * Tests the guard that lets one action run at a time, with buttons, menu actions and check boxes
 * bound to it. The handlers count or set a flag, and start runs its action before it returns, so
 * the results can be read straight after the call. Input made inside a running action must start
 * nothing, even when its click arrives after the action has ended, and the guard must be free
 * again however the action ends.
 */
#include "platform/widgets/actionguard.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include <stdexcept>

namespace {

// How a press reaches the button: a mouse press and release, or a screen
// reader's press, which clicks a moment after it is made.
enum class Press { Mouse, Animated };

} // namespace

// The macro specialises a Qt template, so it stands at global scope, outside the unnamed
// namespace; without it the data column could not hold a Press.
Q_DECLARE_METATYPE(Press)

class TestActionGuard : public QObject {
    Q_OBJECT
private slots:
    void aClickOrTriggerStartsItsAction();
    void nothingStartsWhileAnActionRuns();
    void aPressMadeDuringAnActionDoesNothingWhenItEnds_data();
    void aPressMadeDuringAnActionDoesNothingWhenItEnds();
    void anActionThatThrowsEndsAllTheSame();
    void aToggleDuringAnActionIsTakenBack();
};

void TestActionGuard::aClickOrTriggerStartsItsAction() {
    ActionGuard guard;
    QPushButton button;
    QAction item;
    int clicks = 0;
    int triggers = 0;
    guard.onClick(button, [&clicks] { ++clicks; });
    guard.onTrigger(item, [&triggers] { ++triggers; });
    button.click();
    item.trigger();
    QCOMPARE(clicks, 1);
    QCOMPARE(triggers, 1);
    QVERIFY(!guard.running());
}

void TestActionGuard::nothingStartsWhileAnActionRuns() {
    ActionGuard guard;
    QPushButton button;
    QAction item;
    bool nestedRan = false;
    guard.onClick(button, [&nestedRan] { nestedRan = true; });
    guard.onTrigger(item, [&nestedRan] { nestedRan = true; });
    // Both flags start with the value that would fail, so the checks pass only if the action ran
    // and the nested start returned false.
    bool nestedStarted = true;
    bool wasRunning = false;
    const bool started = guard.start([&] {
        wasRunning = guard.running();
        button.click();
        item.trigger();
        nestedStarted = guard.start([&nestedRan] { nestedRan = true; });
    });
    QVERIFY(started);
    QVERIFY(wasRunning);
    QVERIFY(!nestedStarted);
    QVERIFY(!nestedRan);
    QVERIFY(!guard.running());
}

void TestActionGuard::aPressMadeDuringAnActionDoesNothingWhenItEnds_data() {
    QTest::addColumn<Press>("press");
    QTest::newRow("mouse") << Press::Mouse;
    QTest::newRow("screen reader") << Press::Animated;
}

void TestActionGuard::aPressMadeDuringAnActionDoesNothingWhenItEnds() {
    QFETCH(Press, press);
    ActionGuard guard;
    QPushButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    bool clicked = false;
    bool ran = false;
    // Connected to the signal itself, past the guard, to prove that the click did arrive and that
    // the guard's handler was held back.
    connect(&button, &QPushButton::clicked, [&clicked] { clicked = true; });
    guard.onClick(button, [&ran] { ran = true; });
    // The press falls inside the action but its click comes after it: the mouse button is released
    // below, and animateClick clicks from a timer. By then running() is false, so the guard has to
    // judge by when the press was made.
    guard.start([&] {
        if (press == Press::Mouse) {
            QTest::mousePress(&button, Qt::LeftButton);
        } else {
            button.animateClick();
        }
    });
    if (press == Press::Mouse) {
        QTest::mouseRelease(&button, Qt::LeftButton);
    }
    QTRY_VERIFY(clicked);
    QVERIFY(!ran);
    // The next press, made while nothing runs, counts.
    button.click();
    QVERIFY(ran);
}

void TestActionGuard::anActionThatThrowsEndsAllTheSame() {
    ActionGuard guard;
    // The exception must pass through start to the caller and still clear the running state, or
    // the second start below would be refused.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             guard.start([] { throw std::runtime_error("fault"); }));
    QVERIFY(!guard.running());
    bool ran = false;
    QVERIFY(guard.start([&ran] { ran = true; }));
    QVERIFY(ran);
}

// A check box ticked while an action runs, by a click or a screen reader's
// toggle, is unticked again and starts nothing; ticked while idle, it starts
// its action.
void TestActionGuard::aToggleDuringAnActionIsTakenBack() {
    ActionGuard guard;
    QCheckBox box;
    int ticks = 0;
    guard.onToggle(box, [&ticks] { ++ticks; });
    // Both calls emit toggled, the first as a user's click and the second as a change made
    // directly, so both ways to the handler are tried.
    guard.start([&box] {
        box.click();
        box.toggle();
    });
    QVERIFY(!box.isChecked());
    QCOMPARE(ticks, 0);
    // The box is unticked here, so this one flip ticks it and runs the action once.
    box.toggle();
    QVERIFY(box.isChecked());
    QCOMPARE(ticks, 1);
}

KURVINEL_TEST_MAIN(TestActionGuard)
#include "tst_actionguard.moc"
