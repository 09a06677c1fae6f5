/*
 * Checks the dialog as used from the keyboard and by a screen reader: the order in which Tab
 * visits the controls, what Enter and Esc do, and the names the boxes report. Data rows give the
 * steps that perform() plays to bring the dialog into a layout. Tests about committing read the
 * session's equation after whileOpen() has returned, and some open the dialog a second time to see
 * which texts survived. That works because both openings share the session that init() made for
 * the data row.
 */
#include "algebra/forms/tformurav.h"
#include "algebra/model/algebraicequation.h"
#include "tests/algebra/forms/uravsession.h"
#include "tests/support/controls.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QAccessible>
#include <QLineEdit>

#include <memory>

using namespace Controls;
using namespace Gesture;

namespace {

// The controls after the equation line, as Tab reaches them on a fresh dialog.
const QStringList Buttons = {"ButtonKoef", "Ochist", "ButtonOK", "ButtonOtmena"};

// Asks the interface that assistive tools use instead of reading the accessibleName property, so a
// name Qt derives itself, for example from a buddy label, would count as well.
QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// x² − 2 = 0 in the boxes of slots A and D.
const QStringList SquareMinusTwo = {"EditA=1", "Edit1=2", "EditD=-2"};

} // namespace

// The algebraic input dialog with the keyboard and a screen reader: Tab runs
// along the equation line in every layout, Enter commits, Esc only closes,
// and every box says what it is.
class TestTFormUravKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabRunsAlongTheLine_data();
    void tabRunsAlongTheLine();
    void shiftTabRunsBack();

    void enterCommits_data();
    void enterCommits();
    void enterInTheCountBoxAddsRows();
    void escapeIsTheWindowButton_data();
    void escapeIsTheWindowButton();

    void boxesSayWhatTheyAre_data();
    void boxesSayWhatTheyAre();

private:
    void whileOpen(const std::function<void(QDialog&)>& steps) { session_->whileOpen(steps); }
    // Refers into the session, so the result must not be kept beyond cleanup().
    AlgebraicEquation& equation() { return session_->equation(); }

    std::unique_ptr<UravSession> session_;
};

void TestTFormUravKeyboard::init() {
    session_ = std::make_unique<UravSession>();
}

void TestTFormUravKeyboard::cleanup() {
    session_.reset();
}

