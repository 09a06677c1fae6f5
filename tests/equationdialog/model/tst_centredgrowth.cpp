/*
 * Checks how a change in width is split into a move of the left edge and a move of the centred
 * controls, first for one step and then for the running totals of several. Each half is truncated
 * toward zero, and the totals add up the halves already truncated instead of halving the total
 * width.
 */
#include "equationdialog/model/centredgrowth.h"
#include "tests/support/testmain.h"

#include <QList>

class TestCentredGrowth : public QObject {
    Q_OBJECT
private slots:
    void stepMovesByTheTruncatingHalf_data();
    void stepMovesByTheTruncatingHalf();
    void totalsSumEveryStep_data();
    void totalsSumEveryStep();
};

void TestCentredGrowth::stepMovesByTheTruncatingHalf_data() {
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("centred");

    QTest::newRow("fraction shown") << 40 << -20 << 20;
    QTest::newRow("fraction hidden") << -40 << 20 << -20;
    QTest::newRow("two rows") << 168 << -84 << 84;
    QTest::newRow("odd growth") << 75 << -37 << 37;
    // -75 / 2 truncates to -37, not -38, so a shrink mirrors the growth of 75 exactly and leaves
    // no drift.
    QTest::newRow("odd shrink") << -75 << 37 << -37;
    QTest::newRow("one px") << 1 << 0 << 0;
    QTest::newRow("no change") << 0 << 0 << 0;
}

void TestCentredGrowth::stepMovesByTheTruncatingHalf() {
    QFETCH(int, delta);
    QFETCH(int, left);
    QFETCH(int, centred);
    CentredGrowth growth;
    const CentredStep step = growth.change(delta);
    QCOMPARE(step.width, delta);
    QCOMPARE(step.left, left);
    QCOMPARE(step.centred, centred);
}

void TestCentredGrowth::totalsSumEveryStep_data() {
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("centred");

    QTest::newRow("odd growth undone") << QList<int>{75, -75} << 0 << 0 << 0;
    // Each 75 gives 37, so the total is 74. Halving the whole 150 would give 75.
    QTest::newRow("halves truncated one by one") << QList<int>{75, 75} << 150 << -74 << 74;
    // The widths sum to 40 + 84 - 40 = 84 and the left moves to -20 - 42 + 20 = -42.
    QTest::newRow("fraction, row, fraction closed") << QList<int>{40, 84, -40} << 84 << -42 << 42;
}

void TestCentredGrowth::totalsSumEveryStep() {
    QFETCH(QList<int>, deltas);
    QFETCH(int, width);
    QFETCH(int, left);
    QFETCH(int, centred);
    CentredGrowth growth;
    for (int delta : deltas) {
        growth.change(delta);
    }
    QCOMPARE(growth.widthGain(), width);
    QCOMPARE(growth.leftShift(), left);
    QCOMPARE(growth.centredShift(), centred);
}

KURVINEL_TEST_MAIN(TestCentredGrowth)
#include "tst_centredgrowth.moc"
