/*
 * Drives the trigonometric input dialog with simulated clicks, typing and menu actions, then
 * compares the TrigEquation held by the fixture with what should have been committed. Steps run in
 * a callback given to the fixture's open(): checks on the live dialog sit inside it, checks on the
 * record mostly follow it. Several tests open one fixture two or three times, so the record and
 * the dialog's own contents carry over from one opening to the next. Snapshots taken between
 * openings are the baseline for showing that a refused or cancelled change left the record alone.
 */
#include "platform/widgets/gesturelabel.h"
#include "tests/support/controls.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/forms/tformtrigsteps.h"
#include "tests/trig/model/trigterms.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointF>
#include <QPushButton>

// The trigonometric input dialog's OK, Cancel and clearing: what reaches the record.
class TestTFormTrigCommit : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs each test with the slot of the same name plus _data and runs the test once per
    // row, so the two names must change together.
    void commitWritesTheRecord_data();
    void commitWritesTheRecord();
    void badSignsBlockTheCommit_data();
    void badSignsBlockTheCommit();
    void textThatIsNoNumberChangesNothing_data();
    void textThatIsNoNumberChangesNothing();
    void onlyCommittedTermsReachTheSolver_data();
    void onlyCommittedTermsReachTheSolver();
    void closingButtonsClearWhenAsked_data();
    void closingButtonsClearWhenAsked();
    void clearAllEmptiesEveryBoxAndKeepsTheShape();
    void removeCoefficientsDropsAddedTermsAndMarks();
};

// An item is a point whose x is the coefficient and y the exponent: 3 typed in Edit1 is expected
// as (3, 1), and the free coefficient 5 as (5, 0).
void TestTFormTrigCommit::commitWritesTheRecord_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("term");
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("power");
    QTest::addColumn<QList<QPointF>>("items");
    using Items = QList<QPointF>;
    QTest::newRow("empty dialog") << Setup::Nothing << 1 << 0.0 << 0 << 0.0 << Items{};
    QTest::newRow("2 and 3 in EditA and Edit1")
        << Setup::TwoAndThree << 1 << 2.0 << 1 << 1.0 << Items{{3, 1}};
    // The empty first argument must leave no item behind, so the list starts with the first
    // sub-term, (4, 1), and not with a zero entry.
    QTest::newRow("empty Edit1 with two X sub-terms")
        << Setup::TwoXSubTermsWithoutFirstArgument << 1 << 1.0 << 1 << 1.0 << Items{{4, 1}, {5, 2}};
    QTest::newRow("free coefficient 5 in term 2")
        << Setup::FreeCoefficientInTermTwo << 2 << 1.0 << 2 << 1.0 << Items{{5, 0}};
    // Choosing a function is enough to make the term count: the coefficient is expected as 1
    // although the argument has no items. The next row is the opposite case, where an argument
    // alone leaves the whole term at zero.
    QTest::newRow("cos on Label9") << Setup::CosOnLabel9 << 1 << 1.0 << 2 << 1.0 << Items{};
    QTest::newRow("argument without coefficient")
        << Setup::ArgumentWithoutCoefficient << 1 << 0.0 << 0 << 0.0 << Items{};
}

void TestTFormTrigCommit::commitWritesTheRecord() {
    QFETCH(Setup, setup);
    QFETCH(int, term);
    QFETCH(double, coefficient);
    QFETCH(int, function);
    QFETCH(double, power);
    QFETCH(QList<QPointF>, items);
    TrigFixture fixture;
    fixture.open([&] {
        prepare(fixture, setup);
        button(fixture, "ButtonOK")->click();
        // A failing check in here returns from the lambda only, so the checks after open() still
        // run and may fail in turn.
        QVERIFY(!fixture.form.isVisible());
    });
    QCOMPARE(fixture.form.result(), int(QDialog::Accepted));
    QVERIFY(fixture.messagesShown().isEmpty());
    const TrigEquation& equation = fixture.equation;
    QVERIFY(equation.EquationReady);
    QCOMPARE(equation.ExtraTermCount, 0);
    QCOMPARE(equation.TermCoefficient.at(term), coefficient);
    QCOMPARE(equation.FunctionKind.at(term), function);
    QCOMPARE(equation.FunctionPower.at(term), power);
    QCOMPARE(TrigTerms::itemsOf(equation, term), items);
    QCOMPARE(equation.freeTerm(), 0.0);
    // The rows use terms 1 and 2, so 3 - term is the other one (3 - 1 = 2, 3 - 2 = 1). It must
    // stay at zero, which shows that nothing was written to the wrong term.
    QCOMPARE(equation.TermCoefficient.at(3 - term), 0.0);
}

