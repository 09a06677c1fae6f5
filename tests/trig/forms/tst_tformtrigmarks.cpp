/*
 * Drives the modulus marks that stand over the function labels: adding and removing them, showing
 * their sign box, and joining a mark to the one on the term before. Colour is how the tests read a
 * mark's state: green for a separate mark, maroon for a joined one, red for a separate one under
 * the pointer. A mark can be changed by mouse gestures or by the checkable item in the function
 * menu, and both ways must leave the same state. What reaches the equation is read after
 * bench.open returns, once OK has been clicked inside the lambda.
 */
#include "platform/widgets/gesturelabel.h"
#include "tests/support/controls.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/forms/tformtrigsteps.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointF>
#include <QPushButton>

// The modulus marks of the trigonometric input dialog.
class TestTFormTrigMarks : public QObject {
    Q_OBJECT
private slots:
    void altClickAddsOneMarkOverTheFunction();
    void modulusItemAddsAndRemovesTheMark_data();
    void modulusItemAddsAndRemovesTheMark();
    void modulusItemFollowsEveryWayOfTheMark();
    void clickShowsAndHidesTheSignBox();
    void doubleClickJoinsToTheMarkBefore();
    void markColoursUnderThePointer_data();
    void markColoursUnderThePointer();
    void removingAMarkWalksThroughJoinedMarks_data();
    void removingAMarkWalksThroughJoinedMarks();
    void rightClickWithAModifierKeepsTheMark();
};

