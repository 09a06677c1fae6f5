/*
 * Exercises the marks that stand over the functions: how they are added, signed, joined to the
 * mark before, recoloured and removed. The gestures run inside the lambda given to open(), and
 * where a test clicks OK the record is read after open() returns. Colour is how a mark's state is
 * read from outside: green stands alone, maroon is joined, red is a lone mark under the pointer.
 * The probe finds marks and sign boxes by term number and gives null once they are gone, so a
 * pointer taken earlier must not be used after a removal.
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

void TestTFormTrigMarks::altClickAddsOneMarkOverTheFunction() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::trigger(fixture.form, "N5");
        Gesture::altClick(label(fixture, "Label9"));
        // The second click must leave the first mark as it is. The probe alone could not show a
        // doubled mark, so the children of that name are counted below.
        Gesture::altClick(label(fixture, "Label9"));
        GestureLabel* mark = fixture.probe.mark(1);
        QVERIFY(mark);
        QCOMPARE(fixture.form.findChildren<GestureLabel*>(QStringLiteral("LabelMark1")).size(), 1);
        QCOMPARE(mark->geometry(), QRect(54, 45, 24, 26));
        QCOMPARE(mark->caption(), QStringLiteral("__"));
        QCOMPARE(mark->font().pixelSize(), 24);
        QVERIFY(mark->font().bold());
        QCOMPARE(Controls::textColour(*mark), Green);
        QCOMPARE(mark->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(mark->isVisible());
        QLineEdit* sign = fixture.probe.sign(1);
        // The sign box stands 4 to the right of the mark and 3 above it: 54 + 4 = 58 and 45 - 3 =
        // 42.
        QCOMPARE(sign->geometry(), QRect(58, 42, 14, 21));
        // The sign box is made together with the mark but stays hidden until the mark is clicked.
        QVERIFY(sign->isHidden());

        // Alt alone only.
        QTest::mouseClick(label(fixture, "Label3"), Qt::LeftButton,
                          Qt::AltModifier | Qt::ControlModifier);
        QTest::mouseClick(label(fixture, "Label3"), Qt::LeftButton,
                          Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(!fixture.probe.mark(2));
        Gesture::altClick(label(fixture, "Label3"));
        QCOMPARE(fixture.probe.mark(2)->pos(), QPoint(248, 45));
        Gesture::altClick(fixture.probe.label(3, TermPart::Function));
        // An added term repeats the layout of term 2 one term further on: 248 + 190 = 438.
        QCOMPARE(fixture.probe.mark(3)->pos(), QPoint(438, 45));
        QCOMPARE(fixture.probe.sign(3)->pos(), QPoint(442, 42));
        // N5 added the one extra term; marking it must not change the count.
        QCOMPARE(fixture.probe.addedTermCount(), 1);
    });
}

void TestTFormTrigMarks::modulusItemAddsAndRemovesTheMark_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<QPoint>("mark");
    QTest::addColumn<QPoint>("sign");
    // From term 2 on the marks stand 190 apart (248, 438, 628), while term 1 has its own spacing.
    // Each sign box is at the mark's place plus 4 across and minus 3 down.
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
    TrigFixture fixture;
    fixture.open([&] {
        // Two added terms, so that the rows for terms 3 and 4 have something to mark.
        Gesture::addTerms(fixture.form, "2");
        GestureLabel* function = fixture.probe.label(term, TermPart::Function);
        // The item belongs to the term's menu and not to the mark, so this pointer stays good
        // while the mark comes and goes.
        QAction* item = fixture.probe.functionMenuItem(term, ModulusItem);
        QVERIFY(!item->isChecked());
        // Turns the label red first; without it the later check for blue would pass even if the
        // menu never reset the colour.
        Gesture::enter(function);
        // The choice reports the name of the menu it was made in, which proves that the term
        // opened its own menu and not a neighbour's.
        QCOMPARE(Gesture::chooseFromMenu(function, ModulusItem),
                 fixture.probe.functionMenu(term)->objectName());
        QVERIFY(fixture.probe.mark(term));
        QCOMPARE(
            fixture.form
                .findChildren<GestureLabel*>(QStringLiteral("LabelMark") + QString::number(term))
                .size(),
            1);
        QCOMPARE(fixture.probe.mark(term)->geometry(), QRect(mark, QSize(24, 26)));
        QCOMPARE(Controls::textColour(*fixture.probe.mark(term)), Green);
        QCOMPARE(fixture.probe.sign(term)->pos(), sign);
        QVERIFY(fixture.probe.sign(term)->isHidden());
        QVERIFY(item->isChecked());
        // Only the chosen term is marked, and the line keeps its shape.
        for (int other = 1; other <= 4; ++other) {
            QCOMPARE(fixture.probe.mark(other) != nullptr, other == term);
        }
        QCOMPARE(fixture.form.width(), RestWidth + 2 * 190);
        QCOMPARE(fixture.probe.addedTermCount(), 2);
        // The label does not stay red when its menu opens.
        QCOMPARE(Controls::textColour(*function), Blue);

        Gesture::chooseFromMenu(function, ModulusItem);
        QVERIFY(!fixture.probe.mark(term));
        QVERIFY(!fixture.probe.sign(term));
        QVERIFY(!item->isChecked());
        QCOMPARE(fixture.probe.addedTermCount(), 2);
        // Marks the term a third time so that OK has a mark to write. The click has to come before
        // the typing, since the new sign box is hidden.
        Gesture::chooseFromMenu(function, ModulusItem);
        Gesture::click(fixture.probe.mark(term));
        Gesture::type(fixture.probe.sign(term), "-");
        button(fixture, "ButtonOK")->click();
    });
    QVERIFY(fixture.messagesShown().isEmpty());
    for (int other = 1; other <= 4; ++other) {
        // A minus is recorded as 10, and 0 means that the term has no mark.
        QCOMPARE(fixture.equation.ModulusSign.at(other), other == term ? 10 : 0);
    }
}

// The item is checked while the term shows a mark, whichever way it came or went.
void TestTFormTrigMarks::modulusItemFollowsEveryWayOfTheMark() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::addTerms(fixture.form, "2");
        // Looks the item up afresh on each call, since menus disappear with their terms during
        // this test.
        const auto checked = [&fixture](int term) {
            return fixture.probe.functionMenuItem(term, ModulusItem)->isChecked();
        };
        for (int term = 1; term <= 4; ++term) {
            Gesture::altClick(fixture.probe.label(term, TermPart::Function));
            QVERIFY(checked(term));
        }
        Gesture::rightClick(fixture.probe.mark(2));
        QVERIFY(!checked(2));
        QVERIFY(checked(1));
        // A joined mark is removed by the item as by a right click: the run falls apart.
        Gesture::doubleClick(fixture.probe.mark(4));
        QCOMPARE(Controls::textColour(*fixture.probe.mark(4)), Maroon);
        // Mark 4 was joined to mark 3. With mark 3 gone it has nothing to lean on, so it turns
        // green but stays, and its own item stays checked.
        Gesture::chooseFromMenu(fixture.probe.label(3, TermPart::Function), ModulusItem);
        QVERIFY(!fixture.probe.mark(3));
        QCOMPARE(Controls::textColour(*fixture.probe.mark(4)), Green);
        QVERIFY(checked(4));
        // Removing the last term takes its menu along; the others keep theirs.
        Gesture::ctrlClick(fixture.probe.label(3, TermPart::Function));
        QCOMPARE(fixture.probe.addedTermCount(), 1);
        // Term 4 goes together with its mark, although the click was on the function of term 3.
        QVERIFY(!fixture.probe.mark(4));
        // Takes the mark of term 1 away without a gesture on the mark or its menu; the item has to
        // follow this way too.
        Gesture::trigger(fixture.form, "N6");
        QVERIFY(!checked(1));
        Gesture::chooseFromMenu(label(fixture, "Label9"), ModulusItem);
        QVERIFY(fixture.probe.mark(1));
        QVERIFY(checked(1));
        // Alt + click on a marked term changes nothing, the item stays checked.
        Gesture::altClick(label(fixture, "Label9"));
        QVERIFY(checked(1));
        QCOMPARE(fixture.form.findChildren<GestureLabel*>(QStringLiteral("LabelMark1")).size(), 1);
    });
}

void TestTFormTrigMarks::clickShowsAndHidesTheSignBox() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::altClick(label(fixture, "Label3"));
        // One gesture does both: the box is hidden after the mark is made, the first click shows
        // it and the second hides it again.
        Gesture::click(fixture.probe.mark(2));
        QVERIFY(fixture.probe.sign(2)->isVisible());
        Gesture::click(fixture.probe.mark(2));
        QVERIFY(fixture.probe.sign(2)->isHidden());
    });
}

void TestTFormTrigMarks::doubleClickJoinsToTheMarkBefore() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::altClick(label(fixture, "Label3"));
        GestureLabel* mark = fixture.probe.mark(2);
        QLineEdit* sign = fixture.probe.sign(2);
        // No mark on term 1: the double click's first click shows the sign box, no more.
        Gesture::doubleClick(mark);
        QCOMPARE(Controls::textColour(*mark), Green);
        QVERIFY(sign->isVisible());

        Gesture::altClick(label(fixture, "Label9"));
        // The sign box is open at this point. The first click of the pair closes it and the double
        // click then joins the mark, so the box has to end hidden.
        Gesture::doubleClick(mark);
        QCOMPARE(Controls::textColour(*mark), Maroon);
        QVERIFY(sign->isHidden());
        // A click on a joined mark does nothing.
        Gesture::click(mark);
        QVERIFY(sign->isHidden());
        // The first click of the pair is ignored while the mark is joined, so the box that appears
        // here is opened by the double click itself as the mark leaves the run.
        Gesture::doubleClick(mark);
        QCOMPARE(Controls::textColour(*mark), Green);
        QVERIFY(sign->isVisible());
        // Term 1's mark has nothing before it to join.
        Gesture::doubleClick(fixture.probe.mark(1));
        QCOMPARE(Controls::textColour(*fixture.probe.mark(1)), Green);
    });
}

void TestTFormTrigMarks::markColoursUnderThePointer_data() {
    QTest::addColumn<bool>("joined");
    QTest::addColumn<QColor>("entered");
    QTest::addColumn<QColor>("left");
    QTest::newRow("present") << false << Red << Green;
    // A joined mark does not react to the pointer, so both columns hold the same colour.
    QTest::newRow("joined") << true << Maroon << Maroon;
}

void TestTFormTrigMarks::markColoursUnderThePointer() {
    QFETCH(bool, joined);
    QFETCH(QColor, entered);
    QFETCH(QColor, left);
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::altClick(label(fixture, "Label9"));
        Gesture::altClick(label(fixture, "Label3"));
        if (joined) {
            // Joining needs a mark on the term before, which is why both terms are marked first.
            Gesture::doubleClick(fixture.probe.mark(2));
        }
        GestureLabel* mark = fixture.probe.mark(2);
        Gesture::enter(mark);
        QCOMPARE(Controls::textColour(*mark), entered);
        Gesture::leave(mark);
        QCOMPARE(Controls::textColour(*mark), left);
    });
}

void TestTFormTrigMarks::removingAMarkWalksThroughJoinedMarks_data() {
    QTest::addColumn<int>("removed");
    QTest::addColumn<QList<int>>("signs");
    QTest::addColumn<bool>("byMenu");
    // The signs are what OK writes for terms 1 to 3: 0 for no mark, 11 for a plus. The menu rows
    // repeat the first two with the same results, as both ways of removal must agree.
    QTest::newRow("the first of the run") << 1 << QList<int>{0, 11, 11} << false;
    QTest::newRow("the middle of the run") << 2 << QList<int>{11, 0, 11} << false;
    QTest::newRow("the first of the run, by its function menu")
        << 1 << QList<int>{0, 11, 11} << true;
    QTest::newRow("the middle of the run, by its function menu")
        << 2 << QList<int>{11, 0, 11} << true;
}

void TestTFormTrigMarks::removingAMarkWalksThroughJoinedMarks() {
    QFETCH(int, removed);
    QFETCH(QList<int>, signs);
    QFETCH(bool, byMenu);
    TrigFixture fixture;
    fixture.open([&] {
        markJoinedRun(fixture);
        // Makes sure the run really is joined up to its last mark; otherwise the green marks
        // expected below would prove nothing.
        QCOMPARE(Controls::textColour(*fixture.probe.mark(3)), Maroon);
        if (byMenu) {
            Gesture::chooseFromMenu(fixture.probe.label(removed, TermPart::Function), ModulusItem);
        } else {
            Gesture::rightClick(fixture.probe.mark(removed));
        }
        QVERIFY(!fixture.probe.mark(removed));
        QVERIFY(!fixture.probe.sign(removed));
        // Each mark left must stand alone. With the first removed, term 3 turns green even though
        // term 2 before it still has a mark, so the removal has to walk on to the end of the run.
        for (int term = 1; term <= 3; ++term) {
            if (term != removed) {
                QCOMPARE(Controls::textColour(*fixture.probe.mark(term)), Green);
            }
        }
        // An unjoined mark keeps its sign box hidden.
        QVERIFY(fixture.probe.sign(3)->isHidden());
        button(fixture, "ButtonOK")->click();
    });
    for (int term = 1; term <= 3; ++term) {
        // The sign boxes were not filled in, and an empty one counts as a plus, hence 11 for the
        // marks that remain.
        QCOMPARE(fixture.equation.ModulusSign.at(term), signs.at(term - 1));
        QCOMPARE(fixture.equation.ModulusJoined.at(term), 0);
    }
}

void TestTFormTrigMarks::rightClickWithAModifierKeepsTheMark() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::altClick(label(fixture, "Label9"));
        // Ctrl and Alt are tried one at a time on the same mark, so either one removing it would
        // fail the check below.
        QTest::mouseClick(fixture.probe.mark(1), Qt::RightButton, Qt::ControlModifier);
        QTest::mouseClick(fixture.probe.mark(1), Qt::RightButton, Qt::AltModifier);
        QVERIFY(fixture.probe.mark(1));
        Gesture::rightClick(fixture.probe.mark(1));
        QVERIFY(!fixture.probe.mark(1));
        // A removed mark leaves nothing behind that would stop a new one being made on the same
        // term.
        Gesture::altClick(label(fixture, "Label9"));
        QVERIFY(fixture.probe.mark(1));
    });
}

KURVINEL_TEST_MAIN(TestTFormTrigMarks)
#include "tst_tformtrigmarks.moc"