// committedBefore decides whether the refused OK meets a record already filled or one that is not
// ready yet; twoBad adds a second bad sign and with it a second message.
void TestTFormTrigCommit::badSignsBlockTheCommit_data() {
    QTest::addColumn<bool>("committedBefore");
    QTest::addColumn<bool>("twoBad");
    QTest::newRow("a joined mark with a letter in its hidden sign box") << true << false;
    QTest::newRow("before any commit") << false << false;
    QTest::newRow("two bad signs, one message each") << true << true;
}

void TestTFormTrigCommit::badSignsBlockTheCommit() {
    QFETCH(bool, committedBefore);
    QFETCH(bool, twoBad);
    TrigFixture fixture;
    fixture.open([&] {
        // With clearing switched off, the typed 7 and 2 are still in the boxes when the dialog is
        // opened again.
        fixture.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(false);
        Gesture::type(edit(fixture, "EditA"), "7");
        Gesture::type(edit(fixture, "Edit1"), "2");
        if (committedBefore) {
            button(fixture, "ButtonOK")->click();
        }
    });
    // Taken between the two openings, these copies are what the record must still equal after the
    // refused OK.
    const QList<double> before = snapshot(fixture.equation);
    const TrigSum typedBefore = fixture.equation.Typed;
    // One message is expected for each bad sign, so the list holds one entry, or two when twoBad
    // is set.
    QStringList messages{MessageBox};
    if (twoBad) {
        messages << MessageBox;
    }
    // Forgets what the first opening showed, so the message checks below concern the second
    // opening alone.
    fixture.script.clearShown();
    fixture.open(
        [&] {
            // Term 3 has to be added before its function label can be clicked. The three
            // Alt+clicks then put a mark on each of the terms 1, 2 and 3.
            Gesture::trigger(fixture.form, "N5");
            Gesture::altClick(label(fixture, "Label9"));
            Gesture::altClick(label(fixture, "Label3"));
            Gesture::altClick(fixture.probe.label(3, TermPart::Function));
            // A click shows the sign box of mark 2 so that a letter can be typed; the double click
            // joins the mark and hides the box again. OK must refuse the letter even though the
            // user no longer sees it.
            Gesture::click(fixture.probe.mark(2));
            Gesture::type(fixture.probe.sign(2), "a");
            Gesture::doubleClick(fixture.probe.mark(2));
            QVERIFY(fixture.probe.sign(2)->isHidden());
            if (twoBad) {
                Gesture::click(fixture.probe.mark(3));
                Gesture::type(fixture.probe.sign(3), "+-");
            }
            // A valid change made next to the bad sign: the 5 must stay in its box after the
            // refusal, yet must not reach the record.
            Gesture::type(edit(fixture, "EditB"), "5");
            // Opened just before OK, so that the check below can show that a refusal over a sign
            // leaves the panel open.
            button(fixture, "ButtonKoef")->click();
            button(fixture, "ButtonOK")->click();
            QVERIFY(fixture.form.isVisible());
            QVERIFY(panelOpen(fixture));
            QCOMPARE(edit(fixture, "EditB")->text(), QStringLiteral("5"));
        },
        messages);
    QVERIFY(fixture.script.unexpected().isEmpty());
    QCOMPARE(fixture.messagesShown(), messages);
    QCOMPARE(fixture.script.shown().back().text, BadSign);
    // The numbers, the typed sum and the ready flag are compared separately, so a commit that
    // stops halfway is noticed in whichever part it touched first.
    QCOMPARE(snapshot(fixture.equation), before);
    QVERIFY(fixture.equation.Typed == typedBefore);
    QCOMPARE(fixture.equation.EquationReady, committedBefore);
}

// Each box gets "1.5", which is refused because the dialog takes a comma as its decimal separator.
// The rows pick boxes of different kinds, two of which exist only after the gestures in the test
// have created them.
void TestTFormTrigCommit::textThatIsNoNumberChangesNothing_data() {
    QTest::addColumn<bool>("committedBefore");
    QTest::addColumn<QString>("box");
    QTest::newRow("function exponent of an added term") << true << "EditPower3";
    QTest::newRow("free term") << true << "EditC";
    QTest::newRow("sub-term exponent, before any commit") << false << "EditSubTermPower2_1";
}

