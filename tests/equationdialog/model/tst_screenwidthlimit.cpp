/*
 * Checks the rule that a dialog may grow while its width plus the growth does not exceed the
 * screen width less the margin. The bound itself is allowed, and a negative margin lets the dialog
 * run past the screen.
 */
#include "equationdialog/model/screenwidthlimit.h"
#include "tests/support/testmain.h"

class TestScreenWidthLimit : public QObject {
    Q_OBJECT
private slots:
    void allowsWithinTheMargin_data();
    void allowsWithinTheMargin();
};

void TestScreenWidthLimit::allowsWithinTheMargin_data() {
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("growth");
    QTest::addColumn<bool>("allowed");

    // The algebraic dialog keeps 80 px of the screen free.
    QTest::newRow("six rows at once") << 80 << 1024 << 379 << 6 * 84 << true;
    // 379 + 588 = 967 is over the bound of 1024 - 80 = 944, while six rows give 883.
    QTest::newRow("seven rows at once") << 80 << 1024 << 379 << 7 * 84 << false;
    QTest::newRow("exactly at the margin") << 80 << 1024 << 944 << 0 << true;
    QTest::newRow("one px past the margin") << 80 << 1024 << 945 << 0 << false;
    // 861 + 84 = 945 misses the bound by one pixel; the next row reaches exactly 944.
    QTest::newRow("one row past screen - 164") << 80 << 1024 << 861 << 84 << false;
    QTest::newRow("one row at screen - 164") << 80 << 1024 << 860 << 84 << true;
    // The trigonometric dialog may run 30 px past the screen.
    QTest::newRow("three terms of 185") << -30 << 1024 << 490 << 3 * 185 << true;
    // The bound is 1024 + 30 = 1054: four terms give 1230, three give 1045.
    QTest::newRow("four terms of 185") << -30 << 1024 << 490 << 4 * 185 << false;
    QTest::newRow("sub-term up to screen + 30") << -30 << 1024 << 979 << 75 << true;
    QTest::newRow("sub-term beyond screen + 30") << -30 << 1024 << 980 << 75 << false;
}

void TestScreenWidthLimit::allowsWithinTheMargin() {
    QFETCH(int, margin);
    QFETCH(int, screen);
    QFETCH(int, width);
    QFETCH(int, growth);
    QFETCH(bool, allowed);
    QCOMPARE(ScreenWidthLimit(margin).allows(screen, width, growth), allowed);
}

KURVINEL_TEST_MAIN(TestScreenWidthLimit)
#include "tst_screenwidthlimit.moc"
