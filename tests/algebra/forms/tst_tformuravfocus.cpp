/*
 * Drives the algebraic dialog with scripted gestures and checks which box or button holds the
 * keyboard focus afterwards. Two table-driven tests hand a list of steps to perform and compare
 * focusedName() with the name the row expects. Two longer tests open the dialog several times
 * within one session, so that what one opening leaves behind meets the next. The focus is read
 * only after activate, because Qt has a focus widget only while one of the application's windows
 * is active.
 */
#include "algebra/forms/tformurav.h"
#include "algebra/model/algebraicequation.h"
#include "platform/widgets/modalrunner.h"
#include "tests/algebra/forms/uravsession.h"
#include "tests/support/controls.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/keyboardfocus.h"
#include "tests/support/testmain.h"

#include <QLineEdit>

#include <memory>

using namespace KeyboardFocus;
using namespace Controls;
using namespace Gesture;

// The algebraic input dialog keeps the keyboard focus where the user works:
// in a box as soon as it appears, and after an error box in the box whose
// text was refused, that text selected so that typing replaces it.
class TestTFormUravFocus : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before and cleanup after each test function, once per data row, so no row
    // sees what another one typed.
    void init();
    void cleanup();

    // QtTest finds the rows by the slot's name plus _data, so the two slots of a pair must be
    // renamed together.
    void newBoxTakesTheFocus_data();
    void newBoxTakesTheFocus();
    void refusedBoxTakesTheFocusBack_data();
    void refusedBoxTakesTheFocusBack();
    void everyOpeningStartsInA();
    void keyboardAloneFillsTheRightBoxesAfterReopening();

private:
    std::unique_ptr<UravSession> session_;
};

void TestTFormUravFocus::init() {
    session_ = std::make_unique<UravSession>();
}

// The test object outlives every row. Without this reset, init would build the next session while
// the previous one still existed.
void TestTFormUravFocus::cleanup() {
    session_.reset();
}

void TestTFormUravFocus::newBoxTakesTheFocus_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focused");

    QTest::newRow("count box when the panel opens") << QStringList{"ButtonKoef"} << "Edit2";
    QTest::newRow("first of the rows added") << QStringList{"#2"} << "Row1.Coefficient";
    // After "#1" the row 1 exists, so "#2" makes rows 2 and 3; the focus belongs in the first new
    // row, neither in row 1 nor in the last.
    QTest::newRow("first of the rows added after others")
        << QStringList{"#1", "#2"} << "Row2.Coefficient";
    QTest::newRow("row added from the menu") << QStringList{"@N7"} << "Row1.Coefficient";
    // Nothing is typed into Edit2 once the panel is open, so no row is added and there is no new
    // box to take the focus.
    QTest::newRow("Добавить with no count gives the focus back to the panel's button")
        << QStringList{"ButtonKoef", "ButtonDobav"} << "ButtonKoef";
    QTest::newRow("fraction of A") << QStringList{"+Label9"} << "XEdit1";
    QTest::newRow("fraction of C") << QStringList{"+Label2"} << "XEdit5";
    QTest::newRow("fraction of D") << QStringList{"+EditD"} << "XEdit7";
    QTest::newRow("fraction of a row") << QStringList{"#2", "+Row2.X"} << "Row2.Numerator";
    // The EditA step takes the focus out of the fraction first, so finding it in XEdit3 at the end
    // is the work of Label6.
    QTest::newRow("collapsed fraction shown again")
        << QStringList{"+Label1", "XEdit3=3", "Label102", "EditA", "Label6"} << "XEdit3";
    QTest::newRow("denominator under A") << QStringList{"^Label9"} << "A.Coefficient1";
    QTest::newRow("denominator under D") << QStringList{"^EditD"} << "D.Coefficient1";
    QTest::newRow("denominator under a row") << QStringList{"#1", "^Row1.X"} << "Row1.Coefficient1";
    QTest::newRow("inner term added to a denominator")
        << QStringList{"^Label2", "^C.X1", "EditA", "^C.X1"} << "C.Coefficient3";
    QTest::newRow("free coefficient added to a denominator")
        << QStringList{"^Label9", "A.X1>Свободный коэффициент", "^A.X1"} << "A.Free";
}