void TestTFormTrigCommit::textThatIsNoNumberChangesNothing() {
    QFETCH(bool, committedBefore);
    QFETCH(QString, box);
    TrigFixture fixture;
    fixture.open([&] {
        fixture.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(false);
        Gesture::type(edit(fixture, "EditA"), "7");
        Gesture::type(edit(fixture, "Edit1"), "2");
        Gesture::type(edit(fixture, "EditC"), "1");
        if (committedBefore) {
            button(fixture, "ButtonOK")->click();
        }
    });
    const QList<double> before = snapshot(fixture.equation);
    const TrigSum typedBefore = fixture.equation.Typed;
    // The free term is compared on its own in addition to the snapshot: 1 if the first opening
    // committed, otherwise whatever the untouched record holds.
    const double freeTerm = fixture.equation.freeTerm();
    fixture.script.clearShown();
    fixture.open(
        [&] {
            // Term 3 and the sub-term of term 2 are made in every row, because EditPower3 and
            // EditSubTermPower2_1 must exist before the box is looked up by name.
            Gesture::trigger(fixture.form, "N5");
            // The 3, the 4 and the sub-term's 1 are valid numbers. Since the record must come out
            // unchanged, one refused box has to hold back the good values as well.
            Gesture::type(fixture.probe.box(3, TermPart::Coefficient), "3");
            Gesture::type(edit(fixture, "EditB"), "4");
            Gesture::ctrlClick(label(fixture, "Label7"));
            Gesture::type(fixture.probe.subTerms(2).front().coefficient, "1");
            Gesture::type(fixture.probe.named<QLineEdit>(box), "1.5");
            Gesture::altClick(label(fixture, "Label9"));
            button(fixture, "ButtonKoef")->click();
            button(fixture, "ButtonOK")->click();
            QVERIFY(fixture.form.isVisible());
            QCOMPARE(fixture.probe.named<QLineEdit>(box)->text(), QStringLiteral("1.5"));
            // Unlike a bad sign, text that is no number is expected to leave the panel closed,
            // although it was opened just before OK.
            QVERIFY(!panelOpen(fixture));
        },
        {MessageBox});
    QVERIFY(fixture.script.unexpected().isEmpty());
    QCOMPARE(fixture.messagesShown(), QStringList{MessageBox});
    QCOMPARE(snapshot(fixture.equation), before);
    QVERIFY(fixture.equation.Typed == typedBefore);
    QCOMPARE(fixture.equation.freeTerm(), freeTerm);
}

// dialogTerms is how many added terms the dialog shows after the change, starting from one
// committed term: adding one gives 1 + 1 = 2, and both ways of removing give 0.
void TestTFormTrigCommit::onlyCommittedTermsReachTheSolver_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("dialogTerms");
    QTest::newRow("a term added, then Отмена") << "add" << 2;
    QTest::newRow("the last term removed, window closed") << "remove" << 0;
    QTest::newRow("Удалить коэффициенты, then Отмена") << "remove all" << 0;
}

void TestTFormTrigCommit::onlyCommittedTermsReachTheSolver() {
    QFETCH(QString, change);
    QFETCH(int, dialogTerms);
    TrigFixture fixture;
    fixture.open([&] {
        fixture.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(false);
        // The starting point is a committed record with one added term of coefficient 3 and a free
        // term of 8.
        Gesture::trigger(fixture.form, "N5");
        Gesture::type(fixture.probe.box(3, TermPart::Coefficient), "3");
        Gesture::type(edit(fixture, "EditC"), "8");
        button(fixture, "ButtonOK")->click();
    });
    QCOMPARE(fixture.equation.ExtraTermCount, 1);
    const QList<double> committed = snapshot(fixture.equation);
    fixture.open([&] {
        if (change == "add") {
            Gesture::addTerms(fixture.form, "1");
            button(fixture, "ButtonClose")->click();
        } else if (change == "remove") {
            // Ctrl+click on the function label removes the last added term; the window is then
            // closed without either button, which must count as a cancel.
            Gesture::ctrlClick(fixture.probe.label(3, TermPart::Function));
            Gesture::closeWindow(fixture.form);
        } else {
            Gesture::trigger(fixture.form, "N6");
            button(fixture, "ButtonClose")->click();
        }
    });
    // The dialog and the record now disagree on purpose: the dialog keeps its changed set of
    // terms, while the record still holds what was last committed.
    QCOMPARE(fixture.probe.addedTermCount(), dialogTerms);
    QCOMPARE(snapshot(fixture.equation), committed);
    QCOMPARE(fixture.equation.freeTerm(), 8.0);

    // Pressing OK with no further edits commits the kept set of terms, so the record's count
    // catches up with the dialog. The 8 must survive in every row, including the one that removed
    // all added terms.
    fixture.open([&] { button(fixture, "ButtonOK")->click(); });
    QCOMPARE(fixture.equation.ExtraTermCount, dialogTerms);
    QCOMPARE(fixture.equation.freeTerm(), 8.0);
}