void TestTFormUravKeyboard::tabRunsAlongTheLine_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<QStringList>("after");

    const QStringList ab = {"EditA", "Edit1", "EditB", "Edit3"};
    const QStringList abc = ab + QStringList{"EditC", "Edit5"};
    const QStringList twoRows = {"Row1.Coefficient", "Row1.Exponent", "Row2.Coefficient",
                                 "Row2.Exponent"};
    QTest::newRow("fresh dialog") << QStringList{} << abc + QStringList{"EditD"} << Buttons;
    // The two boxes of the fraction take the turn of EditA, which is hidden while they are shown.
    QTest::newRow("fraction open in A")
        << QStringList{"+Label9"}
        << QStringList{"XEdit1", "XEdit2", "Edit1", "EditB", "Edit3", "EditC", "Edit5", "EditD"}
        << Buttons;
    QTest::newRow("fraction open in D")
        << QStringList{"+EditD"} << abc + QStringList{"XEdit7", "XEdit8"} << Buttons;
    // A folded fraction leaves slot B without a coefficient box to visit, so Tab goes from Edit1
    // straight to Edit3.
    QTest::newRow("fraction collapsed in B")
        << QStringList{"+Label1", "XEdit3=3", "Label102"}
        << QStringList{"EditA", "Edit1", "Edit3", "EditC", "Edit5", "EditD"} << Buttons;
    QTest::newRow("two rows added")
        << QStringList{"#2"} << abc + twoRows + QStringList{"EditD"} << Buttons;
    QTest::newRow("fraction of the first of two rows")
        << QStringList{"#2", "+Row1.X"}
        << abc + QStringList{"Row1.Numerator",   "Row1.Denominator", "Row1.Exponent",
                             "Row2.Coefficient", "Row2.Exponent",    "EditD"}
        << Buttons;
    // The step is aimed at Row1, yet the names left are Row1 and Row2: the numbering stays without
    // a gap.
    QTest::newRow("last of three rows removed")
        << QStringList{"#3", "!Row1.X"} << abc + twoRows + QStringList{"EditD"} << Buttons;
    // Denominators form a second line that is visited after EditD, term by term: both inner terms
    // of A and then the one of D.
    QTest::newRow("denominators under A and D after the line")
        << QStringList{"^Label9", "^A.X1", "^EditD"}
        << abc + QStringList{"EditD",       "A.Coefficient1", "A.Exponent1", "A.Coefficient2",
                             "A.Exponent2", "D.Coefficient1", "D.Exponent1"}
        << Buttons;
    // The kind picked on Row1.X1 holds for the next inner term only. The first "^" after it yields
    // the free box, the second an ordinary term, numbered 3 because the free box takes up the
    // second place.
    QTest::newRow("free coefficient of a denominator under a row")
        << QStringList{"#1", "^Row1.X", "Row1.X1>Свободный коэффициент", "^Row1.X1", "^Row1.X1"}
        << abc + QStringList{"Row1.Coefficient",  "Row1.Exponent",  "EditD",
                             "Row1.Coefficient1", "Row1.Exponent1", "Row1.Free",
                             "Row1.Coefficient3", "Row1.Exponent3"}
        << Buttons;
    // The open panel puts ButtonDobav and Edit2 in the place of ButtonKoef, the button before the
    // box.
    QTest::newRow("count panel open")
        << QStringList{"ButtonKoef"} << abc + QStringList{"EditD"}
        << QStringList{"ButtonDobav", "Edit2", "Ochist", "ButtonOK", "ButtonOtmena"};
}

// The whole way round: the line's boxes left to right, the dialog's other
// controls, and back to the first box.
void TestTFormUravKeyboard::tabRunsAlongTheLine() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, line);
    QFETCH(QStringList, after);
    whileOpen([&](QDialog& dialog) {
        perform(dialog, steps);
        // The first box is repeated at the end to show that the order closes into a ring. For the
        // fresh dialog that makes 7 boxes, 4 other controls and EditA again, 12 names.
        const QStringList round = line + after + QStringList{line.front()};
        QCOMPARE(visited(dialog, round), round);
    });
}

void TestTFormUravKeyboard::shiftTabRunsBack() {
    whileOpen([&](QDialog& dialog) {
        // Two rows and a fraction in C put the changed parts of the line next to each other; going
        // back, the denominator XEdit6 comes before the numerator XEdit5.
        perform(dialog, {"#2", "+Label2"});
        const QStringList back = {"EditD",         "Row2.Exponent",    "Row2.Coefficient",
                                  "Row1.Exponent", "Row1.Coefficient", "Edit5",
                                  "XEdit6",        "XEdit5",           "Edit3"};
        QCOMPARE(visited(dialog, back, true), back);
    });
}

void TestTFormUravKeyboard::enterCommits_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focus");
    QTest::newRow("from the free coefficient") << QStringList{} << "EditD";
    QTest::newRow("from an exponent") << QStringList{} << "Edit1";
    // The row and, in the next case, the denominator are left empty on purpose: they must neither
    // block the commit nor add a term to the equation.
    QTest::newRow("from an empty row's box") << QStringList{"#1"} << "Row1.Exponent";
    QTest::newRow("from a denominator's box") << QStringList{"^Label2"} << "C.Coefficient1";
    QTest::newRow("from the check box") << QStringList{} << "Ochist";
    // Enter has to commit even here, where a press of the focused button would cancel.
    QTest::newRow("from the Cancel button") << QStringList{} << "ButtonOtmena";
}

