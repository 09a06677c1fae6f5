#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"
#include "trig/model/trigaxisscan.h"

#include <memory>

namespace {

constexpr ColorRef Graph = Colors::Red;
constexpr ColorRef Other = rgbColor(0, 0, 200);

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
    void otherColoursDoNotCount();
    void stopsRecordingPastTheCapacity();
};

void TestTrigAxisScan::brackets_data() {
    QTest::addColumn<QList<Run>>("runs");
    QTest::addColumn<QList<double>>("lefts");
    QTest::addColumn<QList<double>>("rights");

    QTest::newRow("a pixel on the origin tick")
        << QList<Run>{{0, 0}} << QList<double>{0} << QList<double>{0};
    QTest::newRow("a run between ticks")
        << QList<Run>{{10, 12}} << QList<double>{0} << QList<double>{1};
    QTest::newRow("a run ending right before a tick")
        << QList<Run>{{30, 39}} << QList<double>{0} << QList<double>{1};
    QTest::newRow("a run over a tick")
        << QList<Run>{{38, 45}} << QList<double>{1} << QList<double>{1};
    QTest::newRow("a run right after a tick")
        << QList<Run>{{41, 45}} << QList<double>{1} << QList<double>{2};
    QTest::newRow("left of the origin")
        << QList<Run>{{-50, -45}} << QList<double>{-2} << QList<double>{-1};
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

void TestTrigAxisScan::otherColoursDoNotCount() {
    TrigField field;
    field.paintAxisRow(field.cx() + 10, field.cx() + 12, Other);
    field.paintAxisRow(field.cx() + 100, field.cx() + 101, Graph);
    field.paintAxisRow(field.cx() + 102, field.cx() + 104, Other);
    auto brackets = std::make_unique<TrigRootBrackets>();
    brackets->BracketCount = 7;
    QCOMPARE(TrigAxisScan::scan(field.field, field.scale, Graph, *brackets), 1);
    QCOMPARE(brackets->RunFirst.at(1), field.cx() + 100);
    QCOMPARE(brackets->RunLast.at(1), field.cx() + 101);
    QCOMPARE(brackets->RootLeft.at(1), 2.0);
    QCOMPARE(brackets->RootRight.at(1), 3.0);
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
