/*
 * Exercises two fixed-size containers whose indexes start at 1, a table and a grid of rows and
 * columns. Slots start at zero, and an index outside the bounds throws std::out_of_range instead
 * of reading a neighbour. The tests also cover first(), which walks the leading slots in order,
 * and comparison by content.
 */
#include "platform/onebasedgrid.h"
#include "platform/onebasedtable.h"
#include "tests/support/testmain.h"

#include <stdexcept>

class TestOneBasedTable : public QObject {
    Q_OBJECT
private slots:
    void tableSlotsAreOneBased();
    void gridCellsAreOneBased();
    void firstSlotsInOrder_data();
    void firstSlotsInOrder();
    void firstRefusesCountsBeyondTheCapacity_data();
    void firstRefusesCountsBeyondTheCapacity();
    void tablesCompareSlotBySlot();
};

void TestOneBasedTable::tableSlotsAreOneBased() {
    OneBasedTable<int, 3> table;
    table.at(1) = 10;
    table.at(3) = 30;
    QCOMPARE(table.at(1), 10);
    // Slot 2 was not written, so this shows that a new table starts zeroed.
    QCOMPARE(table.at(2), 0);
    QCOMPARE(table.at(3), 30);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.at(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.at(4));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.at(-1));
}

void TestOneBasedTable::gridCellsAreOneBased() {
    OneBasedGrid<double, 2, 3> grid;
    grid.at(1, 3) = 1.5;
    grid.at(2, 1) = 2.5;
    QCOMPARE(grid.at(1, 3), 1.5);
    QCOMPARE(grid.at(2, 1), 2.5);
    QCOMPARE(grid.at(1, 1), 0.0);
    QCOMPARE(grid.at(2, 3), 0.0);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.at(0, 1));
    // at(1, 3) is valid while at(3, 1) throws, so exchanged row and column limits would be
    // noticed.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.at(3, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.at(1, 0));
    // Column 4 of row 1 must not run on into row 2, so the column needs its own check, not one on
    // the total number of cells.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.at(1, 4));
}

void TestOneBasedTable::firstSlotsInOrder_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("expected");
    // A count of 0 is valid and gives an empty range; only counts below 0 or above the capacity
    // throw.
    QTest::newRow("none") << 0 << QList<int>{};
    QTest::newRow("slot 1") << 1 << QList<int>{10};
    QTest::newRow("the whole table") << 3 << QList<int>{10, 20, 30};
}

void TestOneBasedTable::firstSlotsInOrder() {
    QFETCH(int, count);
    QFETCH(QList<int>, expected);
    OneBasedTable<int, 3> table;
    table.at(1) = 10;
    table.at(2) = 20;
    table.at(3) = 30;
    QList<int> values;
    // Gathering the range into a list lets one comparison check both its order and its length.
    for (const int value : table.first(count)) {
        values << value;
    }
    QCOMPARE(values, expected);
}

void TestOneBasedTable::firstRefusesCountsBeyondTheCapacity_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("one past the end") << 4;
    QTest::newRow("negative") << -1;
}

void TestOneBasedTable::firstRefusesCountsBeyondTheCapacity() {
    QFETCH(int, count);
    // The table is const, so first() has to work on tables that may only be read; the throw comes
    // from the call itself, before any slot is visited.
    const OneBasedTable<int, 3> table;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.first(count));
}

void TestOneBasedTable::tablesCompareSlotBySlot() {
    OneBasedTable<double, 2> table;
    OneBasedTable<double, 2> other;
    QVERIFY(table == other);
    // Only the last slot differs, so a comparison that stops early would miss it.
    other.at(2) = 0.5;
    QVERIFY(!(table == other));
    table.at(2) = 0.5;
    QVERIFY(table == other);
}

KURVINEL_TEST_MAIN(TestOneBasedTable)
#include "tst_onebasedtable.moc"
