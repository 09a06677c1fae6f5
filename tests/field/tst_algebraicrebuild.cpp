/*
 * Rebuilds an algebraic field under different settings and scales, and checks its ticks, the
 * AxisScale it computes and the text and place of its labels. The data functions give label places
 * as literal offsets; the tests turn them into PlacedText corners around the field's origin and
 * let FieldProbe compare the field with those texts drawn alone. The label tests take their field
 * from rebuiltTwice, so a rebuild also has to clear what an earlier one drew. xLabels and yLabels
 * vary the scale of one axis and hold the other, while the last test takes both to INT_MAX.
 */
#include "field/coordinatefield.h"
#include "field/fieldrebuild.h"
#include "platform/color.h"
#include "platform/fonts.h"
#include "records/axisscale.h"
#include "tests/field/fieldprobe.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"

#include <climits>
#include <memory>

namespace {

constexpr int TickPitchX = 25;
constexpr int TickPitchY = 30;
// One less than the TickCountX of 12 that a rebuild is expected to store; TicksY and TickCountY
// stand in the same relation, 8 to 9.
constexpr int TicksX = 11; // on each half of the X axis
constexpr int TicksY = 8;
constexpr int XLabelDy = 7;
// Label corners sit 8 rows above their tick. The first negative label therefore starts at 30 - 8 =
// 22 rows below the origin, which is also where the lower Y label window begins.
constexpr int YLabelDy = -8;
// One row lower than the label of the first tick, which starts at -30 - 8 = -38. The unit label
// below the origin shares the first tick's row, 22.
constexpr int UnitYAbove = -37; // rows of the Y unit labels from the origin
constexpr int UnitYBelow = 22;

// How the X ticks of a case carry labels.
enum class Every { None, Tick, OddTick };

// The reference pictures are drawn in this font. As the comparison is exact to the pixel, it has
// to match the field's label font in face, size, weight and colour.
const CanvasFont LabelFont{Fonts::Arial, 10, false, Colors::Black};

// Distances of the ticks from the origin, without the origin itself: pitch 25 and count 11 give
// 25, 50 and so on up to 275.
QList<int> multiples(int pitch, int count) {
    QList<int> values;
    for (int k = 1; k <= count; ++k) {
        values.append(k * pitch);
    }
    return values;
}

// Both flags are set, so both values count as given by the user. Cases with a flag off build their
// UserScale by hand.
UserScale userScale(int scaleX, int scaleY) {
    return UserScale{scaleX, true, scaleY, true};
}

ProgramSettings settings(bool applied, bool labelX, bool labelY) {
    ProgramSettings result;
    result.SettingsApplied = applied;
    result.LabelAxisX = labelX;
    result.LabelAxisY = labelY;
    return result;
}

// The field after a rebuild with every tick labelled at other scales, then
// the rebuild under test: what the first one drew must not show through.
std::unique_ptr<FieldFixture> rebuiltTwice(const ProgramSettings& applied, const UserScale& user) {
    auto fixture = std::make_unique<FieldFixture>(FieldFixture::Kind::Algebraic, 0);
    // No case of xLabels uses X scale 7 and none of yLabels uses Y scale 70, so labels left over
    // from this first rebuild would differ from the expected ones.
    fixture->userScale = userScale(7, 70);
    fixture->rebuild();
    fixture->settings = applied;
    fixture->userScale = user;
    fixture->rebuild();
    return fixture;
}

} // namespace

// Needed so that QTest can carry these types in data columns. The macro specialises a Qt template
// and therefore has to stand outside the unnamed namespace, although Every is declared inside it.
Q_DECLARE_METATYPE(Every)
Q_DECLARE_METATYPE(UserScale)

class TestAlgebraicRebuild : public QObject {
    Q_OBJECT
private slots:
    void ticksAtStartUp();
    void scaleIsRecomputed_data();
    void scaleIsRecomputed();
    void xLabels_data();
    void xLabels();
    void yLabels_data();
    void yLabels();
    void hugeScalesShowTheirTrueValues_data();
    void hugeScalesShowTheirTrueValues();
};

