#include "tests/support/gestures.h"
#include "tests/support/keyboardfocus.h"
#include "tests/support/testmain.h"
#include "tests/trig/input/trigbench.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include <functional>

using namespace KeyboardFocus;

namespace {

// What the user does before the focus is looked at.
using Steps = std::function<void(TrigBench&)>;

const QString MessageBox = QStringLiteral("MessageBox");

QWidget* named(TrigBench& bench, const char* name) {
    QWidget* control = bench.probe.named(QString::fromLatin1(name));
    if (!control) {
        qFatal("no control %s", name);
    }
    return control;
}

void click(TrigBench& bench, const char* name) {
    Gesture::click(named(bench, name));
}
void ctrlClick(TrigBench& bench, const char* name) {
    Gesture::ctrlClick(named(bench, name));
}
void type(TrigBench& bench, const char* name, const QString& text) {
    auto* box = static_cast<QLineEdit*>(named(bench, name));
    box->clear();
    QTest::keyClicks(box, text);
}
void menuItem(TrigBench& bench, const char* name) {
    bench.probe.named<QAction>(QString::fromLatin1(name))->trigger();
}
void addTerms(TrigBench& bench, const QString& count) {
    click(bench, "ButtonKoef");
    type(bench, "EditK", count);
    click(bench, "ButtonDob");
}
// The term's argument-kind menu checks "Свободный коэффициент".
void checkFreeCoefficient(TrigBench& bench, const char* xLabel) {
    QVERIFY(!Gesture::chooseFromMenu(named(bench, xLabel), QStringLiteral("KindFree")).isEmpty());
}

} // namespace

Q_DECLARE_METATYPE(Steps)

// The trigonometric input dialog keeps the keyboard focus where the user
// works: in a box as soon as it appears, and after an error box in the box
// whose text was refused, that text selected so that typing replaces it.
class TestTFormTrigFocus : public QObject {
    Q_OBJECT
private slots:
    void newBoxTakesTheFocus_data();
    void newBoxTakesTheFocus();
    void refusedBoxTakesTheFocusBack_data();
    void refusedBoxTakesTheFocusBack();
    void everyOpeningStartsInTermOne();
};

void TestTFormTrigFocus::newBoxTakesTheFocus_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("focused");

    QTest::newRow("count box when the panel opens")
        << Steps([](TrigBench& bench) { click(bench, "ButtonKoef"); }) << "EditK";
    QTest::newRow("first of the terms added")
        << Steps([](TrigBench& bench) { addTerms(bench, QStringLiteral("2")); }) << "EditKoef3";
    QTest::newRow("term added from the menu after another") << Steps([](TrigBench& bench) {
        menuItem(bench, "N5");
        menuItem(bench, "N5");
    }) << "EditKoef4";
    QTest::newRow("Добавить with no terms gives the focus back to the panel's button")
        << Steps([](TrigBench& bench) { addTerms(bench, QStringLiteral("0")); }) << "ButtonKoef";
    QTest::newRow("sub-term of term 1")
        << Steps([](TrigBench& bench) { ctrlClick(bench, "Label2"); }) << "EditSubTerm1_1";
    QTest::newRow("sub-term after another") << Steps([](TrigBench& bench) {
        ctrlClick(bench, "Label2");
        click(bench, "EditA");
        ctrlClick(bench, "LabelSubTermX1_1");
    }) << "EditSubTerm1_2";
    QTest::newRow("free coefficient chosen in the kind menu") << Steps([](TrigBench& bench) {
        checkFreeCoefficient(bench, "Label7");
        ctrlClick(bench, "Label7");
    }) << "EditFree2";
    QTest::newRow("sub-term added on the free coefficient's box") << Steps([](TrigBench& bench) {
        checkFreeCoefficient(bench, "Label7");
        ctrlClick(bench, "Label7");
        click(bench, "EditA");
        ctrlClick(bench, "EditFree2");
    }) << "EditSubTerm2_2";
    QTest::newRow("sub-term of an added term") << Steps([](TrigBench& bench) {
        menuItem(bench, "N5");
        ctrlClick(bench, "LabelX3");
    }) << "EditSubTerm3_1";
}

