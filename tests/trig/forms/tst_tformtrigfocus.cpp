/*
 * Plays short gesture scripts against the trigonometric input dialog and compares the name of the
 * focused control with the expected one. The scripts are functions stored in the data rows and
 * built from small helpers that find controls by object name, so one test body serves a whole
 * table. Each body activates the form before looking at the focus, because a widget holds keyboard
 * focus only in the active window. The refusal tests go on to press a button, let the expected
 * error boxes pass and inspect the box that gets the focus back.
 */
#include "tests/support/gestures.h"
#include "tests/support/keyboardfocus.h"
#include "tests/support/testmain.h"
#include "tests/trig/input/trigfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include <functional>

using namespace KeyboardFocus;

namespace {

// What the user does before the focus is looked at.
using Steps = std::function<void(TrigFixture&)>;

const QString MessageBox = QStringLiteral("MessageBox");

// Stops the whole run with the missing name instead of returning null, so the helpers below can
// use the result unchecked.
QWidget* named(TrigFixture& fixture, const char* name) {
    QWidget* control = fixture.probe.named(QString::fromLatin1(name));
    if (!control) {
        qFatal("no control %s", name);
    }
    return control;
}

void click(TrigFixture& fixture, const char* name) {
    Gesture::click(named(fixture, name));
}
void ctrlClick(TrigFixture& fixture, const char* name) {
    Gesture::ctrlClick(named(fixture, name));
}
void type(TrigFixture& fixture, const char* name, const QString& text) {
    // The cast is not checked at run time, so the name must belong to a QLineEdit.
    auto* box = static_cast<QLineEdit*>(named(fixture, name));
    // Clearing first makes the new text replace the old. The keys are then sent to this box
    // whatever control has the focus.
    box->clear();
    QTest::keyClicks(box, text);
}
void menuItem(TrigFixture& fixture, const char* name) {
    // An action is no widget, so it is looked up directly and triggered without opening its menu.
    fixture.probe.named<QAction>(QString::fromLatin1(name))->trigger();
}
void addTerms(TrigFixture& fixture, const QString& count) {
    // The order matters: the click opens the panel holding the count box, and ButtonDob then reads
    // the count typed there.
    click(fixture, "ButtonKoef");
    type(fixture, "EditK", count);
    click(fixture, "ButtonDob");
}
// The term's argument-kind menu checks "Свободный коэффициент".
void checkFreeCoefficient(TrigFixture& fixture, const char* xLabel) {
    // An empty result counts as a failure. The check then returns from this helper only, and the
    // calling script goes on.
    QVERIFY(!Gesture::chooseFromMenu(named(fixture, xLabel), QStringLiteral("KindFree")).isEmpty());
}

} // namespace

// Lets a Steps function travel through a QVariant, which is how Qt Test stores the cells of a
// column. The macro belongs at global scope, ahead of the tests that use the type.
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
        << Steps([](TrigFixture& fixture) { click(fixture, "ButtonKoef"); }) << "EditK";
    // Adding two terms at once creates terms 3 and 4, and the focus must go to the first of them.
    QTest::newRow("first of the terms added")
        << Steps([](TrigFixture& fixture) { addTerms(fixture, QStringLiteral("2")); })
        << "EditKoef3";
    // Terms added one at a time move the focus along with each addition, so it ends in term 4,
    // unlike the row above.
    QTest::newRow("term added from the menu after another") << Steps([](TrigFixture& fixture) {
        menuItem(fixture, "N5");
        menuItem(fixture, "N5");
    }) << "EditKoef4";
    // A count of zero creates no box to move to, so the focus has to fall back on a control that
    // is still there.
    QTest::newRow("Добавить with no terms gives the focus back to the panel's button")
        << Steps([](TrigFixture& fixture) { addTerms(fixture, QStringLiteral("0")); })
        << "ButtonKoef";
    QTest::newRow("sub-term of term 1")
        << Steps([](TrigFixture& fixture) { ctrlClick(fixture, "Label2"); }) << "EditSubTerm1_1";
    // The click on EditA takes the focus away from the first sub-term, so the second one has to
    // win it afresh. In the box names the first number is the term and the second the sub-term.
    QTest::newRow("sub-term after another") << Steps([](TrigFixture& fixture) {
        ctrlClick(fixture, "Label2");
        click(fixture, "EditA");
        ctrlClick(fixture, "LabelSubTermX1_1");
    }) << "EditSubTerm1_2";
    QTest::newRow("free coefficient chosen in the kind menu") << Steps([](TrigFixture& fixture) {
        checkFreeCoefficient(fixture, "Label7");
        ctrlClick(fixture, "Label7");
    }) << "EditFree2";
    // The free coefficient counts as the first sub-term of term 2, so the box added by
    // Ctrl+clicking on it is numbered 2_2.
    QTest::newRow("sub-term added on the free coefficient's box")
        << Steps([](TrigFixture& fixture) {
               checkFreeCoefficient(fixture, "Label7");
               ctrlClick(fixture, "Label7");
               click(fixture, "EditA");
               ctrlClick(fixture, "EditFree2");
           })
        << "EditSubTerm2_2";
    QTest::newRow("sub-term of an added term") << Steps([](TrigFixture& fixture) {
        menuItem(fixture, "N5");
        ctrlClick(fixture, "LabelX3");
    }) << "EditSubTerm3_1";
}

