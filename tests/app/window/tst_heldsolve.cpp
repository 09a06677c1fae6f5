#include "tests/app/window/tabbench.h"
#include "tests/support/testmain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

using Tab = TabBench::Tab;

const QString BusyDescription = QStringLiteral("Идёт вычисление, подождите");

// How a user or a screen reader presses a button of the main window.
enum class Press { Click, Return, Space, Accessible };

// The buttons of either page of the main window, each with its tab.
struct PageButton {
    Tab tab;
    const char* name;
};
const PageButton PageButtons[] = {
    {Tab::Algebraic, "ZadUrav"},     {Tab::Algebraic, "ButtonChisl"},
    {Tab::Algebraic, "ButtonKorni"}, {Tab::Algebraic, "ButtonColor"},
    {Tab::Trig, "ButtonZ"},          {Tab::Trig, "PDJXPButton1"},
    {Tab::Trig, "ButtonKor1"},       {Tab::Trig, "Butto"},
    {Tab::Algebraic, "BoxColor"},    {Tab::Trig, "Box1"},
};

// A screen reader's press: the button's own accessible action.
void pressAccessibly(QAbstractButton& button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// A screen reader ticks a check box with its toggle action, without a click.
void toggleAccessibly(QAbstractButton& box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

void press(QAbstractButton& button, Press how) {
    switch (how) {
    case Press::Click:
        QTest::mouseClick(&button, Qt::LeftButton);
        break;
    case Press::Return:
        button.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&button, Qt::Key_Return);
        break;
    case Press::Space:
        button.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&button, Qt::Key_Space);
        break;
    case Press::Accessible:
        if (button.isCheckable()) {
            toggleAccessibly(button);
        } else {
            pressAccessibly(button);
        }
        break;
    }
}

// Notes whose screen reader's press has ended: the button's timer that
// clicks it a moment after the press has fired. Made after the program, it
// sees the timer before the program does.
class PressEnds : public QObject {
public:
    PressEnds() { QCoreApplication::instance()->installEventFilter(this); }
    ~PressEnds() override { QCoreApplication::instance()->removeEventFilter(this); }
    PressEnds(const PressEnds&) = delete;
    PressEnds& operator=(const PressEnds&) = delete;
    bool endedFor(const QAbstractButton* button) const { return ended_.contains(button); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && qobject_cast<QAbstractButton*>(watched)) {
            ended_.insert(watched);
        }
        return false;
    }

private:
    QSet<const QObject*> ended_;
};

struct HeldBench;
// A gesture on the main window as a whole: a shortcut, a menu.
using WindowGesture = std::function<void(HeldBench&)>;

// The program shown, its solves held while the test acts during them.
struct HeldBench : TabBench {
    HeldBench() {
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    // x^2 - 2 = 0 on the algebraic tab, sin x = 0 on the trigonometric one,
    // the tab in front; during the first busy work of the solve the test's
    // action runs.
    void solveHolding(Tab tab, const std::function<void()>& duringTheSolve) {
        bool held = false;
        runner.setWorkHold([&held, &duringTheSolve] {
            if (!held) {
                held = true;
                duringTheSolve();
            }
        });
        solveOnce(tab);
        runner.setWorkHold({});
        QVERIFY(held);
    }
    void solveOnce(Tab tab) {
        bringToFront(tab);
        if (tab == Tab::Algebraic) {
            solve({{1.0, 2.0}, {-2.0, FreeExp}}, QStringLiteral("3"));
        } else {
            solve({TrigTerms::Term{}, TrigTerms::Empty}, 0.0, QStringLiteral("2"));
        }
    }

    const QImage& field(Tab tab) {
        return tab == Tab::Algebraic ? window.algebraicField().image() : window.trigField().image();
    }
    QAbstractButton* button(const char* name) {
        return control<QAbstractButton>(QString::fromLatin1(name));
    }
    bool exposed = false;
};

// The held bench is as after one solve of its tab without anything pressed:
// the same dialogs shown, the same graphs on record and pixels on the field,
// the roots listed once.
void isAsAfterOneSolve(HeldBench& bench, Tab tab) {
    HeldBench once;
    once.solveOnce(tab);
    QVERIFY(bench.script.unexpected().isEmpty());
    QCOMPARE(bench.script.shownNames(), once.script.shownNames());
    QCOMPARE(bench.state.algebra.History.GraphCount, once.state.algebra.History.GraphCount);
    QCOMPARE(bench.state.trig.FieldGraphs.count(), once.state.trig.FieldGraphs.count());
    QCOMPARE(bench.state.ColorTarget, once.state.ColorTarget);
    QVERIFY(bench.field(Tab::Algebraic) == once.field(Tab::Algebraic));
    QVERIFY(bench.field(Tab::Trig) == once.field(Tab::Trig));
    QVERIFY(bench.window.isVisible());
    for (const char* control : {"BoxColor", "Box1", "ButtonColor", "Butto"}) {
        QCOMPARE(bench.button(control)->isChecked(), once.button(control)->isChecked());
        QCOMPARE(bench.button(control)->isVisible(), once.button(control)->isVisible());
    }
    bench.script.clearShown();
    once.script.clearShown();
    QCOMPARE(bench.rootsShown(tab), once.rootsShown(tab));
    QCOMPARE(bench.script.shownNames(), once.script.shownNames());
}

// A solve on either tab, the tab in front, the precision answered.
using Solve = std::function<void(TabBench&)>;

// Long enough for any solve here, in case the program never quits.
constexpr int QuitWaitMs = 60000;
constexpr int NeverQuit = 1;

} // namespace

Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(WindowGesture)
Q_DECLARE_METATYPE(Solve)