// The second Alt + click on the same label must change nothing, so the marks are counted by name
// as well as looked up. The later clicks check that an extra modifier stops the gesture and that
// fixed and added terms behave alike.
void TestTFormTrigMarks::altClickAddsOneMarkOverTheFunction() {
    TrigBench bench;
    bench.open([&] {
        Gesture::trigger(bench.form, "N5");
        Gesture::altClick(label(bench, "Label9"));
        Gesture::altClick(label(bench, "Label9"));
        GestureLabel* mark = bench.probe.mark(1);
        QVERIFY(mark);
        QCOMPARE(bench.form.findChildren<GestureLabel*>(QStringLiteral("LabelMark1")).size(), 1);
        QCOMPARE(mark->geometry(), QRect(54, 45, 24, 26));
        QCOMPARE(mark->caption(), QStringLiteral("__"));
        QCOMPARE(mark->font().pixelSize(), 24);
        QVERIFY(mark->font().bold());
        QCOMPARE(Controls::textColour(*mark), Green);
        QCOMPARE(mark->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(mark->isVisible());
        QLineEdit* sign = bench.probe.sign(1);
        // The sign box stands 4 to the right of its mark and 3 above it: 54 + 4 = 58 and 45 - 3 =
        // 42. It is made together with the mark but stays hidden until the mark is clicked.
        QCOMPARE(sign->geometry(), QRect(58, 42, 14, 21));
        QVERIFY(sign->isHidden());

        // Alt alone only.
        QTest::mouseClick(label(bench, "Label3"), Qt::LeftButton,
                          Qt::AltModifier | Qt::ControlModifier);
        QTest::mouseClick(label(bench, "Label3"), Qt::LeftButton,
                          Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(!bench.probe.mark(2));
        Gesture::altClick(label(bench, "Label3"));
        QCOMPARE(bench.probe.mark(2)->pos(), QPoint(248, 45));
        Gesture::altClick(bench.probe.label(3, TermPart::Function));
        // An added term lies 190 after the one before, so its mark is at 248 + 190 = 438.
        QCOMPARE(bench.probe.mark(3)->pos(), QPoint(438, 45));
        QCOMPARE(bench.probe.sign(3)->pos(), QPoint(442, 42));
        // Ctrl + click on an added term's function label removes a term, so the count shows that
        // Alt + click did not do that too.
        QCOMPARE(bench.probe.addedTermCount(), 1);
    });
}

// Positions repeat the pattern of the fixed terms: 248, then 438 and 628 in steps of 190, with the
// sign box 4 further right and 3 higher each time.
void TestTFormTrigMarks::modulusItemAddsAndRemovesTheMark_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<QPoint>("mark");
    QTest::addColumn<QPoint>("sign");
    QTest::newRow("Label9") << 1 << QPoint(54, 45) << QPoint(58, 42);
    QTest::newRow("Label3") << 2 << QPoint(248, 45) << QPoint(252, 42);
    QTest::newRow("an added term") << 3 << QPoint(438, 45) << QPoint(442, 42);
    QTest::newRow("the second added term") << 4 << QPoint(628, 45) << QPoint(632, 42);
}

// The same mark as Alt + click gives, and a second choice takes it away as a
// right click on the mark does.
void TestTFormTrigMarks::modulusItemAddsAndRemovesTheMark() {
    QFETCH(int, term);
    QFETCH(QPoint, mark);
    QFETCH(QPoint, sign);
    TrigBench bench;
    bench.open([&] {
        Gesture::addTerms(bench.form, "2");
        GestureLabel* function = bench.probe.label(term, TermPart::Function);
        // The action is fetched once and read after each change, so its check mark must follow the
        // mark on the same object.
        QAction* item = bench.probe.functionMenuItem(term, ModulusItem);
        QVERIFY(!item->isChecked());
        // Turns the label red first, so that the later check for blue proves the menu reset it.
        Gesture::enter(function);
        QCOMPARE(Gesture::chooseFromMenu(function, ModulusItem),
                 bench.probe.functionMenu(term)->objectName());
        QVERIFY(bench.probe.mark(term));
        QCOMPARE(
            bench.form
                .findChildren<GestureLabel*>(QStringLiteral("LabelMark") + QString::number(term))
                .size(),
            1);
        QCOMPARE(bench.probe.mark(term)->geometry(), QRect(mark, QSize(24, 26)));
        QCOMPARE(Controls::textColour(*bench.probe.mark(term)), Green);
        QCOMPARE(bench.probe.sign(term)->pos(), sign);
        QVERIFY(bench.probe.sign(term)->isHidden());
        QVERIFY(item->isChecked());
        // Only the chosen term is marked, and the line keeps its shape.
        for (int other = 1; other <= 4; ++other) {
            // Compares presence with the chosen term for all four, which catches a mark put on a
            // neighbour as well as a missing one.
            QCOMPARE(bench.probe.mark(other) != nullptr, other == term);
        }
        QCOMPARE(bench.form.width(), RestWidth + 2 * 190);
        QCOMPARE(bench.probe.addedTermCount(), 2);
        // The label does not stay red when its menu opens.
        QCOMPARE(Controls::textColour(*function), Blue);

        Gesture::chooseFromMenu(function, ModulusItem);
        QVERIFY(!bench.probe.mark(term));
        QVERIFY(!bench.probe.sign(term));
        QVERIFY(!item->isChecked());
        QCOMPARE(bench.probe.addedTermCount(), 2);
        Gesture::chooseFromMenu(function, ModulusItem);
        // The sign box is hidden on a new mark; the click shows it before the minus is typed.
        Gesture::click(bench.probe.mark(term));
        Gesture::type(bench.probe.sign(term), "-");
        button(bench, "ButtonOK")->click();
    });
    QVERIFY(bench.messagesShown().isEmpty());
    for (int other = 1; other <= 4; ++other) {
        // A typed minus comes back as 10 and a term without a mark as 0. This also shows that the
        // mark made by the third choice works after the earlier one was removed.
        QCOMPARE(bench.equation.ModulusSign.at(other), other == term ? 10 : 0);
    }
}

// The item is checked while the term shows a mark, whichever way it came or went.
void TestTFormTrigMarks::modulusItemFollowsEveryWayOfTheMark() {
    TrigBench bench;
    bench.open([&] {
        Gesture::addTerms(bench.form, "2");
        // Looks the item up on each call and keeps no pointer, since a term that is removed takes
        // its menu and actions with it.
        const auto checked = [&bench](int term) {
            return bench.probe.functionMenuItem(term, ModulusItem)->isChecked();
        };
        for (int term = 1; term <= 4; ++term) {
            Gesture::altClick(bench.probe.label(term, TermPart::Function));
            QVERIFY(checked(term));
        }
        Gesture::rightClick(bench.probe.mark(2));
        QVERIFY(!checked(2));
        QVERIFY(checked(1));
        // A joined mark is removed by the item as by a right click: the run falls apart.
        Gesture::doubleClick(bench.probe.mark(4));
        QCOMPARE(Controls::textColour(*bench.probe.mark(4)), Maroon);
        Gesture::chooseFromMenu(bench.probe.label(3, TermPart::Function), ModulusItem);
        QVERIFY(!bench.probe.mark(3));
        QCOMPARE(Controls::textColour(*bench.probe.mark(4)), Green);
        QVERIFY(checked(4));
        // Removing the last term takes its menu along; the others keep theirs.
        Gesture::ctrlClick(bench.probe.label(3, TermPart::Function));
        QCOMPARE(bench.probe.addedTermCount(), 1);
        QVERIFY(!bench.probe.mark(4));
        // Here a mark goes without any gesture on it or its menu item: term 1 was checked before
        // N6 and must be unchecked after it.
        Gesture::trigger(bench.form, "N6");
        QVERIFY(!checked(1));
        Gesture::chooseFromMenu(label(bench, "Label9"), ModulusItem);
        QVERIFY(bench.probe.mark(1));
        QVERIFY(checked(1));
        // Alt + click on a marked term changes nothing, the item stays checked.
        Gesture::altClick(label(bench, "Label9"));
        QVERIFY(checked(1));
        QCOMPARE(bench.form.findChildren<GestureLabel*>(QStringLiteral("LabelMark1")).size(), 1);
    });
}

void TestTFormTrigMarks::clickShowsAndHidesTheSignBox() {
    TrigBench bench;
    bench.open([&] {
        // A new mark has its sign box hidden, so the first click shows it and the second hides it.
        Gesture::altClick(label(bench, "Label3"));
        Gesture::click(bench.probe.mark(2));
        QVERIFY(bench.probe.sign(2)->isVisible());
        Gesture::click(bench.probe.mark(2));
        QVERIFY(bench.probe.sign(2)->isHidden());
    });
}

// A double click joins a mark to the one on the previous term, and a second one parts them.
// Without a mark before it there is nothing to join and only the effect of the single click
// remains. The two pointers serve for the whole test, so joining changes the widgets and does not
// replace them.
void TestTFormTrigMarks::doubleClickJoinsToTheMarkBefore() {
    TrigBench bench;
    bench.open([&] {
        Gesture::altClick(label(bench, "Label3"));
        GestureLabel* mark = bench.probe.mark(2);
        QLineEdit* sign = bench.probe.sign(2);
        // No mark on term 1: the double click's first click shows the sign box, no more.
        Gesture::doubleClick(mark);
        QCOMPARE(Controls::textColour(*mark), Green);
        QVERIFY(sign->isVisible());

        Gesture::altClick(label(bench, "Label9"));
        // The sign box is showing at this point; a joined mark has none of its own on show, so it
        // must end hidden.
        Gesture::doubleClick(mark);
        QCOMPARE(Controls::textColour(*mark), Maroon);
        QVERIFY(sign->isHidden());
        // A click on a joined mark does nothing.
        Gesture::click(mark);
        QVERIFY(sign->isHidden());
        // A single click does nothing on a joined mark, so the sign box can only come back through
        // the parting itself.
        Gesture::doubleClick(mark);
        QCOMPARE(Controls::textColour(*mark), Green);
        QVERIFY(sign->isVisible());
        // Term 1's mark has nothing before it to join.
        Gesture::doubleClick(bench.probe.mark(1));
        QCOMPARE(Controls::textColour(*bench.probe.mark(1)), Green);
    });
}

// A separate mark turns red under the pointer and green after it. A joined one keeps its maroon
// throughout, so the pointer does not hide that it is joined.
void TestTFormTrigMarks::markColoursUnderThePointer_data() {
    QTest::addColumn<bool>("joined");
    QTest::addColumn<QColor>("entered");
    QTest::addColumn<QColor>("left");
    QTest::newRow("present") << false << Red << Green;
    QTest::newRow("joined") << true << Maroon << Maroon;
}

void TestTFormTrigMarks::markColoursUnderThePointer() {
    QFETCH(bool, joined);
    QFETCH(QColor, entered);
    QFETCH(QColor, left);
    TrigBench bench;
    bench.open([&] {
        // Both marks are needed even for the row without joining, as mark 2 can join only when
        // term 1 has one; setting up both rows alike leaves the joining as the one difference.
        Gesture::altClick(label(bench, "Label9"));
        Gesture::altClick(label(bench, "Label3"));
        if (joined) {
            Gesture::doubleClick(bench.probe.mark(2));
        }
        GestureLabel* mark = bench.probe.mark(2);
        Gesture::enter(mark);
        QCOMPARE(Controls::textColour(*mark), entered);
        Gesture::leave(mark);
        QCOMPARE(Controls::textColour(*mark), left);
    });
}

// The signs are listed from term 1. Removing the first mark of three gives 0, 11, 11 and removing
// the middle one 11, 0, 11. The menu rows repeat the same numbers, since both ways must have the
// same effect.
void TestTFormTrigMarks::removingAMarkWalksThroughJoinedMarks_data() {
    QTest::addColumn<int>("removed");
    QTest::addColumn<QList<int>>("signs");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("the first of the run") << 1 << QList<int>{0, 11, 11} << false;
    QTest::newRow("the middle of the run") << 2 << QList<int>{11, 0, 11} << false;
    QTest::newRow("the first of the run, by its function menu")
        << 1 << QList<int>{0, 11, 11} << true;
    QTest::newRow("the middle of the run, by its function menu")
        << 2 << QList<int>{11, 0, 11} << true;
}

// Starts from marks on terms 1 to 3 joined in one run and removes one of them. The others must all
// become separate, including term 3 when term 1 loses its mark, so parting only the direct
// neighbour would not be enough.
void TestTFormTrigMarks::removingAMarkWalksThroughJoinedMarks() {
    QFETCH(int, removed);
    QFETCH(QList<int>, signs);
    QFETCH(bool, byMenu);
    TrigBench bench;
    bench.open([&] {
        markJoinedRun(bench);
        QCOMPARE(Controls::textColour(*bench.probe.mark(3)), Maroon);
        if (byMenu) {
            Gesture::chooseFromMenu(bench.probe.label(removed, TermPart::Function), ModulusItem);
        } else {
            Gesture::rightClick(bench.probe.mark(removed));
        }
        QVERIFY(!bench.probe.mark(removed));
        QVERIFY(!bench.probe.sign(removed));
        for (int term = 1; term <= 3; ++term) {
            if (term != removed) {
                QCOMPARE(Controls::textColour(*bench.probe.mark(term)), Green);
            }
        }
        // An unjoined mark keeps its sign box hidden.
        QVERIFY(bench.probe.sign(3)->isHidden());
        button(bench, "ButtonOK")->click();
    });
    for (int term = 1; term <= 3; ++term) {
        // The list counts from 0 and the equation's entries by term number, hence the minus one.
        QCOMPARE(bench.equation.ModulusSign.at(term), signs.at(term - 1));
        // No joining may be left in the equation, even between marks 2 and 3, which are both still
        // there when the first is removed.
        QCOMPARE(bench.equation.ModulusJoined.at(term), 0);
    }
}

// Only a plain right click removes a mark. The Alt + click at the end checks that the term is free
// to take a new mark, so nothing may remember the old one.
void TestTFormTrigMarks::rightClickWithAModifierKeepsTheMark() {
    TrigBench bench;
    bench.open([&] {
        Gesture::altClick(label(bench, "Label9"));
        QTest::mouseClick(bench.probe.mark(1), Qt::RightButton, Qt::ControlModifier);
        QTest::mouseClick(bench.probe.mark(1), Qt::RightButton, Qt::AltModifier);
        QVERIFY(bench.probe.mark(1));
        Gesture::rightClick(bench.probe.mark(1));
        QVERIFY(!bench.probe.mark(1));
        Gesture::altClick(label(bench, "Label9"));
        QVERIFY(bench.probe.mark(1));
    });
}

KURVINEL_TEST_MAIN(TestTFormTrigMarks)
#include "tst_tformtrigmarks.moc"
