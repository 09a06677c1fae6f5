/*
 * Checks the ticks, the labels and the recomputed AxisScale of the trigonometric field. QTest
 * calls init() before each test, which builds a new fixture with a deliberately different scale
 * and rebuilds it; the tests then only read. Expected positions come from the constants below,
 * counted in pixels from the centre of the field.
 */
#include "field/coordinatefield.h"
#include "field/fieldrebuild.h"
#include "platform/color.h"
#include "platform/fonts.h"
#include "records/axisscale.h"
#include "tests/field/fieldprobe.h"
#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"

#include <memory>

namespace {

// One X tick stands for half of π and one Y tick for 1, so 1π lies 80 pixels from the centre and
// the number 2 lies 140.
constexpr int TickPitchX = 40;
constexpr int TickPitchY = 70;
constexpr int TicksX = 7; // on each half of the X axis
constexpr int TicksY = 3;
constexpr int XLabelDy = 7;
constexpr int YLabelDy = -8;

const CanvasFont LabelFont{Fonts::Symbol, 10, false, Colors::Black};

// Distances of the ticks from the centre, without the centre itself: multiples(70, 3) gives 70,
// 140, 210.
QList<int> multiples(int pitch, int count) {
    QList<int> values;
    for (int k = 1; k <= count; ++k) {
        values.append(k * pitch);
    }
    return values;
}

} // namespace

class TestTrigRebuild : public QObject {
    Q_OBJECT
private slots:
    void init();
    void ticksAtStartUp();
    void scaleIsRecomputed();
    void xLabelsAreHalvesOfPi();
    void yLabelsAreWholeNumbers();

private:
    std::unique_ptr<FieldFixture> field_;
};

// Two rebuilds: the second starts from the "Symbol" font the first one left.
void TestTrigRebuild::init() {
    field_ = std::make_unique<FieldFixture>(FieldFixture::Kind::Trig, 0);
    // None of these numbers equals the one scaleIsRecomputed() expects in its place, so a value
    // the rebuild left alone would show up.
    field_->scale = AxisScale{1, 2, 3.0, 4.0, 5, 6};
    field_->rebuild();
    field_->rebuild();
}

void TestTrigRebuild::ticksAtStartUp() {
    const QString fault = FieldProbe::tickFault(field_->field, multiples(TickPitchX, TicksX),
                                                multiples(TickPitchY, TicksY));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestTrigRebuild::scaleIsRecomputed() {
    QCOMPARE(field_->scale.TickSpacingX, 40);
    QCOMPARE(field_->scale.TickSpacingY, 70);
    QCOMPARE(field_->scale.ScaleX, 1.0);
    QCOMPARE(field_->scale.ScaleY, 1.0);
    // Both counts are one more than the ticks found on each half axis, 7 and 3.
    QCOMPARE(field_->scale.TickCountX, 8);
    QCOMPARE(field_->scale.TickCountY, 4);
}

void TestTrigRebuild::xLabelsAreHalvesOfPi() {
    // This list hides the function multiples() inside the test. Its entries start at k = 1, hence
    // the index k - 1 below.
    const QStringList multiples{"0,5π", "1π", "1,5π", "2π", "2,5π", "3π", "3,5π"};
    const int cx = field_->cx();
    const int row = field_->cy() + XLabelDy;
    QList<PlacedText> expected;
    for (int k = 1; k <= TicksX; ++k) {
        const int d = k * TickPitchX;
        // The first label, the narrowest, stands closer to its tick.
        const int dx = k == 1 ? -5 : -7;
        // For k = 3 the distance is 120: "1,5π" starts at cx + 113 and "-1,5π" at cx - 130. The
        // special case for k = 1 concerns the positive label alone.
        expected << PlacedText{multiples[k - 1], {cx + d + dx, row}}
                 << PlacedText{QStringLiteral("-") + multiples[k - 1], {cx - d - 10, row}};
    }
    const QString fault = FieldProbe::labelFault(field_->field, LabelFont, expected,
                                                 FieldProbe::xLabelWindows(field_->field));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestTrigRebuild::yLabelsAreWholeNumbers() {
    const int cx = field_->cx();
    const int cy = field_->cy();
    QList<PlacedText> expected;
    for (int k = 1; k <= TicksY; ++k) {
        const int d = k * TickPitchY;
        // Positive numbers stand above the centre, where y is smaller: for k = 1 the "1" is at cy
        // - 78 and the "-1" at cy + 62. The negative one starts 5 pixels further left.
        expected << PlacedText{QString::number(k), {cx - 30, cy - d + YLabelDy}}
                 << PlacedText{QString::number(-k), {cx - 35, cy + d + YLabelDy}};
    }
    const QString fault = FieldProbe::labelFault(field_->field, LabelFont, expected,
                                                 FieldProbe::yLabelWindows(field_->field));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

KURVINEL_TEST_MAIN(TestTrigRebuild)
#include "tst_trigrebuild.moc"
