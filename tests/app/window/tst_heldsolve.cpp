#include "tests/app/window/tabfixture.h"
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

using Tab = TabFixture::Tab;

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

struct HeldFixture;
// A gesture on the main window as a whole: a shortcut, a menu.
using WindowGesture = std::function<void(HeldFixture&)>;

// The program shown, its solves held while the test acts during them.
struct HeldFixture : TabFixture {
    HeldFixture() {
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

// The held fixture is as after one solve of its tab without anything pressed:
// the same dialogs shown, the same graphs on record and pixels on the field,
// the roots listed once.
void isAsAfterOneSolve(HeldFixture& fixture, Tab tab) {
    HeldFixture once;
    once.solveOnce(tab);
    QVERIFY(fixture.script.unexpected().isEmpty());
    QCOMPARE(fixture.script.shownNames(), once.script.shownNames());
    QCOMPARE(fixture.state.algebra.History.GraphCount, once.state.algebra.History.GraphCount);
    QCOMPARE(fixture.state.trig.FieldGraphs.count(), once.state.trig.FieldGraphs.count());
    QCOMPARE(fixture.state.ColorTarget, once.state.ColorTarget);
    QVERIFY(fixture.field(Tab::Algebraic) == once.field(Tab::Algebraic));
    QVERIFY(fixture.field(Tab::Trig) == once.field(Tab::Trig));
    QVERIFY(fixture.window.isVisible());
    for (const char* control : {"BoxColor", "Box1", "ButtonColor", "Butto"}) {
        QCOMPARE(fixture.button(control)->isChecked(), once.button(control)->isChecked());
        QCOMPARE(fixture.button(control)->isVisible(), once.button(control)->isVisible());
    }
    fixture.script.clearShown();
    once.script.clearShown();
    QCOMPARE(fixture.rootsShown(tab), once.rootsShown(tab));
    QCOMPARE(fixture.script.shownNames(), once.script.shownNames());
}

// A solve on either tab, the tab in front, the precision answered.
using Solve = std::function<void(TabFixture&)>;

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
    HeldFixture fixture;
    QVERIFY(fixture.exposed);
    QAbstractButton* pressed = fixture.button(qPrintable(button));
    const PressEnds ends;
    fixture.solveHolding(tab, [pressed, how] { press(*pressed, how); });
    // A screen reader's press ends a moment after the solve.
    if (how == Press::Accessible && !pressed->isCheckable()) {
        QTRY_VERIFY(ends.endedFor(pressed));
    }
    isAsAfterOneSolve(fixture, tab);
}

void TestHeldSolve::menuAndShortcutsDuringTheSolveStartNothing_data() {
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<WindowGesture>("gesture");
    const auto shortcut = [](QKeyCombination keys) {
        return WindowGesture([keys](HeldFixture& fixture) {
            QTest::keyClick(&fixture.window, keys.key(), keys.keyboardModifiers());
        });
    };
    for (const Tab tab : {Tab::Algebraic, Tab::Trig}) {
        const char* tabName = tab == Tab::Algebraic ? "algebraic" : "trigonometric";
        QTest::addRow("Ctrl+Z, %s", tabName) << tab << shortcut(Qt::ControlModifier | Qt::Key_Z);
        QTest::addRow("Ctrl+P, %s", tabName) << tab << shortcut(Qt::ControlModifier | Qt::Key_P);
        QTest::addRow("F1, %s", tabName) << tab << shortcut(QKeyCombination(Qt::Key_F1));
        QTest::addRow("Alt+П, %s", tabName) << tab << WindowGesture([](HeldFixture& fixture) {
            QTest::sendKeyEvent(QTest::Click, &fixture.window, Qt::Key(0x041F), QStringLiteral("п"),
                                Qt::AltModifier);
        });
        QTest::addRow("click on the menu bar, %s", tabName)
            << tab << WindowGesture([](HeldFixture& fixture) {
                   QMenuBar* bar = fixture.window.menuBar();
                   QTest::mouseClick(bar, Qt::LeftButton, {},
                                     bar->actionGeometry(bar->actions().front()).center());
               });
        for (const char* item :
             {"N2NewPole", "N3", "NUndo", "N4", "NPrint", "N6Masch", "N6", "NHelp", "N8"}) {
            QTest::addRow("%s, %s", item, tabName)
                << tab << WindowGesture([item](HeldFixture& fixture) {
                       fixture.trigger(QString::fromLatin1(item));
                   });
        }
    }
}

void TestHeldSolve::menuAndShortcutsDuringTheSolveStartNothing() {
    QFETCH(Tab, tab);
    QFETCH(WindowGesture, gesture);
    HeldFixture fixture;
    QVERIFY(fixture.exposed);
    fixture.solveHolding(tab, [&fixture, &gesture] { gesture(fixture); });
    for (const QMenu* menu : fixture.window.findChildren<QMenu*>()) {
        QVERIFY2(!menu->isVisible(), qPrintable(menu->objectName()));
    }
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(window == &fixture.window || !window->isVisible(),
                 qPrintable(window->objectName()));
    }
    isAsAfterOneSolve(fixture, tab);
}