// While a solve runs, nothing else starts, then or after it, however it is
// asked for; two presses in a row never stack two dialogs.
class TestHeldSolve : public QObject {
    Q_OBJECT
private slots:
    void pressDuringTheSolveStartsNothing_data();
    void pressDuringTheSolveStartsNothing();
    void menuAndShortcutsDuringTheSolveStartNothing_data();
    void menuAndShortcutsDuringTheSolveStartNothing();
    void theWindowSaysItIsBusyDuringTheSolve();
    void closingTheWindowDuringTheSolveEndsItAfterTheSolve();
    void closingTheWindowDuringTheSolveOpensNoDialogAfterIt_data();
    void closingTheWindowDuringTheSolveOpensNoDialogAfterIt();
    void twoAccessiblePressesInARowOpenOneDialog_data();
    void twoAccessiblePressesInARowOpenOneDialog();
    void eachSolveListsItsOwnRootsOnly_data();
    void eachSolveListsItsOwnRootsOnly();
};

void TestHeldSolve::pressDuringTheSolveStartsNothing_data() {
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Press>("how");
    for (const PageButton& row : PageButtons) {
        for (const auto& [pressName, how] :
             {std::pair{"click", Press::Click}, std::pair{"Return", Press::Return},
              std::pair{"Space", Press::Space}, std::pair{"accessible press", Press::Accessible}}) {
            QTest::addRow("%s, %s", row.name, pressName)
                << row.tab << QString::fromLatin1(row.name) << how;
        }
        // A screen reader reaches the buttons of the page behind as well.
        const Tab other = row.tab == Tab::Algebraic ? Tab::Trig : Tab::Algebraic;
        QTest::addRow("%s, accessible press from the other tab", row.name)
            << other << QString::fromLatin1(row.name) << Press::Accessible;
    }
}

void TestHeldSolve::pressDuringTheSolveStartsNothing() {
    QFETCH(Tab, tab);
    QFETCH(QString, button);
    QFETCH(Press, how);
    HeldBench bench;
    QVERIFY(bench.exposed);
    QAbstractButton* pressed = bench.button(qPrintable(button));
    const PressEnds ends;
    bench.solveHolding(tab, [pressed, how] { press(*pressed, how); });
    // A screen reader's press ends a moment after the solve.
    if (how == Press::Accessible && !pressed->isCheckable()) {
        QTRY_VERIFY(ends.endedFor(pressed));
    }
    isAsAfterOneSolve(bench, tab);
}

void TestHeldSolve::menuAndShortcutsDuringTheSolveStartNothing_data() {
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<WindowGesture>("gesture");
    const auto shortcut = [](QKeyCombination keys) {
        return WindowGesture([keys](HeldBench& bench) {
            QTest::keyClick(&bench.window, keys.key(), keys.keyboardModifiers());
        });
    };
    for (const Tab tab : {Tab::Algebraic, Tab::Trig}) {
        const char* tabName = tab == Tab::Algebraic ? "algebraic" : "trigonometric";
        QTest::addRow("Ctrl+Z, %s", tabName) << tab << shortcut(Qt::ControlModifier | Qt::Key_Z);
        QTest::addRow("Ctrl+P, %s", tabName) << tab << shortcut(Qt::ControlModifier | Qt::Key_P);
        QTest::addRow("F1, %s", tabName) << tab << shortcut(QKeyCombination(Qt::Key_F1));
        QTest::addRow("Alt+П, %s", tabName) << tab << WindowGesture([](HeldBench& bench) {
            QTest::sendKeyEvent(QTest::Click, &bench.window, Qt::Key(0x041F), QStringLiteral("п"),
                                Qt::AltModifier);
        });
        QTest::addRow("click on the menu bar, %s", tabName)
            << tab << WindowGesture([](HeldBench& bench) {
                   QMenuBar* bar = bench.window.menuBar();
                   QTest::mouseClick(bar, Qt::LeftButton, {},
                                     bar->actionGeometry(bar->actions().front()).center());
               });
        for (const char* item :
             {"N2NewPole", "N3", "NUndo", "N4", "NPrint", "N6Masch", "N6", "NHelp", "N8"}) {
            QTest::addRow("%s, %s", item, tabName)
                << tab << WindowGesture([item](HeldBench& bench) {
                       bench.trigger(QString::fromLatin1(item));
                   });
        }
    }
}