// Each gesture starts from the focus on "Очищать графы при закрытии окна",
// where a stray Space would untick it.
void TestTFormTrigFocus::newBoxTakesTheFocus() {
    QFETCH(Steps, steps);
    QFETCH(QString, focused);
    TrigFixture fixture;
    fixture.open([&] {
        activate(fixture.form);
        // Starting from a known control outside the boxes, and checking it, proves that the focus
        // seen at the end was moved by the steps.
        named(fixture, "Ochist")->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focusedName(), QStringLiteral("Ochist"));
        steps(fixture);
        QCOMPARE(focusedName(), focused);
    });
    QVERIFY(fixture.script.unexpected().isEmpty());
}

// The text column is what the box must hold after the refusal, which is not always what was typed:
// the last two rows expect it emptied.
void TestTFormTrigFocus::refusedBoxTakesTheFocusBack_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("errorBoxes");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Steps>("steps");

    QTest::newRow("coefficient of term 1")
        << "ButtonOK" << 1 << "EditA"
        << "abc"
        << Steps([](TrigFixture& fixture) { type(fixture, "EditA", QStringLiteral("abc")); });
    // Term 2 gets a coefficient first, because an argument without one does not make a term.
    QTest::newRow("argument of term 2") << "ButtonOK" << 1 << "Edit2"
                                        << "x" << Steps([](TrigFixture& fixture) {
                                               type(fixture, "EditB", QStringLiteral("1"));
                                               type(fixture, "Edit2", QStringLiteral("x"));
                                           });
    // The decimal separator is a comma, so "1.5" is refused while the numbers in the two boxes
    // before it are valid.
    QTest::newRow("x exponent, a point for the comma")
        << "ButtonOK" << 1 << "Edit100"
        << "1.5" << Steps([](TrigFixture& fixture) {
               type(fixture, "EditA", QStringLiteral("1"));
               type(fixture, "Edit1", QStringLiteral("2"));
               type(fixture, "Edit100", QStringLiteral("1.5"));
           });
    QTest::newRow("function exponent of an added term")
        << "ButtonOK" << 1 << "EditPower3"
        << "p" << Steps([](TrigFixture& fixture) {
               menuItem(fixture, "N5");
               type(fixture, "EditKoef3", QStringLiteral("1"));
               type(fixture, "EditPower3", QStringLiteral("p"));
           });
    QTest::newRow("coefficient of a sub-term")
        << "ButtonOK" << 1 << "EditSubTerm1_1"
        << "q" << Steps([](TrigFixture& fixture) {
               type(fixture, "EditA", QStringLiteral("1"));
               ctrlClick(fixture, "Label2");
               type(fixture, "EditSubTerm1_1", QStringLiteral("q"));
           });
    // The second sub-term is added from the label of the first, and its coefficient is a valid 1,
    // so the exponent is the only thing to refuse.
    QTest::newRow("exponent of a second sub-term")
        << "ButtonOK" << 1 << "EditSubTermPower1_2"
        << "z" << Steps([](TrigFixture& fixture) {
               type(fixture, "EditA", QStringLiteral("1"));
               ctrlClick(fixture, "Label2");
               ctrlClick(fixture, "LabelSubTermX1_1");
               type(fixture, "EditSubTerm1_2", QStringLiteral("1"));
               type(fixture, "EditSubTermPower1_2", QStringLiteral("z"));
           });
    QTest::newRow("free coefficient of an argument")
        << "ButtonOK" << 1 << "EditFree2"
        << "w" << Steps([](TrigFixture& fixture) {
               type(fixture, "EditB", QStringLiteral("1"));
               checkFreeCoefficient(fixture, "Label7");
               ctrlClick(fixture, "Label7");
               type(fixture, "EditFree2", QStringLiteral("w"));
           });
    QTest::newRow("free term") << "ButtonOK" << 1 << "EditC"
                               << "--1" << Steps([](TrigFixture& fixture) {
                                      type(fixture, "EditC", QStringLiteral("--1"));
                                  });
    // The first click shows the sign box and the second hides it with the letter still inside. The
    // dialog must show the box again, since the test requires the refused box to be visible.
    QTest::newRow("sign of a mark, its hidden box shown")
        << "ButtonOK" << 1 << "EditSign1"
        << "a" << Steps([](TrigFixture& fixture) {
               Gesture::altClick(named(fixture, "Label9"));
               click(fixture, "LabelMark1");
               type(fixture, "EditSign1", QStringLiteral("a"));
               click(fixture, "LabelMark1");
           });
    // Two signs are bad, so two error boxes appear: "a" in mark 2, whose box the double click
    // hides, and "+-" in mark 3. The focus goes to EditSign3, as the joined mark's box does not
    // show.
    QTest::newRow("the first sign that shows, after a joined one")
        << "ButtonOK" << 2 << "EditSign3"
        << "+-" << Steps([](TrigFixture& fixture) {
               menuItem(fixture, "N5");
               Gesture::altClick(named(fixture, "Label9"));
               Gesture::altClick(named(fixture, "Label3"));
               Gesture::altClick(named(fixture, "LabelFunction3"));
               click(fixture, "LabelMark2");
               type(fixture, "EditSign2", QStringLiteral("a"));
               Gesture::doubleClick(named(fixture, "LabelMark2"));
               click(fixture, "LabelMark3");
               type(fixture, "EditSign3", QStringLiteral("+-"));
           });
    QTest::newRow("count that is no number") << "ButtonDob" << 1 << "EditK"
                                             << "abc" << Steps([](TrigFixture& fixture) {
                                                    click(fixture, "ButtonKoef");
                                                    type(fixture, "EditK", QStringLiteral("abc"));
                                                });
    // A count must be written as a whole number: "2,0" is refused even though its value is whole,
    // and the text stays in the box for correction.
    QTest::newRow("whole count written as a real")
        << "ButtonDob" << 1 << "EditK"
        << "2,0" << Steps([](TrigFixture& fixture) {
               click(fixture, "ButtonKoef");
               type(fixture, "EditK", QStringLiteral("2,0"));
           });
    // Here the text is a readable number but no possible count, so the box is emptied; text in the
    // wrong form, as in the two rows above, is kept.
    QTest::newRow("count with a fractional part, emptied")
        << "ButtonDob" << 1 << "EditK"
        << "" << Steps([](TrigFixture& fixture) {
               click(fixture, "ButtonKoef");
               type(fixture, "EditK", QStringLiteral("2,5"));
           });
    QTest::newRow("negative count, emptied") << "ButtonDob" << 1 << "EditK"
                                             << "" << Steps([](TrigFixture& fixture) {
                                                    click(fixture, "ButtonKoef");
                                                    type(fixture, "EditK", QStringLiteral("-1"));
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
    // Builds a list of errorBoxes copies of the same entry, so 2 means two error boxes one after
    // the other.
    const QStringList nested(errorBoxes, MessageBox);
    TrigFixture fixture;
    fixture.open(
        [&] {
            activate(fixture.form);
            steps(fixture);
            Gesture::click(fixture.probe.named(button));
            QVERIFY(fixture.form.isVisible());
            // The error box took the activation away from the form, so the form is activated again
            // before its focus is read.
            activate(fixture.form);
            QCOMPARE(focusedName(), refused);
            auto* box = fixture.probe.named<QLineEdit>(refused);
            QVERIFY(box->isVisible());
            QCOMPARE(box->text(), text);
            // The whole text must be selected. In the rows that empty the box, this simply means
            // that nothing is selected.
            QCOMPARE(box->selectedText(), text);
        },
        nested);
    QVERIFY(fixture.script.unexpected().isEmpty());
    QCOMPARE(fixture.messagesShown(), nested);
}

// Whatever box the work ended in, the next opening starts in term 1's
// coefficient, its text selected so that typing replaces it.
void TestTFormTrigFocus::everyOpeningStartsInTermOne() {
    TrigFixture fixture;
    fixture.open([&] {
        activate(fixture.form);
        QCOMPARE(focusedName(), QStringLiteral("EditA"));
        type(fixture, "EditA", QStringLiteral("2"));
        // The focus is left in another box on purpose, so a dialog that merely remembered its last
        // position would fail the second opening.
        named(fixture, "EditB")->setFocus(Qt::OtherFocusReason);
        // Without clearing, the 2 is still in EditA at the next opening, which gives the selection
        // check something to find.
        static_cast<QCheckBox*>(named(fixture, "Ochist"))->setChecked(false);
        click(fixture, "ButtonClose");
    });
    fixture.open([&] {
        activate(fixture.form);
        QCOMPARE(focusedName(), QStringLiteral("EditA"));
        QCOMPARE(static_cast<QLineEdit*>(named(fixture, "EditA"))->selectedText(),
                 QStringLiteral("2"));
        // Ends the second opening without using either button.
        Gesture::closeWindow(fixture.form);
    });
    QVERIFY(fixture.script.unexpected().isEmpty());
}

// As the class is declared in this .cpp file, its moc output is included last, once the class is
// known.
KURVINEL_TEST_MAIN(TestTFormTrigFocus)
#include "tst_tformtrigfocus.moc"