// A screen reader may tell the user why nothing answers.
void TestHeldSolve::theWindowSaysItIsBusyDuringTheSolve() {
    HeldFixture fixture;
    QVERIFY(fixture.exposed);
    QString during;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    fixture.solveHolding(Tab::Trig, [&fixture, &during, &cursor] {
        during =
            QAccessible::queryAccessibleInterface(&fixture.window)->text(QAccessible::Description);
        cursor = QGuiApplication::overrideCursor()->shape();
    });
    QCOMPARE(during, BusyDescription);
    QCOMPARE(cursor, Qt::WaitCursor);
    QCOMPARE(QAccessible::queryAccessibleInterface(&fixture.window)->text(QAccessible::Description),
             QString());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

// As Alt + F4 does: the window manager asks the window to close.
void TestHeldSolve::closingTheWindowDuringTheSolveEndsItAfterTheSolve() {
    HeldFixture fixture;
    QVERIFY(fixture.exposed);
    bool visibleAfterTheClose = true;
    fixture.solveHolding(Tab::Trig, [&fixture, &visibleAfterTheClose] {
        QCloseEvent close;
        QCoreApplication::sendEvent(fixture.window.windowHandle(), &close);
        visibleAfterTheClose = fixture.window.isVisible();
    });
    QVERIFY(!visibleAfterTheClose);
    QVERIFY(!fixture.window.isVisible());
    QCOMPARE(fixture.state.trig.FieldGraphs.count(), 1);
    QCOMPARE(fixture.state.trig.Roots.TrigRootCount, 7);
}

void TestHeldSolve::closingTheWindowDuringTheSolveOpensNoDialogAfterIt_data() {
    QTest::addColumn<Solve>("solve");
    QTest::newRow("x^2 + 1 = 0, no roots") << Solve([](TabFixture& fixture) {
        fixture.bringToFront(Tab::Algebraic);
        fixture.solve({{1.0, 2.0}, {1.0, FreeExp}}, QStringLiteral("3"));
    });
    QTest::newRow("sin x + 2 = 0, no roots") << Solve([](TabFixture& fixture) {
        fixture.bringToFront(Tab::Trig);
        fixture.solve({TrigTerms::Term{}, TrigTerms::Empty}, 2.0, QStringLiteral("2"));
    });
    QTest::newRow("sin x - sin x = 0, an identity") << Solve([](TabFixture& fixture) {
        fixture.bringToFront(Tab::Trig);
        fixture.solve({TrigTerms::Term{}, TrigTerms::Term{.coefficient = -1.0}}, 0.0,
                      QStringLiteral("2"));
    });
}

// The solve's message would open over a closed program, which then never
// ends: once the window is closed the solve ends without it, and the
// application's event loop returns.
void TestHeldSolve::closingTheWindowDuringTheSolveOpensNoDialogAfterIt() {
    QFETCH(Solve, solve);
    TabFixture alone;
    solve(alone);
    const QStringList shownAlone = alone.script.shownNames();

    HeldFixture fixture;
    QVERIFY(fixture.exposed);
    bool held = false;
    QStringList shownBeforeTheClose;
    fixture.runner.setWorkHold([&fixture, &held, &shownBeforeTheClose] {
        if (!held) {
            held = true;
            shownBeforeTheClose = fixture.script.shownNames();
            QCloseEvent close;
            QCoreApplication::sendEvent(fixture.window.windowHandle(), &close);
        }
    });
    bool solved = false;
    QTimer::singleShot(0, &fixture.window, [&fixture, &solve, &solved] {
        solve(fixture);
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
    QVERIFY(!fixture.window.isVisible());
    // Without the close, the solve ends in a message.
    QVERIFY2(shownAlone.size() > shownBeforeTheClose.size(), qPrintable(shownAlone.join(u", ")));
    QVERIFY(fixture.script.unexpected().isEmpty());
    QCOMPARE(fixture.script.shownNames(), shownBeforeTheClose);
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
    HeldFixture alone;
    alone.click(first);
    QVERIFY(!alone.script.shown().empty());
    const QStringList shownAlone = alone.script.shownNames();

    HeldFixture fixture;
    QAbstractButton* secondButton = fixture.button(qPrintable(second));
    const PressEnds ends;
    fixture.script.expect(shownAlone.front(), [&ends, secondButton](QDialog&) {
        QTRY_VERIFY(ends.endedFor(secondButton));
    });
    pressAccessibly(*fixture.button(qPrintable(first)));
    pressAccessibly(*secondButton);
    QVERIFY(secondButton->isDown());
    QTRY_VERIFY(fixture.script.finished());
    QCOMPARE(fixture.script.shownNames(), shownAlone);
}

void TestHeldSolve::eachSolveListsItsOwnRootsOnly_data() {
    QTest::addColumn<Tab>("tab");
    QTest::newRow("algebraic") << Tab::Algebraic;
    QTest::newRow("trigonometric") << Tab::Trig;
}

// A second solve with fewer roots than the first lists its own, each once.
void TestHeldSolve::eachSolveListsItsOwnRootsOnly() {
    QFETCH(Tab, tab);
    TabFixture fixture;
    fixture.bringToFront(tab);
    fixture.tickRandomColour(tab);
    QStringList expected;
    if (tab == Tab::Algebraic) {
        fixture.solve({{1.0, 2.0}, {-2.0, FreeExp}}, QStringLiteral("3"));
        QCOMPARE(fixture.rootsShown(tab).size(), 2);
        fixture.solve({{1.0, 1.0}, {-1.0, FreeExp}}, QStringLiteral("3"));
        expected = {QStringLiteral("1")};
    } else {
        // sin 2x = 0 has the 15 roots kπ/2, |k| <= 7, within ±3,5π; sin x = 0 the 7 roots kπ.
        fixture.solve({TrigTerms::Term{.argument = {{2.0, 1.0}}}, TrigTerms::Empty}, 0.0,
                      QStringLiteral("2"));
        QCOMPARE(fixture.rootsShown(tab).size(), 15);
        fixture.solve({TrigTerms::Term{}, TrigTerms::Empty}, 0.0, QStringLiteral("2"));
        expected = {QStringLiteral("-3π"), QStringLiteral("-2π"), QStringLiteral("-π"),
                    QStringLiteral("0"),   QStringLiteral("π"),   QStringLiteral("2π"),
                    QStringLiteral("3π")};
    }
    QCOMPARE(fixture.rootsShown(tab), expected);
}

KURVINEL_TEST_MAIN(TestHeldSolve)
#include "tst_heldsolve.moc"