// Each gesture starts from the focus on "Очищать графы при закрытии окна",
// where a stray Space would untick it.
void TestTFormTrigFocus::newBoxTakesTheFocus() {
    QFETCH(Steps, steps);
    QFETCH(QString, focused);
    TrigBench bench;
    bench.open([&] {
        activate(bench.form);
        named(bench, "Ochist")->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focusedName(), QStringLiteral("Ochist"));
        steps(bench);
        QCOMPARE(focusedName(), focused);
    });
    QVERIFY(bench.script.unexpected().isEmpty());
}

void TestTFormTrigFocus::refusedBoxTakesTheFocusBack_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("errorBoxes");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Steps>("steps");

    QTest::newRow("coefficient of term 1")
        << "ButtonOK" << 1 << "EditA"
        << "abc" << Steps([](TrigBench& bench) { type(bench, "EditA", QStringLiteral("abc")); });
    QTest::newRow("argument of term 2") << "ButtonOK" << 1 << "Edit2"
                                        << "x" << Steps([](TrigBench& bench) {
                                               type(bench, "EditB", QStringLiteral("1"));
                                               type(bench, "Edit2", QStringLiteral("x"));
                                           });
    QTest::newRow("x exponent, a point for the comma")
        << "ButtonOK" << 1 << "Edit100"
        << "1.5" << Steps([](TrigBench& bench) {
               type(bench, "EditA", QStringLiteral("1"));
               type(bench, "Edit1", QStringLiteral("2"));
               type(bench, "Edit100", QStringLiteral("1.5"));
           });
    QTest::newRow("function exponent of an added term")
        << "ButtonOK" << 1 << "EditPower3"
        << "p" << Steps([](TrigBench& bench) {
               menuItem(bench, "N5");
               type(bench, "EditKoef3", QStringLiteral("1"));
               type(bench, "EditPower3", QStringLiteral("p"));
           });
    QTest::newRow("coefficient of a sub-term")
        << "ButtonOK" << 1 << "EditSubTerm1_1"
        << "q" << Steps([](TrigBench& bench) {
               type(bench, "EditA", QStringLiteral("1"));
               ctrlClick(bench, "Label2");
               type(bench, "EditSubTerm1_1", QStringLiteral("q"));
           });
    QTest::newRow("exponent of a second sub-term")
        << "ButtonOK" << 1 << "EditSubTermPower1_2"
        << "z" << Steps([](TrigBench& bench) {
               type(bench, "EditA", QStringLiteral("1"));
               ctrlClick(bench, "Label2");
               ctrlClick(bench, "LabelSubTermX1_1");
               type(bench, "EditSubTerm1_2", QStringLiteral("1"));
               type(bench, "EditSubTermPower1_2", QStringLiteral("z"));
           });
    QTest::newRow("free coefficient of an argument")
        << "ButtonOK" << 1 << "EditFree2"
        << "w" << Steps([](TrigBench& bench) {
               type(bench, "EditB", QStringLiteral("1"));
               checkFreeCoefficient(bench, "Label7");
               ctrlClick(bench, "Label7");
               type(bench, "EditFree2", QStringLiteral("w"));
           });
    QTest::newRow("free term") << "ButtonOK" << 1 << "EditC"
                               << "--1" << Steps([](TrigBench& bench) {
                                      type(bench, "EditC", QStringLiteral("--1"));
                                  });
    QTest::newRow("sign of a mark, its hidden box shown")
        << "ButtonOK" << 1 << "EditSign1"
        << "a" << Steps([](TrigBench& bench) {
               Gesture::altClick(named(bench, "Label9"));
               click(bench, "LabelMark1");
               type(bench, "EditSign1", QStringLiteral("a"));
               click(bench, "LabelMark1");
           });
    QTest::newRow("the first sign that shows, after a joined one")
        << "ButtonOK" << 2 << "EditSign3"
        << "+-" << Steps([](TrigBench& bench) {
               menuItem(bench, "N5");
               Gesture::altClick(named(bench, "Label9"));
               Gesture::altClick(named(bench, "Label3"));
               Gesture::altClick(named(bench, "LabelFunction3"));
               click(bench, "LabelMark2");
               type(bench, "EditSign2", QStringLiteral("a"));
               Gesture::doubleClick(named(bench, "LabelMark2"));
               click(bench, "LabelMark3");
               type(bench, "EditSign3", QStringLiteral("+-"));
           });
    QTest::newRow("count that is no number") << "ButtonDob" << 1 << "EditK"
                                             << "abc" << Steps([](TrigBench& bench) {
                                                    click(bench, "ButtonKoef");
                                                    type(bench, "EditK", QStringLiteral("abc"));
                                                });
    QTest::newRow("whole count written as a real")
        << "ButtonDob" << 1 << "EditK"
        << "2,0" << Steps([](TrigBench& bench) {
               click(bench, "ButtonKoef");
               type(bench, "EditK", QStringLiteral("2,0"));
           });
    QTest::newRow("count with a fractional part, emptied")
        << "ButtonDob" << 1 << "EditK"
        << "" << Steps([](TrigBench& bench) {
               click(bench, "ButtonKoef");
               type(bench, "EditK", QStringLiteral("2,5"));
           });
    QTest::newRow("negative count, emptied") << "ButtonDob" << 1 << "EditK"
                                             << "" << Steps([](TrigBench& bench) {
                                                    click(bench, "ButtonKoef");
                                                    type(bench, "EditK", QStringLiteral("-1"));
                                                });
}

