/*
 * Builds small dialogs, lets orderTabChain set their focus order and checks that order by walking
 * it with key presses. A Fixture turns texts such as "A 24 72" into boxes, which a test hands over
 * grouped by line, followed by the buttons that come last. The walk returns object names, so the
 * expected lists are names in the order of visiting. The dialog must be shown before a walk, while
 * the chain may be set before or after that.
 */
#include "equationdialog/tabchain.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// All boxes share one size, so only their corners tell them apart. At height 21 a box at y 56
// reaches down to row 76 and overlaps its neighbours at y 72.
constexpr int BoxWidth = 20;
constexpr int BoxHeight = 21;

// A dialog whose OK and Cancel were created before any box, so that Qt's own
// chain (the order of creation) would visit them first.
struct Fixture {
    // The walk reports object names, not captions, so the Russian caption of the second button
    // never reaches an expected list.
    Fixture() {
        ok->setObjectName(QStringLiteral("OK"));
        cancel->setObjectName(QStringLiteral("Cancel"));
    }

    // "name x y": a box at that place, created now.
    QWidget* box(const QString& described) {
        // The name must hold no blank, since the text is split at blanks and parts 1 and 2 are
        // taken as x and y.
        const QStringList parts = described.split(QLatin1Char(' '));
        auto* created = new QLineEdit(&dialog);
        created->setObjectName(parts.at(0));
        created->setGeometry(parts.at(1).toInt(), parts.at(2).toInt(), BoxWidth, BoxHeight);
        // Qt shows a new child by itself only when its parent is shown later; a box added to a
        // visible dialog needs this call to take focus.
        created->show();
        return created;
    }
    std::vector<QWidget*> boxes(const QStringList& described) {
        std::vector<QWidget*> created;
        for (const QString& one : described) {
            created.push_back(box(one));
        }
        return created;
    }
    void show() {
        dialog.resize(400, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    // The controls that Tab (or Shift + Tab) visits, from the one named first on.
    QStringList visited(const QString& first, int presses, bool backwards = false) {
        // The result holds the starting control and then one name for each press, so it is one
        // longer than the number of presses.
        return Gesture::focusWalk(dialog, first, presses, backwards);
    }

    // The dialog must stand before the buttons: members are initialised in this order, and it is
    // their parent and deletes them.
    QDialog dialog;
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QPushButton* cancel = new QPushButton(QStringLiteral("Отмена"), &dialog);
};

} // namespace

// Tab through an equation dialog: each line's boxes from left to right, the
// lines in turn, then the dialog's other controls.
class TestTabChain : public QObject {
    Q_OBJECT
private slots:
    void tabFollowsTheLines_data();
    void tabFollowsTheLines();
    void shiftTabGoesBack();
    void hiddenBoxesAreSkippedAndMissingOnesIgnored();
    void aBoxCreatedLaterTakesItsPlace();
    void aMovedBoxTakesItsNewPlace();
};

void TestTabChain::tabFollowsTheLines_data() {
    QTest::addColumn<QStringList>("firstLine");
    QTest::addColumn<QStringList>("secondLine");
    QTest::addColumn<QStringList>("visited");

    QTest::newRow("one line created out of order")
        << QStringList{"C 191 72", "A 24 72", "B 107 72"} << QStringList{}
        << QStringList{"A", "B", "C", "OK", "Cancel", "A"};
    // The exponent lies higher (y 56 against 72), so sorting by y first would wrongly start with
    // it; by x the order is 24, 81, 107.
    QTest::newRow("a raised exponent between its box and the next term")
        << QStringList{"B 107 72", "Exponent 81 56", "A 24 72"} << QStringList{}
        << QStringList{"A", "Exponent", "B", "OK", "Cancel", "A"};
    QTest::newRow("of two boxes in one column the upper first")
        << QStringList{"Low 50 72", "High 50 56"} << QStringList{}
        << QStringList{"High", "Low", "OK", "Cancel", "High"};
    // UnderA shares x 24 with A and still comes after B, so boxes are sorted within their line and
    // not across lines.
    QTest::newRow("the second line after the whole first")
        << QStringList{"A 24 72", "B 107 72"} << QStringList{"UnderB 107 120", "UnderA 24 120"}
        << QStringList{"A", "B", "UnderA", "UnderB", "OK", "Cancel", "A"};
}

void TestTabChain::tabFollowsTheLines() {
    QFETCH(QStringList, firstLine);
    QFETCH(QStringList, secondLine);
    QFETCH(QStringList, visited);
    Fixture fixture;
    orderTabChain({fixture.boxes(firstLine), fixture.boxes(secondLine)},
                  {fixture.ok, fixture.cancel});
    fixture.show();
    // Seven expected names take six presses, and the last name repeats the first to show that the
    // chain closes.
    QCOMPARE(fixture.visited(visited.front(), visited.size() - 1), visited);
}

void TestTabChain::shiftTabGoesBack() {
    Fixture fixture;
    orderTabChain({fixture.boxes({"B 107 72", "A 24 72"})}, {fixture.ok, fixture.cancel});
    fixture.show();
    QCOMPARE(fixture.visited(QStringLiteral("B"), 4, true),
             (QStringList{"B", "A", "Cancel", "OK", "B"}));
}

void TestTabChain::hiddenBoxesAreSkippedAndMissingOnesIgnored() {
    Fixture fixture;
    std::vector<QWidget*> line = fixture.boxes({"C 191 72", "Hidden 150 72", "A 24 72"});
    line.push_back(nullptr);
    // A child hidden explicitly stays hidden when its dialog is shown.
    fixture.dialog.findChild<QWidget*>(QStringLiteral("Hidden"))->hide();
    orderTabChain({line, {nullptr}}, {fixture.ok, nullptr, fixture.cancel});
    fixture.show();
    QCOMPARE(fixture.visited(QStringLiteral("A"), 4), (QStringList{"A", "C", "OK", "Cancel", "A"}));

    // The chain is not set again here: the box at x 150 appears between 24 and 191 because it was
    // given its place while hidden.
    fixture.dialog.findChild<QWidget*>(QStringLiteral("Hidden"))->show();
    QCOMPARE(fixture.visited(QStringLiteral("A"), 2), (QStringList{"A", "Hidden", "C"}));
}

void TestTabChain::aBoxCreatedLaterTakesItsPlace() {
    Fixture fixture;
    std::vector<QWidget*> line = fixture.boxes({"A 24 72", "C 191 72"});
    orderTabChain({line}, {fixture.ok, fixture.cancel});
    fixture.show();
    // Qt chains a new control after the ones before it, wherever it stands.
    line.push_back(fixture.box(QStringLiteral("First 5 72")));
    line.push_back(fixture.box(QStringLiteral("B 107 72")));

    // The line now lists A, C, First, B; a second call has to rearrange boxes already chained,
    // giving x 5, 24, 107, 191.
    orderTabChain({line}, {fixture.ok, fixture.cancel});
    QCOMPARE(fixture.visited(QStringLiteral("First"), 6),
             (QStringList{"First", "A", "B", "C", "OK", "Cancel", "First"}));
}

void TestTabChain::aMovedBoxTakesItsNewPlace() {
    Fixture fixture;
    const std::vector<QWidget*> line = fixture.boxes({"A 24 72", "B 107 72", "C 191 72"});
    orderTabChain({line}, {fixture.ok, fixture.cancel});
    fixture.show();
    // At x 300 the box passes C at 191 yet stays inside the dialog, 400 wide. The vector keeps its
    // old order, so only the position can move A.
    line.front()->move(300, 72);
    orderTabChain({line}, {fixture.ok, fixture.cancel});
    QCOMPARE(fixture.visited(QStringLiteral("B"), 4), (QStringList{"B", "C", "A", "OK", "Cancel"}));
}

KURVINEL_TEST_MAIN(TestTabChain)
#include "tst_tabchain.moc"