void TestTFormTrigCommit::closingButtonsClearWhenAsked_data() {
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("clear");
    QTest::newRow("ОК, clearing") << "ButtonOK" << true;
    QTest::newRow("ОК, keeping") << "ButtonOK" << false;
    QTest::newRow("Отмена, clearing") << "ButtonClose" << true;
    QTest::newRow("Отмена, keeping") << "ButtonClose" << false;
}

void TestTFormTrigCommit::closingButtonsClearWhenAsked() {
    QFETCH(QString, closing);
    QFETCH(bool, clear);
    TrigFixture fixture;
    // Declared outside the callback because the second opening reads the same boxes again. This
    // relies on the dialog keeping its boxes alive while it is closed.
    QList<QLineEdit*> boxes;
    fixture.open([&] {
        fixture.probe.named<QCheckBox>(QStringLiteral("Ochist"))->setChecked(clear);
        // These gestures create the added term, a sub-term of term 1 and a mark with its sign box
        // showing; the list of boxes can be gathered only after them.
        Gesture::trigger(fixture.form, "N5");
        Gesture::ctrlClick(label(fixture, "Label2"));
        Gesture::altClick(fixture.probe.label(3, TermPart::Function));
        Gesture::click(fixture.probe.mark(3));
        boxes = {edit(fixture, "EditA"),
                 edit(fixture, "Edit1"),
                 fixture.probe.box(3, TermPart::Coefficient),
                 fixture.probe.box(3, TermPart::XExponent),
                 fixture.probe.subTerms(1).front().coefficient,
                 fixture.probe.sign(3),
                 edit(fixture, "EditC")};
        for (QLineEdit* box : boxes) {
            // The sign box gets a minus because OK would refuse a digit-like mistake elsewhere but
            // needs a real sign here; the other boxes take a plain 2.
            Gesture::type(box, box == fixture.probe.sign(3) ? "-" : "2");
        }
        button(fixture, "ButtonKoef")->click();
        fixture.probe.named<QPushButton>(closing)->click();
        QVERIFY(!fixture.form.isVisible());
        QVERIFY(!panelOpen(fixture));
    });
    const bool ok = closing == "ButtonOK";
    QCOMPARE(fixture.equation.EquationReady, ok);
    // The 2 is expected in the record even when clearing is on, so OK has to read the boxes before
    // they are emptied. With ButtonClose the entries stay at zero.
    QCOMPARE(fixture.equation.TermCoefficient.at(3), ok ? 2.0 : 0.0);
    QCOMPARE(fixture.equation.ModulusSign.at(3), ok ? 10 : 0);
    fixture.open([&] {
        for (QLineEdit* box : boxes) {
            // Whether the text is gone depends on the check box alone, not on which button closed
            // the dialog.
            QCOMPARE(box->text().isEmpty(), clear);
        }
        QVERIFY(button(fixture, "ButtonKoef")->isVisible());
        // Clearing concerns text only: the added term, the sub-term and the mark must be there in
        // all four rows.
        QCOMPARE(fixture.probe.addedTermCount(), 1);
        QCOMPARE(fixture.probe.subTerms(1).size(), std::size_t{1});
        QVERIFY(fixture.probe.mark(3));
    });
}