// The button is pressed with the mouse, so that it holds the focus when the
// error box opens.
void TestTFormTrigFocus::refusedBoxTakesTheFocusBack() {
    QFETCH(QString, button);
    QFETCH(int, errorBoxes);
    QFETCH(QString, refused);
    QFETCH(QString, text);
    QFETCH(Steps, steps);
    const QStringList nested(errorBoxes, MessageBox);
    TrigBench bench;
    bench.open(
        [&] {
            activate(bench.form);
            steps(bench);
            Gesture::click(bench.probe.named(button));
            QVERIFY(bench.form.isVisible());
            activate(bench.form);
            QCOMPARE(focusedName(), refused);
            auto* box = bench.probe.named<QLineEdit>(refused);
            QVERIFY(box->isVisible());
            QCOMPARE(box->text(), text);
            QCOMPARE(box->selectedText(), text);
        },
        nested);
    QVERIFY(bench.script.unexpected().isEmpty());
    QCOMPARE(bench.messagesShown(), nested);
}

// Whatever box the work ended in, the next opening starts in term 1's
// coefficient, its text selected so that typing replaces it.
void TestTFormTrigFocus::everyOpeningStartsInTermOne() {
    TrigBench bench;
    bench.open([&] {
        activate(bench.form);
        QCOMPARE(focusedName(), QStringLiteral("EditA"));
        type(bench, "EditA", QStringLiteral("2"));
        named(bench, "EditB")->setFocus(Qt::OtherFocusReason);
        static_cast<QCheckBox*>(named(bench, "Ochist"))->setChecked(false);
        click(bench, "ButtonClose");
    });
    bench.open([&] {
        activate(bench.form);
        QCOMPARE(focusedName(), QStringLiteral("EditA"));
        QCOMPARE(static_cast<QLineEdit*>(named(bench, "EditA"))->selectedText(),
                 QStringLiteral("2"));
        Gesture::closeWindow(bench.form);
    });
    QVERIFY(bench.script.unexpected().isEmpty());
}

KURVINEL_TEST_MAIN(TestTFormTrigFocus)
#include "tst_tformtrigfocus.moc"