void TestHeldSolve::menuAndShortcutsDuringTheSolveStartNothing() {
    QFETCH(Tab, tab);
    QFETCH(WindowGesture, gesture);
    HeldBench bench;
    QVERIFY(bench.exposed);
    bench.solveHolding(tab, [&bench, &gesture] { gesture(bench); });
    for (const QMenu* menu : bench.window.findChildren<QMenu*>()) {
        QVERIFY2(!menu->isVisible(), qPrintable(menu->objectName()));
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(window == &bench.window || !window->isVisible(), qPrintable(window->objectName()));
    }
    isAsAfterOneSolve(bench, tab);
}

// A screen reader may tell the user why nothing answers.
void TestHeldSolve::theWindowSaysItIsBusyDuringTheSolve() {
    HeldBench bench;
    QVERIFY(bench.exposed);
    QString during;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bench.solveHolding(Tab::Trig, [&bench, &during, &cursor] {
        during =
            QAccessible::queryAccessibleInterface(&bench.window)->text(QAccessible::Description);
        cursor = QGuiApplication::overrideCursor()->shape();
    });
    QCOMPARE(during, BusyDescription);
    QCOMPARE(cursor, Qt::WaitCursor);
    QCOMPARE(QAccessible::queryAccessibleInterface(&bench.window)->text(QAccessible::Description),
             QString());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

// As Alt + F4 does: the window manager asks the window to close.
void TestHeldSolve::closingTheWindowDuringTheSolveEndsItAfterTheSolve() {
    HeldBench bench;
    QVERIFY(bench.exposed);
    bool visibleAfterTheClose = true;
    bench.solveHolding(Tab::Trig, [&bench, &visibleAfterTheClose] {
        QCloseEvent close;
        QCoreApplication::sendEvent(bench.window.windowHandle(), &close);
        visibleAfterTheClose = bench.window.isVisible();
    });
    QVERIFY(!visibleAfterTheClose);
    QVERIFY(!bench.window.isVisible());
    QCOMPARE(bench.state.trig.FieldGraphs.count(), 1);
    QCOMPARE(bench.state.trig.Roots.TrigRootCount, 7);
}

void TestHeldSolve::closingTheWindowDuringTheSolveOpensNoDialogAfterIt_data() {
    QTest::addColumn<Solve>("solve");
    QTest::newRow("x^2 + 1 = 0, no roots") << Solve([](TabBench& bench) {
        bench.bringToFront(Tab::Algebraic);
        bench.solve({{1.0, 2.0}, {1.0, FreeExp}}, QStringLiteral("3"));
    });
    QTest::newRow("sin x + 2 = 0, no roots") << Solve([](TabBench& bench) {
        bench.bringToFront(Tab::Trig);
        bench.solve({TrigTerms::Term{}, TrigTerms::Empty}, 2.0, QStringLiteral("2"));
    });
    QTest::newRow("sin x - sin x = 0, an identity") << Solve([](TabBench& bench) {
        bench.bringToFront(Tab::Trig);
        bench.solve({TrigTerms::Term{}, TrigTerms::Term{.coefficient = -1.0}}, 0.0,
                    QStringLiteral("2"));
    });
}

// The solve's message would open over a closed program, which then never
// ends: once the window is closed the solve ends without it, and the
// application's event loop returns.
void TestHeldSolve::closingTheWindowDuringTheSolveOpensNoDialogAfterIt() {
    QFETCH(Solve, solve);
    TabBench alone;
    solve(alone);
    const QStringList shownAlone = alone.script.shownNames();

    HeldBench bench;
    QVERIFY(bench.exposed);
    bool held = false;
    QStringList shownBeforeTheClose;
    bench.runner.setWorkHold([&bench, &held, &shownBeforeTheClose] {
        if (!held) {
            held = true;
            shownBeforeTheClose = bench.script.shownNames();
            QCloseEvent close;
            QCoreApplication::sendEvent(bench.window.windowHandle(), &close);
        }
    });
    bool solved = false;
    QTimer::singleShot(0, &bench.window, [&bench, &solve, &solved] {
        solve(bench);
        solved = true;
    });
    QTimer neverQuits;
    neverQuits.setSingleShot(true);
    QObject::connect(&neverQuits, &QTimer::timeout, [] { QCoreApplication::exit(NeverQuit); });
    neverQuits.start(QuitWaitMs);
    const int exitCode = QApplication::exec();
    // Qt's own quit event, posted as the window closed, must not end a later loop.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
    QCOMPARE(exitCode, 0);
    QVERIFY(held);
    QVERIFY(solved);
    QVERIFY(!bench.window.isVisible());
    // Without the close, the solve ends in a message.
    QVERIFY2(shownAlone.size() > shownBeforeTheClose.size(), qPrintable(shownAlone.join(u", ")));
    QVERIFY(bench.script.unexpected().isEmpty());
    QCOMPARE(bench.script.shownNames(), shownBeforeTheClose);
}

void TestHeldSolve::twoAccessiblePressesInARowOpenOneDialog_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("roots, then solve") << "ButtonKorni"
                                       << "ButtonChisl";
    QTest::newRow("solve, then roots") << "ButtonChisl"
                                       << "ButtonKorni";
    QTest::newRow("equation, then solve") << "ZadUrav"
                                          << "ButtonChisl";
    QTest::newRow("trigonometric roots, then solve") << "ButtonKor1"
                                                     << "PDJXPButton1";
    QTest::newRow("trigonometric solve, then equation") << "PDJXPButton1"
                                                        << "ButtonZ";
}