void TestTFormTrigCommit::clearAllEmptiesEveryBoxAndKeepsTheShape() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::trigger(fixture.form, "N5");
        // The kind is chosen before the sub-terms are added, because it decides what the first
        // Ctrl+click creates: a free coefficient, checked further down as the front sub-term.
        chooseKind(fixture, 2, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(label(fixture, "Label7"));
        Gesture::ctrlClick(label(fixture, "Label7"));
        Gesture::ctrlClick(fixture.probe.label(3, TermPart::XLabel));
        Gesture::altClick(label(fixture, "Label3"));
        Gesture::altClick(fixture.probe.label(3, TermPart::Function));
        // Two different mark states are set up: mark 2 with its sign box showing, and mark 3
        // joined, which the test recognises by its maroon text.
        Gesture::click(fixture.probe.mark(2));
        Gesture::doubleClick(fixture.probe.mark(3));
        fixture.probe.functionItem(2, 1)->trigger();
        // The search runs after all the gestures, so it also finds the boxes they created. Setting
        // the text directly fills hidden boxes too, which typing by hand could not reach.
        const QList<QLineEdit*> boxes = fixture.form.findChildren<QLineEdit*>();
        for (QLineEdit* box : boxes) {
            box->setText(QStringLiteral("1"));
        }
        Gesture::trigger(fixture.form, "N7");
        for (const QLineEdit* box : boxes) {
            // EditK is the count box of the panel and no part of the equation, so N7 is not held
            // to emptying it.
            if (box->objectName() != QStringLiteral("EditK")) {
                QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
            }
        }
        QVERIFY(fixture.form.isVisible());
        QCOMPARE(fixture.probe.addedTermCount(), 1);
        QCOMPARE(fixture.probe.subTerms(2).size(), std::size_t{2});
        QCOMPARE(fixture.probe.subTerms(2).front().kind, SubTermKind::FreeCoefficient);
        QCOMPARE(fixture.probe.subTerms(3).size(), std::size_t{1});
        QCOMPARE(Controls::textColour(*fixture.probe.mark(3)), Maroon);
        QVERIFY(fixture.probe.sign(2)->isVisible());
        QCOMPARE(label(fixture, "Label3")->caption(), QStringLiteral("tg"));
        // The 225 matches three sub-terms at 75 each, two in term 2 and one in term 3; the 190 is
        // left for the one added term.
        QCOMPARE(fixture.form.width(), RestWidth + 190 + 225);
    });
}

void TestTFormTrigCommit::removeCoefficientsDropsAddedTermsAndMarks() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::addTerms(fixture.form, "2");
        // Term 1 and the added term 3 each get a sub-term and a mark, so that N6 can be seen
        // treating built-in and added terms differently.
        Gesture::ctrlClick(label(fixture, "Label2"));
        Gesture::ctrlClick(fixture.probe.label(3, TermPart::XLabel));
        Gesture::altClick(label(fixture, "Label9"));
        Gesture::altClick(fixture.probe.label(3, TermPart::Function));
        Gesture::trigger(fixture.form, "N6");
        QCOMPARE(fixture.probe.addedTermCount(), 0);
        QVERIFY(!fixture.probe.mark(1));
        QVERIFY(!fixture.probe.mark(3));
        QVERIFY(!fixture.probe.sign(1));
        // N6 takes the mark off term 1 but leaves its sub-term, which explains the width expected
        // next.
        QCOMPARE(fixture.probe.subTerms(1).size(), std::size_t{1});
        // The remaining sub-term widens the form by 75. Half of it, 75 / 2 = 37 in whole numbers,
        // moves the form left and the OK button right, so both stay centred.
        QCOMPARE(fixture.form.width(), RestWidth + 75);
        QCOMPARE(fixture.form.geometry().x(), RestLeft - 37);
        QCOMPARE(button(fixture, "ButtonOK")->x(), 112 + 37);
        QCOMPARE(edit(fixture, "EditC")->x(), 475);
        QCOMPARE(label(fixture, "Label15")->x(), 519);
        Gesture::altClick(label(fixture, "Label9"));
        QVERIFY(fixture.probe.mark(1));
        QCOMPARE(fixture.probe.mark(1)->x(), 54);
        // A term added again starts afresh.
        Gesture::trigger(fixture.form, "N5");
        // Term 3 had a sub-term and a mark before N6, so leftovers from the removed term would
        // show up here. Its coefficient box is expected at 475, the place EditC held while there
        // were no added terms.
        QVERIFY(fixture.probe.subTerms(3).empty());
        QVERIFY(!fixture.probe.mark(3));
        QCOMPARE(fixture.probe.part(3, TermPart::Coefficient)->x(), 475);
    });
    QVERIFY(fixture.messagesShown().isEmpty());
}

// A class with Q_OBJECT declared in a .cpp file needs its moc output included after the class, so
// the include below must stay last.
KURVINEL_TEST_MAIN(TestTFormTrigCommit)
#include "tst_tformtrigcommit.moc"
