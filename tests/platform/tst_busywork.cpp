/*
 * Tests running work on another thread while the interface thread keeps handling events. The
 * work's result or exception has to come back to the caller, and while it runs the program shows a
 * wait cursor, drops input and describes its windows as busy. Several tests make the work wait for
 * a timer of the interface thread, which can fire only if events are handled during the call. The
 * second callable given to run acts on widgets while the busy state holds.
 */
#include "platform/widgets/busywork.h"
#include "tests/support/testmain.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

// Long enough for any loaded machine; the work only waits this long when the
// interface thread does not answer at all.
constexpr auto Patience = std::chrono::seconds(30);

} // namespace

class TestBusyWork : public QObject {
    Q_OBJECT
private slots:
    void runsOffTheInterfaceThreadAndGivesItsResult();
    void interfaceKeepsRunningWhileTheWorkWaits();
    void busyCursorOnlyWhileWorking();
    void failureOfTheWorkIsThrownHere();
    void inputDuringTheWorkIsDroppedNotReplayed();
    void theWindowsSayTheyAreBusyWhileWorking();
    void failureLeavesTheCursorAndInputAsTheyWere();
};

void TestBusyWork::runsOffTheInterfaceThreadAndGivesItsResult() {
    const auto here = std::this_thread::get_id();
    std::thread::id there;
    // The work writes there from its own thread; it is read only after compute has returned with
    // the result.
    const int result = BusyWork::compute([&there] {
        there = std::this_thread::get_id();
        return 42;
    });
    QCOMPARE(result, 42);
    QVERIFY(there != here);
}

// A timer of the interface thread answers the work while it waits, so the
// window is repainted and its events handled meanwhile.
void TestBusyWork::interfaceKeepsRunningWhileTheWorkWaits() {
    std::promise<void> answered;
    // Nothing handles events between this line and compute, so the timer can fire only inside
    // compute. If the interface thread were blocked there, the wait would run out and heard would
    // be false.
    QTimer::singleShot(0, [&answered] { answered.set_value(); });
    std::future<void> answer = answered.get_future();
    const bool heard = BusyWork::compute(
        [&answer] { return answer.wait_for(Patience) == std::future_status::ready; });
    QVERIFY(heard);
}

void TestBusyWork::busyCursorOnlyWhileWorking() {
    // Starts as a shape other than the expected one, so a missing override cursor fails the
    // comparison.
    Qt::CursorShape during = Qt::ArrowCursor;
    QTimer::singleShot(0, [&during] {
        if (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            during = cursor->shape();
        }
    });
    std::promise<void> seen;
    QTimer::singleShot(0, [&seen] { seen.set_value(); });
    std::future<void> seeing = seen.get_future();
    // The work ends once the second timer has fired, which keeps the busy state up while the
    // interface thread handles its timers.
    BusyWork::run([&seeing] { seeing.wait_for(Patience); });
    QCOMPARE(during, Qt::WaitCursor);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestBusyWork::failureOfTheWorkIsThrownHere() {
    // The exception is thrown on the work's thread and has to be caught here, on the caller's,
    // with the override cursor already removed.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             BusyWork::run([] { throw std::runtime_error("no value"); }));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

// Keys and clicks made while the work runs never arrive, neither then nor
// once it is done; afterwards input goes through again.
void TestBusyWork::inputDuringTheWorkIsDroppedNotReplayed() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    // Moved below the box; both children start at the window's corner, where the button would
    // cover it.
    button->move(0, 40);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    BusyWork::run([] {},
                  [box, button] {
                      QTest::keyClicks(box, QStringLiteral("12"));
                      QTest::mouseClick(button, Qt::LeftButton);
                      // Space presses the button that has the focus, so the focus moves there
                      // first and a second way to click it is tried.
                      button->setFocus();
                      QTest::keyClick(button, Qt::Key_Space);
                  });
    // Input that had been queued instead of dropped would be delivered here, before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(box->text(), QString());
    QCOMPARE(clicks, 0);
    QTest::keyClicks(box, QStringLiteral("3"));
    QTest::mouseClick(button, Qt::LeftButton);
    // Exactly "3" and not "123", and one click and not more: the new input arrives and the old
    // does not come after it.
    QCOMPARE(box->text(), QStringLiteral("3"));
    QCOMPARE(clicks, 1);
}

void TestBusyWork::theWindowsSayTheyAreBusyWhileWorking() {
    QWidget shown;
    shown.setAccessibleDescription(QStringLiteral("Поле"));
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QString during;
    // The description is read while the window is busy, when it must be the waiting message, and
    // again after run, when the window's own text must be back. The message is compared word for
    // word, so a change of its wording has to be made here too.
    BusyWork::run([] {}, [&shown, &during] { during = shown.accessibleDescription(); });
    QCOMPARE(during, QStringLiteral("Идёт вычисление, подождите"));
    QCOMPARE(shown.accessibleDescription(), QStringLiteral("Поле"));
}

// Whatever the work throws, the cursor the program showed before is back,
// the window describes itself as before, and keys and clicks go through.
void TestBusyWork::failureLeavesTheCursorAndInputAsTheyWere() {
    QWidget window;
    window.setAccessibleDescription(QStringLiteral("Поле"));
    auto* box = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    // Qt keeps override cursors as a stack; this one lies under whatever the work adds and must be
    // on top again afterwards.
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             BusyWork::run([] { throw std::runtime_error("no value"); }));
    const QCursor* after = QGuiApplication::overrideCursor();
    // The shape is copied out before the restore, which discards the cursor that the pointer
    // refers to. The restore comes before the checks because a failed QCOMPARE leaves the
    // function, and the cross would then stay for the tests after it.
    const Qt::CursorShape shapeAfter = after ? after->shape() : Qt::ArrowCursor;
    QGuiApplication::restoreOverrideCursor();
    QCOMPARE(shapeAfter, Qt::CrossCursor);
    // One restore must empty the stack; a wait cursor left behind by the failure would still be
    // found here.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QCOMPARE(window.accessibleDescription(), QStringLiteral("Поле"));
    QTest::keyClicks(box, QStringLiteral("7"));
    QCOMPARE(box->text(), QStringLiteral("7"));
}

KURVINEL_TEST_MAIN(TestBusyWork)
#include "tst_busywork.moc"