void TestAlgebraicRebuild::ticksAtStartUp() {
    // No rebuild is called here: the ticks are read from the field just as the fixture's
    // constructor leaves it.
    const FieldFixture fixture(FieldFixture::Kind::Algebraic);
    const QString fault = FieldProbe::tickFault(fixture.field, multiples(TickPitchX, TicksX),
                                                multiples(TickPitchY, TicksY));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestAlgebraicRebuild::scaleIsRecomputed_data() {
    QTest::addColumn<UserScale>("user");
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<double>("scaleY");
    QTest::newRow("defaults") << UserScale{} << 1.0 << 10.0;
    // A value without its flag must be ignored, so 99 and 990 give way to the defaults 1 and 10.
    // The two cases with a single flag check the same for each axis alone.
    QTest::newRow("values given without their flags")
        << UserScale{99, false, 990, false} << 1.0 << 10.0;
    QTest::newRow("both given") << userScale(7, 300) << 7.0 << 300.0;
    QTest::newRow("only X given") << UserScale{60, true, 3, false} << 60.0 << 10.0;
    QTest::newRow("only Y given") << UserScale{4, false, 5, true} << 1.0 << 5.0;
    // A double holds every 32-bit int exactly, so the largest scale can be expected without
    // rounding.
    QTest::newRow("largest") << userScale(INT_MAX, INT_MAX) << 2147483647.0 << 2147483647.0;
}

void TestAlgebraicRebuild::scaleIsRecomputed() {
    QFETCH(UserScale, user);
    QFETCH(double, scaleX);
    QFETCH(double, scaleY);
    FieldFixture fixture(FieldFixture::Kind::Algebraic, 0);
    // None of these starting values equals an expected result, so a member that the rebuild leaves
    // untouched makes the test fail.
    fixture.scale = AxisScale{1, 2, 3.0, 4.0, 5, 6};
    fixture.userScale = user;
    fixture.rebuild();
    const AxisScale& scale = fixture.scale;
    QCOMPARE(scale.TickSpacingX, 25);
    QCOMPARE(scale.TickSpacingY, 30);
    QCOMPARE(scale.ScaleX, scaleX);
    QCOMPARE(scale.ScaleY, scaleY);
    QCOMPARE(scale.TickCountX, 12);
    QCOMPARE(scale.TickCountY, 9);
}

// The scales sit on both sides of each change in layout. With labels on, the offsets change
// between 4 and 5 and again between 49 and 50, and from 51 on only odd ticks carry a label. Before
// the settings apply, every tick is labelled with the same offsets, whatever the scale and the
// flags.
void TestAlgebraicRebuild::xLabels_data() {
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("labelX");
    QTest::addColumn<bool>("labelY");
    QTest::addColumn<int>("scaleX");
    QTest::addColumn<Every>("every");
    // The point serves as a pair of columns: its x belongs to the positive label, its y to the
    // negative one.
    QTest::addColumn<QPoint>("tickOffsets"); // columns of v and -v from their ticks
    QTest::addColumn<QPoint>("unitColumns"); // columns of the unit labels from the origin

    // A null point means that the case has no labels of that sort. An offset pair of 0 and 0 can
    // therefore not be expressed.
    const QPoint none;
    QTest::newRow("start-up, scale 1")
        << false << false << false << 1 << Every::Tick << QPoint(-3, -6) << none;
    QTest::newRow("start-up, scale 5")
        << false << false << false << 5 << Every::Tick << QPoint(-3, -6) << none;
    QTest::newRow("start-up, scale 49")
        << false << false << false << 49 << Every::Tick << QPoint(-3, -6) << none;
    QTest::newRow("start-up, scale 60")
        << false << false << false << 60 << Every::Tick << QPoint(-3, -6) << none;
    // With the settings not yet applied, the flags and the scale of 60 must make no difference:
    // the result is that of the start-up cases.
    QTest::newRow("flags before the settings apply")
        << false << true << true << 60 << Every::Tick << QPoint(-3, -6) << none;

    QTest::newRow("labelled, scale 1")
        << true << true << true << 1 << Every::Tick << QPoint(-3, -6) << none;
    QTest::newRow("labelled, scale 4")
        << true << true << true << 4 << Every::Tick << QPoint(-3, -6) << none;
    QTest::newRow("labelled, scale 5")
        << true << true << true << 5 << Every::Tick << QPoint(-8, -11) << none;
    QTest::newRow("labelled, scale 49")
        << true << true << true << 49 << Every::Tick << QPoint(-8, -11) << none;
    QTest::newRow("labelled, scale 50")
        << true << true << true << 50 << Every::Tick << QPoint(-3, -6) << none;
    QTest::newRow("labelled, scale 51")
        << true << true << true << 51 << Every::OddTick << QPoint(-9, -12) << none;
    QTest::newRow("labelled, scale 60")
        << true << true << true << 60 << Every::OddTick << QPoint(-9, -12) << none;
    QTest::newRow("only X labelled, scale 5")
        << true << true << false << 5 << Every::Tick << QPoint(-8, -11) << none;

    // At scales 1, 4 and 50 the unit labels stand where the first ticks would have theirs: 25 - 3
    // = 22 and -25 - 6 = -31. At 60 that sum would give 16 and -37 instead of 15 and -40, so these
    // columns are listed and not derived.
    QTest::newRow("unlabelled, scale 1")
        << true << false << true << 1 << Every::None << none << QPoint(22, -31);
    QTest::newRow("unlabelled, scale 4")
        << true << false << true << 4 << Every::None << none << QPoint(22, -31);
    QTest::newRow("unlabelled, scale 5")
        << true << false << true << 5 << Every::None << none << QPoint(18, -36);
    QTest::newRow("unlabelled, scale 49")
        << true << false << true << 49 << Every::None << none << QPoint(18, -36);
    QTest::newRow("unlabelled, scale 50")
        << true << false << true << 50 << Every::None << none << QPoint(22, -31);
    QTest::newRow("unlabelled, scale 60")
        << true << false << true << 60 << Every::None << none << QPoint(15, -40);
    QTest::newRow("neither labelled, scale 60")
        << true << false << false << 60 << Every::None << none << QPoint(15, -40);
}

void TestAlgebraicRebuild::xLabels() {
    QFETCH(bool, applied);
    QFETCH(bool, labelX);
    QFETCH(bool, labelY);
    QFETCH(int, scaleX);
    QFETCH(Every, every);
    QFETCH(QPoint, tickOffsets);
    QFETCH(QPoint, unitColumns);
    const auto field = rebuiltTwice(settings(applied, labelX, labelY), userScale(scaleX, 10));
    const int cx = field->cx();
    const int row = field->cy() + XLabelDy;

    QList<PlacedText> expected;
    // Every::None stops the loop before its first round. Every::OddTick keeps k = 1, 3, 5, 7, 9
    // and 11, so scale 60 shows 60, 180, 300, 420, 540 and 660.
    for (int k = 1; k <= TicksX && every != Every::None; ++k) {
        if (every == Every::OddTick && k % 2 == 0) {
            continue;
        }
        const int d = k * TickPitchX;
        // At scale 5 the first tick has d = 25 and offsets -8 and -11, which puts "5" at column cx
        // + 17 and "-5" at cx - 36.
        expected << PlacedText{QString::number(k * scaleX), {cx + d + tickOffsets.x(), row}}
                 << PlacedText{QString::number(-k * scaleX), {cx - d + tickOffsets.y(), row}};
    }
    // With the axis unlabelled, one pair near the origin shows the value of a single tick.
    if (!unitColumns.isNull()) {
        expected << PlacedText{QString::number(scaleX), {cx + unitColumns.x(), row}}
                 << PlacedText{QString::number(-scaleX), {cx + unitColumns.y(), row}};
    }

    const QString fault = FieldProbe::labelFault(field->field, LabelFont, expected,
                                                 FieldProbe::xLabelWindows(field->field));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// With labels on, the columns move 10 pixels to the left between scales 499 and 500. Before the
// settings apply they stay at -30 and -35, even at 5000.
void TestAlgebraicRebuild::yLabels_data() {
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("labelX");
    QTest::addColumn<bool>("labelY");
    QTest::addColumn<int>("scaleY");
    QTest::addColumn<QPoint>("tickColumns"); // columns of v and -v from the origin
    QTest::addColumn<QPoint>("unitColumns");

    const QPoint none;
    QTest::newRow("start-up, scale 10")
        << false << false << false << 10 << QPoint(-30, -35) << none;
    QTest::newRow("start-up, scale 500")
        << false << false << false << 500 << QPoint(-30, -35) << none;
    QTest::newRow("start-up, scale 5000")
        << false << false << false << 5000 << QPoint(-30, -35) << none;
    // Same result as the start-up cases: flags count only once the settings are applied.
    QTest::newRow("flags before the settings apply")
        << false << true << true << 5000 << QPoint(-30, -35) << none;
    QTest::newRow("labelled, scale 10") << true << true << true << 10 << QPoint(-30, -35) << none;
    QTest::newRow("labelled, scale 499") << true << true << true << 499 << QPoint(-30, -35) << none;
    QTest::newRow("labelled, scale 500") << true << true << true << 500 << QPoint(-40, -45) << none;
    QTest::newRow("only Y labelled, scale 5000")
        << true << false << true << 5000 << QPoint(-40, -45) << none;
    QTest::newRow("unlabelled, scale 499")
        << true << true << false << 499 << none << QPoint(-30, -35);
    QTest::newRow("unlabelled, scale 500")
        << true << true << false << 500 << none << QPoint(-40, -45);
    QTest::newRow("neither labelled, scale 10")
        << true << false << false << 10 << none << QPoint(-30, -35);
}

void TestAlgebraicRebuild::yLabels() {
    QFETCH(bool, applied);
    QFETCH(bool, labelX);
    QFETCH(bool, labelY);
    QFETCH(int, scaleY);
    QFETCH(QPoint, tickColumns);
    QFETCH(QPoint, unitColumns);
    const auto field = rebuiltTwice(settings(applied, labelX, labelY), userScale(1, scaleY));
    const int cx = field->cx();
    const int cy = field->cy();

    QList<PlacedText> expected;
    // A null tickColumns skips the loop, as in the cases with an unlabelled Y axis; those give
    // unitColumns instead.
    for (int k = 1; k <= TicksY && !tickColumns.isNull(); ++k) {
        const int d = k * TickPitchY;
        // Positive values go upwards, where y shrinks. At scale 10 the first pair is "10" at row
        // cy - 38 and "-10" at row cy + 22.
        expected << PlacedText{QString::number(k * scaleY),
                               {cx + tickColumns.x(), cy - d + YLabelDy}}
                 << PlacedText{QString::number(-k * scaleY),
                               {cx + tickColumns.y(), cy + d + YLabelDy}};
    }
    if (!unitColumns.isNull()) {
        expected << PlacedText{QString::number(scaleY), {cx + unitColumns.x(), cy + UnitYAbove}}
                 << PlacedText{QString::number(-scaleY), {cx + unitColumns.y(), cy + UnitYBelow}};
    }

    const QString fault = FieldProbe::labelFault(field->field, LabelFont, expected,
                                                 FieldProbe::yLabelWindows(field->field));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The outermost ticks carry 11 and 8 times INT_MAX, 23622320117 and 17179869176. Both are beyond
// the range of an int, so a product computed in 32 bits would show up as a wrong text.
void TestAlgebraicRebuild::hugeScalesShowTheirTrueValues_data() {
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("labelled");
    QTest::addColumn<QList<PlacedText>>("shown"); // corners relative to the origin

    // Each text here is the last one drawn over its place, so it shows whole.
    QTest::newRow("start-up") << false << false
                              << QList<PlacedText>{{"23622320117", {272, 7}},
                                                   {"-23622320117", {-281, 7}},
                                                   {"17179869176", {-30, -248}},
                                                   {"-17179869176", {-35, 232}}};
    // This is the layout for large scales: 275 - 9 = 266 and -275 - 12 = -287 for X, and the
    // columns -40 and -45 for Y. Tick 11 is odd and so keeps its label.
    QTest::newRow("labelled") << true << true
                              << QList<PlacedText>{{"23622320117", {266, 7}},
                                                   {"-23622320117", {-287, 7}},
                                                   {"17179869176", {-40, -248}},
                                                   {"-17179869176", {-45, 232}}};
    QTest::newRow("unlabelled") << true << false
                                << QList<PlacedText>{{"2147483647", {-40, -37}},
                                                     {"-2147483647", {-45, 22}},
                                                     {"-2147483647", {-40, 7}}};
}

void TestAlgebraicRebuild::hugeScalesShowTheirTrueValues() {
    QFETCH(bool, applied);
    QFETCH(bool, labelled);
    QFETCH(QList<PlacedText>, shown);
    const auto field =
        rebuiltTwice(settings(applied, labelled, labelled), userScale(INT_MAX, INT_MAX));
    // The scale must not influence the number of ticks, not even at its largest.
    QCOMPARE(field->scale.TickCountX, 12);
    QCOMPARE(field->scale.TickCountY, 9);
    // Each text is compared inside its own box only, so what the field draws elsewhere does not
    // matter. The loop works on copies because the corners are shifted from the origin to the
    // picture.
    for (PlacedText text : shown) {
        text.corner += QPoint(field->cx(), field->cy());
        const QImage alone = FieldProbe::textsAlone(field->field.image().size(), LabelFont, {text});
        const QRect box = FieldProbe::textBox(alone.size(), LabelFont, text);
        // An empty or blank box would agree with a blank field, so there must be ink to compare
        // before the comparison means anything.
        QVERIFY(FieldProbe::inkCount(alone, box) > 0);
        const QString difference = FieldProbe::firstDifference(field->field.image(), alone, box);
        QVERIFY2(difference.isEmpty(), qPrintable(text.text + QStringLiteral(" ") + difference));
    }
}

KURVINEL_TEST_MAIN(TestAlgebraicRebuild)
#include "tst_algebraicrebuild.moc"
