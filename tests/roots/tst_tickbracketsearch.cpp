/*
 * Checks the search that places each run of graph colour on the x axis between two ticks. A real
 * field is built for either tab, runs are painted on its axis row at offsets from the origin, and
 * the search returns for each run its columns and the ticks on both sides. Ticks are numbered from
 * the origin, negative to the left. A run lying on a tick gets that tick on both sides. The last
 * two tests cover foreign colours and a field without ticks.
 */
#include "field/coordinatefield.h"
#include "field/fieldrebuild.h"
#include "records/programsettings.h"
#include "records/userscale.h"
#include "roots/tickbracketsearch.h"
#include "tests/support/testmain.h"

#include <memory>

namespace {

constexpr ColorRef Graph = Colors::Red;
constexpr ColorRef Other = rgbColor(0, 0, 200);

enum class Field { Algebraic, Trig };

struct Run {
    int first = 0; // columns from the origin
    int last = 0;
};

// A field of either tab as the program builds it, with its scale.
struct BuiltField {
    std::unique_ptr<CoordinateField> field;
    AxisScale scale;

    // The rebuild gets the same scale object that search() passes on later, so field and scale
    // always describe the same axis. Runs are painted only after this, on the finished field.
    explicit BuiltField(Field kind) {
        if (kind == Field::Algebraic) {
            field = std::make_unique<CoordinateField>(CoordinateField::AlgebraicWidth,
                                                      CoordinateField::Height);
            FieldRebuild::rebuildAlgebraic(*field, scale, ProgramSettings{}, UserScale{});
        } else {
            field = std::make_unique<CoordinateField>(CoordinateField::TrigWidth,
                                                      CoordinateField::Height);
            FieldRebuild::rebuildTrig(*field, scale);
        }
    }

    void paint(const Run& run, ColorRef color) {
        Canvas& canvas = field->canvas();
        canvas.setBrushColor(color);
        // fillRect leaves out its right and bottom edges, hence the + 1: the run {10, 12} fills
        // columns 10, 11 and 12 of a single row.
        canvas.fillRect(field->cx() + run.first, field->cy(), field->cx() + run.last + 1,
                        field->cy() + 1);
    }
    std::vector<TickBracket> search(int from, int to, ColorRef color) const {
        return TickBracketSearch::search(*field, scale, field->cx() + from, field->cx() + to,
                                         color);
    }
};

} // namespace

Q_DECLARE_METATYPE(Field)
Q_DECLARE_METATYPE(QList<Run>)

class TestTickBracketSearch : public QObject {
    Q_OBJECT
private slots:
    void brackets_data();
    void brackets();
    void otherColoursDoNotCount();
    void noTicksNoBrackets();
};

// The trigonometric field has a tick every 40 columns from the origin, the
// algebraic one every 25; both walk from 280 columns left of the origin here.
void TestTickBracketSearch::brackets_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QList<Run>>("runs");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("rights");

    const Field trig = Field::Trig;
    const Field algebraic = Field::Algebraic;
    QTest::newRow("a pixel on the origin tick")
        << trig << QList<Run>{{0, 0}} << QList<int>{0} << QList<int>{0};
    QTest::newRow("a run between ticks")
        << trig << QList<Run>{{10, 12}} << QList<int>{0} << QList<int>{1};
    QTest::newRow("a run ending right before a tick")
        << trig << QList<Run>{{30, 39}} << QList<int>{0} << QList<int>{1};
    // Tick 1 at column 40 lies inside 38..45, so it is both the left and the right tick.
    QTest::newRow("a run over a tick")
        << trig << QList<Run>{{38, 45}} << QList<int>{1} << QList<int>{1};
    QTest::newRow("a run right after a tick")
        << trig << QList<Run>{{41, 45}} << QList<int>{1} << QList<int>{2};
    // Ticks -2 and -1 stand at -80 and -40, so the left tick is the one farther from the origin.
    QTest::newRow("left of the origin")
        << trig << QList<Run>{{-50, -45}} << QList<int>{-2} << QList<int>{-1};
    // With 25 columns to a tick, -50 lies inside the first run, 30..33 falls between 25 and 50,
    // and 100 is tick 4 itself.
    QTest::newRow("algebraic: over a tick, between ticks, on a tick")
        << algebraic << QList<Run>{{-52, -48}, {30, 33}, {100, 100}} << QList<int>{-2, 1, 4}
        << QList<int>{-2, 2, 4};
    // The leftmost tick is -11, at -275. The run lies before it, so its left side gets the next
    // number, -12, although column -300 is outside the range searched.
    QTest::newRow("algebraic: before the leftmost tick")
        << algebraic << QList<Run>{{-279, -277}} << QList<int>{-12} << QList<int>{-11};
}

void TestTickBracketSearch::brackets() {
    QFETCH(Field, field);
    QFETCH(QList<Run>, runs);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, rights);

    BuiltField built(field);
    for (const Run& run : runs) {
        built.paint(run, Graph);
    }
    const auto found = built.search(-280, 280, Graph);
    // A failed QCOMPARE leaves the function, so the loop below runs only when the counts agree.
    // The k-th bracket is matched with the k-th run, so each row must list its runs from left to
    // right.
    QCOMPARE(static_cast<qsizetype>(found.size()), lefts.size());
    for (qsizetype k = 0; k < lefts.size(); ++k) {
        const TickBracket& bracket = found.at(static_cast<std::size_t>(k));
        QCOMPARE(bracket.LeftTick, lefts[k]);
        QCOMPARE(bracket.RightTick, rights[k]);
        QCOMPARE(bracket.Run.First, built.field->cx() + runs[k].first);
        QCOMPARE(bracket.Run.Last, built.field->cx() + runs[k].last);
    }
}

void TestTickBracketSearch::otherColoursDoNotCount() {
    BuiltField built(Field::Trig);
    built.paint({10, 12}, Other);
    built.paint({100, 101}, Graph);
    // This run touches the graph's, which must still end at column 101. Columns 100 and 101 lie
    // between ticks 2 and 3, at 80 and 120.
    built.paint({102, 104}, Other);
    const auto found = built.search(-280, 280, Graph);
    QCOMPARE(found.size(), std::size_t{1});
    QCOMPARE(found.front().Run.First, built.field->cx() + 100);
    QCOMPARE(found.front().Run.Last, built.field->cx() + 101);
    QCOMPARE(found.front().LeftTick, 2);
    QCOMPARE(found.front().RightTick, 3);
}

// A field never built has no ticks to count.
void TestTickBracketSearch::noTicksNoBrackets() {
    CoordinateField field(CoordinateField::TrigWidth, CoordinateField::Height);
    field.canvas().setBrushColor(Graph);
    field.canvas().fillRect(field.cx(), field.cy(), field.cx() + 3, field.cy() + 1);
    // The whole width is searched and three pixels at the origin do have the graph colour, so the
    // empty result comes from the lack of ticks.
    QVERIFY(TickBracketSearch::search(field, AxisScale{}, 0, field.width() - 1, Graph).empty());
}

KURVINEL_TEST_MAIN(TestTickBracketSearch)
#include "tst_tickbracketsearch.moc"
