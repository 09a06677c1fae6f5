/*
 * Drives the trigonometric input dialog by key presses and reads back the focus order, the
 * committed equation and the accessible names. A _data slot supplies lists of steps in a short
 * gesture notation; the test replays them with Gesture::perform inside the callback given to
 * fixture.open, then sends its keys or closes the window. What reached fixture.equation is checked
 * after open returns. The lists refer to widgets by object name, so renaming a widget in the
 * dialog breaks the rows that use it.
 */
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/input/trigfixture.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>

namespace {

// The controls after the equation line, as Tab reaches them on a fresh dialog.
const QStringList Buttons = {"ButtonKoef", "Ochist", "ButtonOK", "ButtonClose"};

// The order inside a term is coefficient, function exponent, argument coefficient, exponent of x.
// The second term repeats it.
const QStringList FirstTerm = {"EditA", "Edit10", "Edit1", "Edit100"};
const QStringList SecondTerm = {"EditB", "Edit20", "Edit2", "Edit200"};

// Puts the term number behind each stem, in Tab order: addedTerm(3) gives EditKoef3, EditPower3,
// EditArgument3, EditXPower3. Added terms count from 3, since 1 and 2 are the fixed ones.
QStringList addedTerm(int term) {
    QStringList boxes;
    for (const char* stem : {"EditKoef", "EditPower", "EditArgument", "EditXPower"}) {
        boxes << QString::fromLatin1(stem) + QString::number(term);
    }
    return boxes;
}

// 2·sin(3x) + 1 = 0 in the boxes of term 1 and the free term.
const QStringList TwoSinThreeXPlusOne = {"EditA=2", "Edit1=3", "EditC=1"};

} // namespace

// The trigonometric input dialog with the keyboard and a screen reader: Tab
// runs along the equation line with its added terms, sub-terms and sign
// boxes, Enter commits, Esc only closes, and every box says what it is.
class TestTFormTrigKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the slots through the meta-object and pairs a test with its rows by the _data
    // suffix, so the two names have to change together.
    void tabRunsAlongTheLine_data();
    void tabRunsAlongTheLine();
    void shiftTabRunsBack();

    void enterCommits_data();
    void enterCommits();
    void enterInTheCountBoxAddsTerms();
    void escapeIsTheWindowButton_data();
    void escapeIsTheWindowButton();

    void boxesSayWhatTheyAre_data();
    void boxesSayWhatTheyAre();
};

void TestTFormTrigKeyboard::tabRunsAlongTheLine_data() {
    // The steps prepare the dialog, line is the order expected along the equation, and after is
    // what follows before the focus wraps. Here @N5 adds a term and ^ on an X label adds a
    // sub-term to its term.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<QStringList>("after");

    const QStringList fixed = FirstTerm + SecondTerm;
    QTest::newRow("fresh dialog") << QStringList{} << fixed + QStringList{"EditC"} << Buttons;
    QTest::newRow("two terms added")
        << QStringList{"@N5", "@N5"} << fixed + addedTerm(3) + addedTerm(4) + QStringList{"EditC"}
        << Buttons;
    // The second sub-term is asked for from the label of the first, which exists only once the
    // first step is done.
    QTest::newRow("sub-terms of term 1")
        << QStringList{"^Label2", "^LabelSubTermX1_1"}
        << FirstTerm +
               QStringList{"EditSubTerm1_1", "EditSubTermPower1_1", "EditSubTerm1_2",
                           "EditSubTermPower1_2"} +
               SecondTerm + QStringList{"EditC"}
        << Buttons;
    // EditFree2 carries the term number alone, but the X sub-term is EditSubTerm2_2, because the
    // free coefficient already holds place 1 among the sub-terms of term 2.
    QTest::newRow("free coefficient, then an X sub-term of term 2")
        << QStringList{"@PopupMenu4/KindFree", "^Label7", "^Label7"}
        << fixed + QStringList{"EditFree2", "EditSubTerm2_2", "EditSubTermPower2_2", "EditC"}
        << Buttons;
    // The sub-term's boxes are created after those of term 4 but must be reached before them. Qt's
    // default Tab order is the order of creation, so an insertion has to set the order anew.
    QTest::newRow("sub-term of the first of two added terms")
        << QStringList{"@N5", "@N5", "^LabelX3"}
        << fixed + addedTerm(3) + QStringList{"EditSubTerm3_1", "EditSubTermPower3_1"} +
               addedTerm(4) + QStringList{"EditC"}
        << Buttons;
    // The gesture is made on term 3, yet term 4 goes: removal takes the last added term.
    QTest::newRow("last of two added terms removed")
        << QStringList{"@N5", "@N5", "^LabelFunction3"}
        << fixed + addedTerm(3) + QStringList{"EditC"} << Buttons;
    // A sign box comes right behind its term's coefficient. The click on the mark's label is what
    // brings it into the Tab order; the mark alone does not, as the next row shows.
    QTest::newRow("sign boxes of marks on terms 1 and 3")
        << QStringList{"@N5", "~Label9", "LabelMark1", "~LabelFunction3", "LabelMark3"}
        << QStringList{"EditA", "EditSign1", "Edit10", "Edit1", "Edit100"} + SecondTerm +
               QStringList{"EditKoef3",     "EditSign3",   "EditPower3",
                           "EditArgument3", "EditXPower3", "EditC"}
        << Buttons;
    QTest::newRow("a hidden sign box is passed over")
        << QStringList{"~Label9"} << fixed + QStringList{"EditC"} << Buttons;
    // ButtonDob and EditK take the place of ButtonKoef while the panel is open.
    QTest::newRow("count panel open")
        << QStringList{"ButtonKoef"} << fixed + QStringList{"EditC"}
        << QStringList{"ButtonDob", "EditK", "Ochist", "ButtonOK", "ButtonClose"};
}