// The second press ends while the first one's dialog is open: it does nothing.
void TestHeldSolve::twoAccessiblePressesInARowOpenOneDialog() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    HeldBench alone;
    alone.click(first);
    QVERIFY(!alone.script.shown().empty());
    const QStringList shownAlone = alone.script.shownNames();

    HeldBench bench;
    QAbstractButton* secondButton = bench.button(qPrintable(second));
    const PressEnds ends;
    bench.script.expect(shownAlone.front(), [&ends, secondButton](QDialog&) {
        QTRY_VERIFY(ends.endedFor(secondButton));
    });
    pressAccessibly(*bench.button(qPrintable(first)));
    pressAccessibly(*secondButton);
    QVERIFY(secondButton->isDown());
    QTRY_VERIFY(bench.script.finished());
    QCOMPARE(bench.script.shownNames(), shownAlone);
}

void TestHeldSolve::eachSolveListsItsOwnRootsOnly_data() {
    QTest::addColumn<Tab>("tab");
    QTest::newRow("algebraic") << Tab::Algebraic;
    QTest::newRow("trigonometric") << Tab::Trig;
}

// A second solve with fewer roots than the first lists its own, each once.
void TestHeldSolve::eachSolveListsItsOwnRootsOnly() {
    QFETCH(Tab, tab);
    TabBench bench;
    bench.bringToFront(tab);
    bench.tickRandomColour(tab);
    QStringList expected;
    if (tab == Tab::Algebraic) {
        bench.solve({{1.0, 2.0}, {-2.0, FreeExp}}, QStringLiteral("3"));
        QCOMPARE(bench.rootsShown(tab).size(), 2);
        bench.solve({{1.0, 1.0}, {-1.0, FreeExp}}, QStringLiteral("3"));
        expected = {QStringLiteral("1")};
    } else {
        // sin 2x = 0 has the 15 roots kπ/2, |k| <= 7, within ±3,5π; sin x = 0 the 7 roots kπ.
        bench.solve({TrigTerms::Term{.argument = {{2.0, 1.0}}}, TrigTerms::Empty}, 0.0,
                    QStringLiteral("2"));
        QCOMPARE(bench.rootsShown(tab).size(), 15);
        bench.solve({TrigTerms::Term{}, TrigTerms::Empty}, 0.0, QStringLiteral("2"));
        expected = {QStringLiteral("-3π"), QStringLiteral("-2π"), QStringLiteral("-π"),
                    QStringLiteral("0"),   QStringLiteral("π"),   QStringLiteral("2π"),
                    QStringLiteral("3π")};
    }
    QCOMPARE(bench.rootsShown(tab), expected);
}

KURVINEL_TEST_MAIN(TestHeldSolve)
#include "tst_heldsolve.moc"