// Each gesture starts from the focus on "Очищать графы при закрытии окна",
// where a stray Space would untick it.
void TestTFormUravFocus::newBoxTakesTheFocus() {
    QFETCH(QStringList, steps);
    QFETCH(QString, focused);
    session_->whileOpen([&](QDialog& dialog) {
        activate(dialog);
        // No row expects Ochist, so a gesture that leaves the focus where it was fails the row.
        control(dialog, "Ochist")->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focusedName(), QStringLiteral("Ochist"));
        perform(dialog, steps);
        QCOMPARE(focusedName(), focused);
        Gesture::closeWindow(dialog);
    });
}

void TestTFormUravFocus::refusedBoxTakesTheFocusBack_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("text");

    QTest::newRow("coefficient of A") << QStringList{"EditA=abc"} << "ButtonOK"
                                      << "EditA"
                                      << "abc";
    // Numbers are typed with a decimal comma. A and C hold good values, which leaves the exponent
    // as the one box to refuse.
    QTest::newRow("exponent of C, a point for the comma")
        << QStringList{"EditA=1", "EditC=2", "Edit5=1.5"} << "ButtonOK"
        << "Edit5"
        << "1.5";
    QTest::newRow("free coefficient") << QStringList{"EditA=1", "EditD=x"} << "ButtonOK"
                                      << "EditD"
                                      << "x";
    QTest::newRow("numerator of B that is no integer")
        << QStringList{"+Label1", "XEdit3=1,5"} << "ButtonOK"
        << "XEdit3"
        << "1,5";
    QTest::newRow("zero denominator of D")
        << QStringList{"+EditD", "XEdit7=1", "XEdit8=0"} << "ButtonOK"
        << "XEdit8"
        << "0";
    // Both boxes hold 0, and the one refused is the denominator, not the numerator.
    QTest::newRow("zero over zero in a row")
        << QStringList{"#1", "+Row1.X", "Row1.Numerator=0", "Row1.Denominator=0"} << "ButtonOK"
        << "Row1.Denominator"
        << "0";
    QTest::newRow("exponent of the second row")
        << QStringList{"#2", "Row2.Coefficient=1", "Row2.Exponent=e"} << "ButtonOK"
        << "Row2.Exponent"
        << "e";
    // Label101 hides the numerator before OK is pressed, so the dialog has to show the fraction
    // again before XEdit1 can take the focus.
    QTest::newRow("numerator of a collapsed fraction, shown again")
        << QStringList{"+Label9", "XEdit1=a", "Label101"} << "ButtonOK"
        << "XEdit1"
        << "a";
}

// The button is pressed with the mouse, so that it holds the focus when the
// error box opens.
void TestTFormUravFocus::refusedBoxTakesTheFocusBack() {
    QFETCH(QStringList, steps);
    QFETCH(QString, button);
    QFETCH(QString, refused);
    QFETCH(QString, text);
    // The list after the lambda names the modal box that this opening is expected to raise.
    session_->whileOpen(
        [&](QDialog& dialog) {
            activate(dialog);
            perform(dialog, steps);
            press(dialog, button, Qt::LeftButton, Qt::NoModifier);
            QCOMPARE(session_->script().shown().back().name, QStringLiteral("MessageBox"));
            QVERIFY(dialog.isVisible());
            // The error box was the active window until it closed, so the dialog is activated
            // again before its focus is read.
            activate(dialog);
            QCOMPARE(focusedName(), refused);
            auto* box = control<QLineEdit>(dialog, refused);
            QVERIFY(box->isVisible());
            QCOMPARE(box->text(), text);
            QCOMPARE(box->selectedText(), text);
            Gesture::closeWindow(dialog);
        },
        {QStringLiteral("MessageBox")});
}