// The whole way round: the line's boxes left to right, the dialog's other
// controls, and back to the first box.
void TestTFormTrigKeyboard::tabRunsAlongTheLine() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, line);
    QFETCH(QStringList, after);
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::perform(fixture.form, steps);
        // The first box is repeated at the end to prove the wrap. A fresh dialog has 9 boxes on
        // the line and 4 other controls, so 14 names are compared.
        const QStringList round = line + after + QStringList{line.front()};
        QCOMPARE(Gesture::visited(fixture.form, round), round);
    });
    QCOMPARE(fixture.messagesShown(), QStringList{});
}

void TestTFormTrigKeyboard::shiftTabRunsBack() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::perform(fixture.form, {"@N5", "^Label7"});
        // The sub-term of term 2 was added after term 3, so walking back must still meet it
        // between EditKoef3 and Edit200.
        const QStringList back = {"EditC",          "EditXPower3", "EditArgument3",
                                  "EditPower3",     "EditKoef3",   "EditSubTermPower2_1",
                                  "EditSubTerm2_1", "Edit200"};
        QCOMPARE(Gesture::visited(fixture.form, back, true), back);
    });
}

void TestTFormTrigKeyboard::enterCommits_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focus");
    QTest::newRow("from the free term") << QStringList{} << "EditC";
    QTest::newRow("from a function exponent") << QStringList{} << "Edit10";
    // Nothing is typed into the added boxes in this row and the next, so they also show that a
    // blank added term or sub-term does not stop the commit.
    QTest::newRow("from an added term's box") << QStringList{"@N5"} << "EditXPower3";
    QTest::newRow("from a sub-term's box") << QStringList{"^Label7"} << "EditSubTerm2_1";
    QTest::newRow("from the check box") << QStringList{} << "Ochist";
    // Enter accepts the dialog even from ButtonClose.
    QTest::newRow("from the Cancel button") << QStringList{} << "ButtonClose";
}

void TestTFormTrigKeyboard::enterCommits() {
    QFETCH(QStringList, steps);
    QFETCH(QString, focus);
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::perform(fixture.form, steps + TwoSinThreeXPlusOne);
        fixture.probe.named(focus)->setFocus(Qt::OtherFocusReason);
        // The key goes to the form's focus widget, as a real key press would, and not straight to
        // the named control.
        QTest::keyClick(fixture.form.focusWidget(), Qt::Key_Return);
        QVERIFY(!fixture.form.isVisible());
        QCOMPARE(fixture.form.result(), int(QDialog::Accepted));
    });
    // A failed check in the callback returns from the callback alone, not from this function.
    // Terms are indexed from 1.
    QVERIFY(fixture.equation.EquationReady);
    QCOMPARE(fixture.equation.TermCoefficient.at(1), 2.0);
    QCOMPARE(fixture.equation.FunctionKind.at(1), TrigEquation::Sin);
    QCOMPARE(fixture.equation.ArgumentCount.at(1), 1);
    QCOMPARE(fixture.equation.ArgumentCoefficient.at(1, 1), 3.0);
    QCOMPARE(fixture.equation.freeTerm(), 1.0);
    // An accepted close empties the boxes, unlike Esc or the window button.
    QVERIFY(fixture.probe.named<QLineEdit>(QStringLiteral("EditA"))->text().isEmpty());
}

// Typing a count and pressing Enter adds the terms; the dialog stays open.
void TestTFormTrigKeyboard::enterInTheCountBoxAddsTerms() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::perform(fixture.form, TwoSinThreeXPlusOne);
        Gesture::perform(fixture.form, {"ButtonKoef", "EditK=2"});
        QTest::keyClick(fixture.probe.named(QStringLiteral("EditK")), Qt::Key_Return);
        QVERIFY(fixture.form.isVisible());
        QCOMPARE(fixture.probe.addedTermCount(), 2);
        // This has to be checked while the dialog is open, because a child of a hidden window is
        // never visible.
        QVERIFY(!fixture.probe.named(QStringLiteral("EditK"))->isVisible());
        QCOMPARE(fixture.probe.named<QLineEdit>(QStringLiteral("EditA"))->text(),
                 QStringLiteral("2"));
        fixture.form.close();
    });
    QVERIFY(!fixture.equation.EquationReady);
}

