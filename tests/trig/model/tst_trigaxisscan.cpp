#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"
#include "trig/model/trigaxisscan.h"

#include <memory>

namespace {

constexpr ColorRef Graph = Colors::Red;

struct Run {
    int first = 0; // columns from the origin
    int last = 0;
};

} // namespace

Q_DECLARE_METATYPE(QList<Run>)

class TestTrigAxisScan : public QObject {
    Q_OBJECT
private slots:
    void brackets_data();
    void brackets();
    void stopsRecordingPastTheCapacity();
};

// The walk from 280 columns left of the origin to 280 right of it, and the
// brackets in ticks of pi / 2; how runs are bracketed is the tick-bracket search's.
void TestTrigAxisScan::brackets_data() {
    QTest::addColumn<QList<Run>>("runs");
    QTest::addColumn<QList<double>>("lefts");
    QTest::addColumn<QList<double>>("rights");

    QTest::newRow("over the first tick of the walk")
        << QList<Run>{{-285, -278}} << QList<double>{-7} << QList<double>{-7};
    QTest::newRow("ending on the last column of the walk")
        << QList<Run>{{275, 280}} << QList<double>{7} << QList<double>{7};
    QTest::newRow("going on past the walk")
        << QList<Run>{{275, 281}} << QList<double>{} << QList<double>{};
    QTest::newRow("left to right") << QList<Run>{{-120, -120}, {5, 6}, {200, 240}}
                                   << QList<double>{-3, 0, 6} << QList<double>{-3, 1, 6};
}

void TestTrigAxisScan::brackets() {
    QFETCH(QList<Run>, runs);
    QFETCH(QList<double>, lefts);
    QFETCH(QList<double>, rights);

    TrigField field;
    for (const Run& run : runs) {
        field.paintAxisRow(field.cx() + run.first, field.cx() + run.last, Graph);
    }
    auto brackets = std::make_unique<TrigRootBrackets>();
    const int count = TrigAxisScan::scan(field.field, field.scale, Graph, *brackets);
    QCOMPARE(count, lefts.size());
    QCOMPARE(brackets->BracketCount, count);
    for (int k = 1; k <= count; ++k) {
        QCOMPARE(brackets->RootLeft.at(k), lefts[k - 1]);
        QCOMPARE(brackets->RootRight.at(k), rights[k - 1]);
        const Run& run = runs[k - 1];
        // A run is counted from the start of the walk.
        QCOMPARE(brackets->RunFirst.at(k), field.cx() + std::max(run.first, -280));
        QCOMPARE(brackets->RunLast.at(k), field.cx() + run.last);
    }
}

void TestTrigAxisScan::stopsRecordingPastTheCapacity() {
    TrigField field;
    // Single pixels on every other column from the start of the walk: 281 runs.
    for (int offset = -280; offset <= 280; offset += 2) {
        field.paintAxisRow(field.cx() + offset, field.cx() + offset, Graph);
    }
    auto brackets = std::make_unique<TrigRootBrackets>();
    QCOMPARE(TrigAxisScan::scan(field.field, field.scale, Graph, *brackets),
             TrigRootBrackets::Capacity);
    QCOMPARE(brackets->RunLast.at(TrigRootBrackets::Capacity),
             field.cx() - 280 + 2 * (TrigRootBrackets::Capacity - 1));
}

KURVINEL_TEST_MAIN(TestTrigAxisScan)
#include "tst_trigaxisscan.moc"