void TestTFormUravKeyboard::enterCommits() {
    QFETCH(QStringList, steps);
    QFETCH(QString, focus);
    whileOpen([&](QDialog& dialog) {
        perform(dialog, steps + SquareMinusTwo);
        control(dialog, focus)->setFocus(Qt::OtherFocusReason);
        // Sent to whichever widget the dialog itself regards as focused, as a real key press would
        // be.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    });
    QVERIFY(equation().EquationGiven);
    // B and C are empty and leave no gap: the term of A is stored at index 1 and the free term at
    // index 2, marked by FreeTermExponent in place of an exponent.
    QCOMPARE(equation().FixedTermCount, 2);
    QCOMPARE(equation().ExtraTermCount, 0);
    QCOMPARE(equation().Coefficients.at(1), 1.0);
    QCOMPARE(equation().Exponents.at(1), 2.0);
    QCOMPARE(equation().Coefficients.at(2), -2.0);
    QCOMPARE(equation().Exponents.at(2), AlgebraicEquation::FreeTermExponent);
    // "Очищать графы при закрытии окна" is ticked: OK emptied the boxes.
    whileOpen([&](QDialog& dialog) {
        QVERIFY(textOf(dialog, "EditA").isEmpty());
        Gesture::closeWindow(dialog);
    });
}

// Typing a count and pressing Enter adds the rows; the dialog stays open.
void TestTFormUravKeyboard::enterInTheCountBoxAddsRows() {
    whileOpen([&](QDialog& dialog) {
        perform(dialog, SquareMinusTwo);
        perform(dialog, {"ButtonKoef", "Edit2=2"});
        // The count box has to use up this Enter. If it went on to the dialog, OK would commit the
        // equation and close the window, which the checks on visibility and on EquationGiven would
        // show.
        QTest::keyClick(control(dialog, "Edit2"), Qt::Key_Return);
        settle();
        QVERIFY(dialog.isVisible());
        QVERIFY(shown(dialog, "Row2.Coefficient"));
        // Adding the rows also closes the panel, and the button that opens it is back.
        QVERIFY(!shown(dialog, "Edit2"));
        QVERIFY(shown(dialog, "ButtonKoef"));
        QCOMPARE(textOf(dialog, "EditA"), QStringLiteral("1"));
        Gesture::closeWindow(dialog);
    });
    QVERIFY(!equation().EquationGiven);
}

void TestTFormUravKeyboard::escapeIsTheWindowButton_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Esc") << true;
    QTest::newRow("window button") << false;
}

// Nothing is committed and, although "Очищать графы при закрытии окна" is
// ticked, nothing is cleared; an open count panel stays open.
void TestTFormUravKeyboard::escapeIsTheWindowButton() {
    QFETCH(bool, escape);
    // Values that a commit would overwrite: x² − 2 would store 1.0 as the first coefficient and a
    // count of 2. Finding 7.0 and 1 afterwards proves that nothing was written.
    equation().Coefficients.at(1) = 7.0;
    equation().FixedTermCount = 1;
    whileOpen([&](QDialog& dialog) {
        perform(dialog, SquareMinusTwo);
        perform(dialog, {"+Label2", "XEdit5=3", "ButtonKoef", "Edit2=4"});
        if (escape) {
            // The key goes to a line edit and not to the dialog, so the test also covers Esc
            // passing through a box that is being edited.
            QTest::keyClick(control(dialog, "XEdit5"), Qt::Key_Escape);
        } else {
            Gesture::closeWindow(dialog);
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    });
    QVERIFY(!equation().EquationGiven);
    QVERIFY(!equation().FreshEquation);
    QCOMPARE(equation().FixedTermCount, 1);
    QCOMPARE(equation().Coefficients.at(1), 7.0);
    whileOpen([&](QDialog& dialog) {
        QCOMPARE(textOf(dialog, "EditA"), QStringLiteral("1"));
        QCOMPARE(textOf(dialog, "Edit1"), QStringLiteral("2"));
        QCOMPARE(textOf(dialog, "EditD"), QStringLiteral("-2"));
        QCOMPARE(textOf(dialog, "XEdit5"), QStringLiteral("3"));
        // The count was typed but not applied, and it has to survive together with its open panel.
        QCOMPARE(textOf(dialog, "Edit2"), QStringLiteral("4"));
        QVERIFY(shown(dialog, "Edit2"));
        Gesture::closeWindow(dialog);
    });
}

void TestTFormUravKeyboard::boxesSayWhatTheyAre_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");

    const QStringList none;
    QTest::newRow("EditA") << none << "EditA"
                           << "Коэффициент A";
    QTest::newRow("Edit1") << none << "Edit1"
                           << "Показатель степени при x члена A";
    QTest::newRow("EditB") << none << "EditB"
                           << "Коэффициент B";
    QTest::newRow("Edit5") << none << "Edit5"
                           << "Показатель степени при x члена C";
    QTest::newRow("EditD") << none << "EditD"
                           << "Свободный коэффициент";
    // No step opens the fraction, so this box is still hidden: the names must be in place before a
    // box is first shown.
    QTest::newRow("XEdit1") << none << "XEdit1"
                            << "Числитель коэффициента A";
    QTest::newRow("XEdit4") << none << "XEdit4"
                            << "Знаменатель коэффициента B";
    QTest::newRow("XEdit7") << none << "XEdit7"
                            << "Числитель свободного коэффициента";
    QTest::newRow("XEdit8") << none << "XEdit8"
                            << "Знаменатель свободного коэффициента";
    QTest::newRow("Edit2") << none << "Edit2"
                           << "Количество добавляемых коэффициентов";
    // The number at the end of the name is that of the row, which is all that tells the boxes of
    // two rows apart for a listener.
    QTest::newRow("row's coefficient") << QStringList{"#2"} << "Row2.Coefficient"
                                       << "Коэффициент добавленного члена 2";
    QTest::newRow("row's exponent") << QStringList{"#2"} << "Row1.Exponent"
                                    << "Показатель степени при x добавленного члена 1";
    QTest::newRow("row's numerator") << QStringList{"#1", "+Row1.X"} << "Row1.Numerator"
                                     << "Числитель коэффициента добавленного члена 1";
    QTest::newRow("row's denominator") << QStringList{"#1", "+Row1.X"} << "Row1.Denominator"
                                       << "Знаменатель коэффициента добавленного члена 1";
    // Two numberings can meet in one name: the term above the bar comes first and the inner term's
    // own number last.
    QTest::newRow("inner coefficient under A")
        << QStringList{"^Label9", "^A.X1"} << "A.Coefficient2"
        << "Знаменатель под членом A: коэффициент 2";
    QTest::newRow("inner exponent under A")
        << QStringList{"^Label9"} << "A.Exponent1"
        << "Знаменатель под членом A: показатель степени при x 1";
    QTest::newRow("inner coefficient under D")
        << QStringList{"^EditD"} << "D.Coefficient1"
        << "Знаменатель под свободным коэффициентом: коэффициент 1";
    // The free box carries no number of its own; the 1 in this name belongs to the row above it.
    QTest::newRow("inner free coefficient under a row")
        << QStringList{"#1", "^Row1.X", "Row1.X1>Свободный коэффициент", "^Row1.X1"} << "Row1.Free"
        << "Знаменатель под добавленным членом 1: свободный коэффициент";
}

void TestTFormUravKeyboard::boxesSayWhatTheyAre() {
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QString, name);
    whileOpen([&](QDialog& dialog) {
        perform(dialog, steps);
        QCOMPARE(accessibleName(control<QLineEdit>(dialog, box)), name);
        Gesture::closeWindow(dialog);
    });
}

KURVINEL_TEST_MAIN(TestTFormUravKeyboard)
#include "tst_tformuravkeyboard.moc"