void TestTFormTrigKeyboard::escapeIsTheWindowButton_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Esc") << true;
    QTest::newRow("window button") << false;
}

// Nothing is committed and, although "Очищать графы при закрытии окна" is
// ticked, nothing is cleared; an open count panel stays open.
void TestTFormTrigKeyboard::escapeIsTheWindowButton() {
    QFETCH(bool, escape);
    TrigFixture fixture;
    // A commit would replace this 7 with the 2 typed into EditA, so finding it again proves that
    // the equation was not touched.
    fixture.equation.TermCoefficient.at(1) = 7.0;
    fixture.open([&] {
        Gesture::perform(fixture.form, TwoSinThreeXPlusOne);
        Gesture::perform(fixture.form,
                         {"~Label9", "LabelMark1", "EditSign1=-", "ButtonKoef", "EditK=4"});
        if (escape) {
            QTest::keyClick(fixture.probe.named(QStringLiteral("EditSign1")), Qt::Key_Escape);
        } else {
            fixture.form.close();
        }
        QVERIFY(!fixture.form.isVisible());
        QCOMPARE(fixture.form.result(), int(QDialog::Rejected));
    });
    QVERIFY(!fixture.equation.EquationReady);
    QCOMPARE(fixture.equation.TermCoefficient.at(1), 7.0);
    QCOMPARE(fixture.equation.ModulusSign.at(1), TrigEquation::NoModulus);
    // std::pair deduces const char* for the literals, so names of different lengths still give one
    // element type for the braced list.
    for (const auto& [box, text] :
         {std::pair{"EditA", "2"}, std::pair{"Edit1", "3"}, std::pair{"EditC", "1"},
          std::pair{"EditSign1", "-"}, std::pair{"EditK", "4"}}) {
        QCOMPARE(fixture.probe.named<QLineEdit>(QString::fromLatin1(box))->text(),
                 QString::fromLatin1(text));
    }
    // isHidden() tells the box's own state. isVisible() would be false with the window closed,
    // whatever the panel did.
    QVERIFY(!fixture.probe.named(QStringLiteral("EditK"))->isHidden());
}

void TestTFormTrigKeyboard::boxesSayWhatTheyAre_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");

    const QStringList none;
    QTest::newRow("EditA") << none << "EditA"
                           << "Коэффициент члена 1";
    QTest::newRow("Edit10") << none << "Edit10"
                            << "Показатель степени функции члена 1";
    QTest::newRow("Edit1") << none << "Edit1"
                           << "Коэффициент аргумента члена 1";
    QTest::newRow("Edit100") << none << "Edit100"
                             << "Показатель степени при x аргумента члена 1";
    QTest::newRow("EditB") << none << "EditB"
                           << "Коэффициент члена 2";
    QTest::newRow("Edit200") << none << "Edit200"
                             << "Показатель степени при x аргумента члена 2";
    QTest::newRow("EditC") << none << "EditC"
                           << "Свободный коэффициент";
    QTest::newRow("EditK") << none << "EditK"
                           << "Количество добавляемых коэффициентов";
    QTest::newRow("added term's coefficient") << QStringList{"@N5", "@N5"} << "EditKoef4"
                                              << "Коэффициент члена 4";
    QTest::newRow("added term's function exponent") << QStringList{"@N5"} << "EditPower3"
                                                    << "Показатель степени функции члена 3";
    // The argument's own x part counts as summand 1, so the spoken number is one above that in the
    // object name: EditSubTerm1_2 is summand 3.
    QTest::newRow("sub-term's coefficient") << QStringList{"^Label2", "^Label2"} << "EditSubTerm1_2"
                                            << "Коэффициент слагаемого 3 аргумента члена 1";
    QTest::newRow("sub-term's exponent")
        << QStringList{"^Label2"} << "EditSubTermPower1_1"
        << "Показатель степени при x слагаемого 2 аргумента члена 1";
    // A free coefficient is announced by its term alone, without a summand number.
    QTest::newRow("free coefficient of an argument")
        << QStringList{"@N5", "@PopupKind3/KindFree", "^LabelX3"} << "EditFree3"
        << "Свободный коэффициент аргумента члена 3";
    QTest::newRow("sign box") << QStringList{"~Label3"} << "EditSign2"
                              << "Знак модуля члена 2";
}

void TestTFormTrigKeyboard::boxesSayWhatTheyAre() {
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QString, name);
    TrigFixture fixture;
    fixture.open([&] { Gesture::perform(fixture.form, steps); });
    // The name is taken from the accessibility interface, where a screen reader gets it. The boxes
    // outlive the closing of the dialog, so they can be asked here.
    QAccessibleInterface* spoken =
        QAccessible::queryAccessibleInterface(fixture.probe.named<QLineEdit>(box));
    QCOMPARE(spoken->text(QAccessible::Name), name);
}

KURVINEL_TEST_MAIN(TestTFormTrigKeyboard)
#include "tst_tformtrigkeyboard.moc"
