/*
 * Checks the actions a solver tab shares with its base: turning a failed start into a dialog,
 * drawing a random colour and asking for the precision. Each test builds a Tab, which wires the
 * actions to a modal runner, a dialog script and two plain variables that stand for the tab's
 * checkbox and its precision dialog. The script answers the dialogs and records them, so a test
 * can compare both the return value and what was shown.
 */
#include "messages/messagedialogs.h"
#include "platform/widgets/modalrunner.h"
#include "roots/forms/solveractions.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testmain.h"

namespace {

// How a tab's solve may begin: the refusals both tabs know and outcomes of its own.
enum class Start { NoEquation, ColorUsed, HistoryFull, Duplicate, Ready };

// A tab's solver actions that begin a solve with the outcome they are given.
class TabActions : public SolverActions {
public:
    // Both callbacks hold references, so the flag is read anew at each call and the counter is
    // seen by the test. The variables must outlive the actions.
    TabActions(ModalRunner& runner, MessageDialogs& messages, bool& ticked, int& precisionAsked)
        : SolverActions(
              runner, messages, [&ticked] { return ticked; },
              [&precisionAsked] { ++precisionAsked; }) {}

    bool begin(Start start) { return refuses(start); }
    using SolverActions::askPrecision;
    using SolverActions::randomColor;

private:
    // Shows a text found nowhere else here, so seeing it proves that the base went through this
    // override.
    void showHistoryFull() override { runner_.showError(QStringLiteral("Полно")); }
};

// The order of the members matters: they are built from top to bottom, and the script, the
// messages and the actions each take the runner or other members declared above them.
struct Tab {
    ModalRunner runner;
    DialogScript script{runner};
    MessageDialogs messages{runner};
    bool ticked = false;
    int precisionAsked = 0;
    TabActions actions{runner, messages, ticked, precisionAsked};

    QStringList shown() const {
        QStringList names;
        for (const DialogScript::Shown& dialog : script.shown()) {
            // The name and the first line of the message.
            names << dialog.name + QLatin1Char(':') + dialog.text.section(QLatin1Char('\n'), 0, 0);
        }
        return names;
    }
};

} // namespace

Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(GraphColorDraw::Order)

class TestSolverActions : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void randomColourOnlyWhileTicked_data();
    void randomColourOnlyWhileTicked();
    void precisionDialogIsTheTabs();
};

void TestSolverActions::refusals_data() {
    QTest::addColumn<Start>("start");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("no equation") << Start::NoEquation << true
                                 << QStringList{"FormError5:Внимание! Не задано уравнение"};
    QTest::newRow("colour used")
        << Start::ColorUsed << true
        << QStringList{"FormErrorColor:Этот цвет уже использовался, задайте другой"};
    QTest::newRow("table of graphs full: the tab's own box")
        << Start::HistoryFull << true << QStringList{"MessageBox:Полно"};
    QTest::newRow("an outcome of the tab's own") << Start::Duplicate << false << QStringList{};
    QTest::newRow("ready") << Start::Ready << false << QStringList{};
}

void TestSolverActions::refusals() {
    QFETCH(Start, start);
    QFETCH(bool, refused);
    QFETCH(QStringList, shown);
    Tab tab;
    // The expected dialogs are announced before begin(), which opens them. Only the name before
    // the colon is needed here: "MessageBox:Полно" gives "MessageBox". Rows without dialogs
    // announce nothing, so one that did appear would fail the comparison below.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        tab.script.expect(shown[i].section(QLatin1Char(':'), 0, 0));
    }
    QCOMPARE(tab.actions.begin(start), refused);
    QCOMPARE(tab.shown(), shown);
    QVERIFY(tab.script.finished());
    QVERIFY(tab.script.unexpected().isEmpty());
}

void TestSolverActions::randomColourOnlyWhileTicked_data() {
    QTest::addColumn<GraphColorDraw::Order>("order");
    QTest::newRow("algebraic order") << GraphColorDraw::Order::BlueFirst;
    QTest::newRow("trigonometric order") << GraphColorDraw::Order::RedFirst;
}

void TestSolverActions::randomColourOnlyWhileTicked() {
    QFETCH(GraphColorDraw::Order, order);
    Tab tab;
    QVERIFY(!tab.actions.randomColor(order).has_value());
    tab.ticked = true;
    for (int draw = 0; draw < 20; ++draw) {
        const std::optional<ColorRef> color = tab.actions.randomColor(order);
        QVERIFY(color.has_value());
        for (const int component : {redOf(*color), greenOf(*color), blueOf(*color)}) {
            QVERIFY(component >= 10 && component <= 199);
        }
    }
    // Clearing the flag must take effect at once, with no colour left over from the earlier draws.
    tab.ticked = false;
    QVERIFY(!tab.actions.randomColor(order).has_value());
}

void TestSolverActions::precisionDialogIsTheTabs() {
    Tab tab;
    tab.actions.askPrecision();
    tab.actions.askPrecision();
    // Each request reaches the tab's own callback once, and the empty script below shows that the
    // base opens no dialog besides.
    QCOMPARE(tab.precisionAsked, 2);
    QVERIFY(tab.script.shown().empty());
}

KURVINEL_TEST_MAIN(TestSolverActions)
#include "tst_solveractions.moc"
