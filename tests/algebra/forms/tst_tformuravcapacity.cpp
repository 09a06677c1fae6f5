/*
 * Drives the equation dialog up to its fixed limits and one step past them, and checks that the
 * refusal leaves the dialog as it was. Each test gets a fresh session, whose whileOpen runs the
 * steps against the open dialog; gestures go in as short strings and the results are read back by
 * control name. Both limits must answer with FormError4. The results hold only while the screen is
 * wide enough, which a separate test checks.
 */
#include "algebra/forms/tformurav.h"
#include "platform/screen.h"
#include "platform/widgets/modalrunner.h"
#include "tests/algebra/forms/uravsession.h"
#include "tests/support/controls.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <memory>

using namespace Controls;
using namespace Gesture;

// The dialog's own capacities, on a screen so wide that its width test never
// refuses: 15 extra rows and 100 inner terms per denominator.
class TestTFormUravCapacity : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void screenHoldsEveryRow();
    void sixteenthRowIsRefused_data();
    void sixteenthRowIsRefused();
    void hundredAndFirstInnerTermIsRefused();

private:
    std::unique_ptr<UravSession> session_;
};

void TestTFormUravCapacity::init() {
    session_ = std::make_unique<UravSession>();
}

void TestTFormUravCapacity::cleanup() {
    session_.reset();
}

void TestTFormUravCapacity::screenHoldsEveryRow() {
    // Guards the premise of the other tests: the screen must be wider than 379 + 8400 + 80 = 8859,
    // or FormError4 could come from the width test instead.
    QVERIFY(primaryScreenWidth() - 80 > 379 + 100 * 84);
}

void TestTFormUravCapacity::sixteenthRowIsRefused_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("rows");
    QTest::newRow("16 at once") << QStringList{} << "#16" << 0;
    QTest::newRow("6 after 10") << QStringList{"#10"} << "#6" << 10;
    QTest::newRow("one after 15") << QStringList{"#15"} << "@N7" << 15;
    // 14 + 2 passes the limit, so the request is refused whole: row 15 is not added either.
    QTest::newRow("two after 14") << QStringList{"#14"} << "#2" << 14;
}

void TestTFormUravCapacity::sixteenthRowIsRefused() {
    QFETCH(QStringList, before);
    QFETCH(QString, asked);
    QFETCH(int, rows);
    session_->whileOpen(
        [&](QDialog& dialog) {
            perform(dialog, before);
            const QRect full = dialog.frameGeometry();
            const int equalsZero = xOf(dialog, "Label15");
            perform(dialog, asked);
            QCOMPARE(session_->script().shown().back().name, QStringLiteral("FormError4"));
            QCOMPARE(dialog.frameGeometry(), full);
            QCOMPARE(xOf(dialog, "Label15"), equalsZero);
            // For rows = 0 this looks for Row0.X, which must not exist; for 15 it needs Row15.X.
            QCOMPARE(static_cast<bool>(find(dialog, QStringLiteral("Row%1.X").arg(rows))),
                     rows > 0);
            QVERIFY(!find(dialog, QStringLiteral("Row%1.X").arg(rows + 1)));
            QCOMPARE(textOf(dialog, "Edit2"), QString());
        },
        {QStringLiteral("FormError4")});
}

void TestTFormUravCapacity::hundredAndFirstInnerTermIsRefused() {
    session_->whileOpen(
        [&](QDialog& dialog) {
            perform(dialog, {"@N7", "^Row1.X"});
            // The first press on Row1.X made inner term 1, so 99 more bring the count to 100.
            for (int inner = 2; inner <= 100; ++inner) {
                perform(dialog, "^Row1.X1");
            }
            QCOMPARE(xOf(dialog, "Row1.X100"), 320 + 99 * 84);
            const QRect full = dialog.frameGeometry();
            const int editD = xOf(dialog, "EditD");
            perform(dialog, "^Row1.X1");
            QCOMPARE(session_->script().shown().back().name, QStringLiteral("FormError4"));
            QVERIFY(!find(dialog, "Row1.X101"));
            QCOMPARE(dialog.frameGeometry(), full);
            QCOMPARE(xOf(dialog, "EditD"), editD);

            // The denominator still goes with its row, giving all its width back.
            perform(dialog, "!Row1.X");
            // 84 for the row and 99 * 84 for the inner terms after the first, which takes no width
            // of its own: 8400 in all.
            QCOMPARE(dialog.frameGeometry().width(), full.width() - 84 - 99 * 84);
            QVERIFY(!find(dialog, "Row1.X100"));
        },
        {QStringLiteral("FormError4")});
}

KURVINEL_TEST_MAIN(TestTFormUravCapacity)
#include "tst_tformuravcapacity.moc"
