/*
 * Checks the arithmetic that counts the axis ticks passed on a walk from a start column up to a
 * given column, and that finds the last of them. Ticks lie at the first tick plus multiples of the
 * spacing; those before the start of the walk do not count, while one on the start or on the end
 * column does.
 */
#include "roots/tickgrid.h"
#include "tests/support/testmain.h"

class TestTickGrid : public QObject {
    Q_OBJECT
private slots:
    void countsTicksOfTheWalk_data();
    void countsTicksOfTheWalk();
};

void TestTickGrid::countsTicksOfTheWalk_data() {
    QTest::addColumn<int>("firstTick");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("walkStart");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("lastTick");

    // The default algebraic field: leftmost tick at column 44, the walk from 30.
    QTest::newRow("before the first tick") << 44 << 25 << 30 << 43 << 0 << -1;
    QTest::newRow("on the first tick") << 44 << 25 << 30 << 44 << 1 << 44;
    QTest::newRow("just before the second") << 44 << 25 << 30 << 68 << 1 << 44;
    QTest::newRow("on the second") << 44 << 25 << 30 << 69 << 2 << 69;
    // (319 - 44) / 25 = 11 steps after the first tick, which makes this the twelfth.
    QTest::newRow("origin is tick 12") << 44 << 25 << 30 << 319 << 12 << 319;
    QTest::newRow("last drawn tick") << 44 << 25 << 30 << 594 << 23 << 594;
    // The count is pure arithmetic and does not stop at the last drawn tick: 44 + 23 * 25 = 619 is
    // counted as the 24th.
    QTest::newRow("past the last drawn tick") << 44 << 25 << 30 << 623 << 24 << 619;
    // The trigonometric walk starts on its leftmost tick.
    QTest::newRow("trigonometric origin") << 43 << 40 << 43 << 323 << 8 << 323;
    // A walk that starts after the leftmost tick counts only what it passes.
    QTest::newRow("walk starts between ticks") << 10 << 25 << 30 << 34 << 0 << -1;
    QTest::newRow("first tick the walk passes") << 10 << 25 << 30 << 35 << 1 << 35;
    QTest::newRow("walk starts on a tick") << 10 << 25 << 35 << 35 << 1 << 35;
}

void TestTickGrid::countsTicksOfTheWalk() {
    QFETCH(int, firstTick);
    QFETCH(int, spacing);
    QFETCH(int, walkStart);
    QFETCH(int, column);
    QFETCH(int, ticks);
    QFETCH(int, lastTick);
    const TickGrid grid(firstTick, spacing, walkStart);
    QCOMPARE(grid.ticksUpTo(column), ticks);
    // With no tick passed there is no last one to ask for; the -1 in those rows only fills the
    // column and is not compared.
    if (ticks > 0) {
        QCOMPARE(grid.lastTickUpTo(column), lastTick);
    }
}

KURVINEL_TEST_MAIN(TestTickGrid)
#include "tst_tickgrid.moc"