// Whatever box the work ended in, the next opening starts in A, its text
// selected so that typing replaces it.
void TestTFormUravFocus::everyOpeningStartsInA() {
    session_->whileOpen([&](QDialog& dialog) {
        activate(dialog);
        QCOMPARE(focusedName(), QStringLiteral("EditA"));
        perform(dialog, {"EditA=5", "EditD=3"});
        // The focus and the last typing are left in D on purpose, so that an opening which merely
        // kept the old focus would fail below.
        control<QLineEdit>(dialog, "EditD")->setFocus(Qt::OtherFocusReason);
        // With Ochist unticked the boxes keep their texts on closing; the "5" that the second
        // opening finds selected depends on it.
        setChecked(dialog, QStringLiteral("Ochist"), false);
        click(dialog, QStringLiteral("ButtonOtmena"));
    });
    session_->whileOpen([&](QDialog& dialog) {
        activate(dialog);
        QCOMPARE(focusedName(), QStringLiteral("EditA"));
        QCOMPARE(control<QLineEdit>(dialog, "EditA")->selectedText(), QStringLiteral("5"));
        // The fraction is left open for the third opening, where EditA is no longer the box to
        // start in.
        perform(dialog, "+Label9");
        closeWindow(dialog);
    });
    // A's fraction stands in its coefficient's place: its numerator is the first box.
    session_->whileOpen([&](QDialog& dialog) {
        activate(dialog);
        QCOMPARE(focusedName(), QStringLiteral("XEdit1"));
        closeWindow(dialog);
    });
}

namespace {

// Keys typed into whichever box has the focus, Tab between the texts, Enter at the end.
void typeAlong(const QStringList& texts) {
    for (const QString& text : texts) {
        // The focus is looked up anew for every text, since a Tab may have moved it. If nothing
        // has the focus, QVERIFY leaves only this helper, and the remaining texts go untyped.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (text == QStringLiteral("Tab")) {
            QTest::keyClick(focused, Qt::Key_Tab);
        } else if (text == QStringLiteral("Enter")) {
            QTest::keyClick(focused, Qt::Key_Return);
        } else {
            QTest::keyClicks(focused, text);
        }
    }
}

} // namespace

// x² − 2, then x³ − 2, each typed from the keyboard alone after its dialog opens.
void TestTFormUravFocus::keyboardAloneFillsTheRightBoxesAfterReopening() {
    // From A's exponent, five Tabs pass B, its exponent, C and its exponent, and arrive in D.
    const QStringList tabsToD = {"Tab", "Tab", "Tab", "Tab", "Tab"};
    session_->whileOpen([&](QDialog& dialog) {
        activate(dialog);
        typeAlong(QStringList{"1", "Tab", "2"} + tabsToD + QStringList{"-2", "Enter"});
    });
    AlgebraicEquation& equation = session_->equation();
    // Terms are counted from 1 and empty boxes give none: x² is term 1 and −2 is term 2.
    QCOMPARE(equation.FixedTermCount, 2);
    QCOMPARE(equation.Exponents.at(1), 2.0);
    QCOMPARE(equation.Coefficients.at(2), -2.0);
    session_->whileOpen([&](QDialog& dialog) {
        activate(dialog);
        typeAlong(QStringList{"1", "Tab", "3"} + tabsToD + QStringList{"-2", "Enter"});
    });
    // Still 2 and not 4: the second OK replaces the committed terms instead of adding to them.
    QCOMPARE(equation.FixedTermCount, 2);
    QCOMPARE(equation.Coefficients.at(1), 1.0);
    QCOMPARE(equation.Exponents.at(1), 3.0);
    QCOMPARE(equation.Coefficients.at(2), -2.0);
    // The free coefficient carries a marker in place of an exponent, which tells it from a power
    // term whose exponent is 0.
    QCOMPARE(equation.Exponents.at(2), AlgebraicEquation::FreeTermExponent);
}

// The Q_OBJECT class is defined in a .cpp, so moc's output has to be included after it, or its
// meta-object would be undefined at link time.
KURVINEL_TEST_MAIN(TestTFormUravFocus)
#include "tst_tformuravfocus.moc"
