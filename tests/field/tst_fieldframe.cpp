/*
 * Checks the bare coordinate field pixel by pixel, for both kinds of field: axes, arrow heads,
 * letters, origin dot and the canvas state left for later drawing. Each test takes its kind from a
 * data table, builds a FieldFixture for it and reads the field's image, working out the expected
 * positions from width(), height(), cx() and cy(). The last two tests disturb the canvas first and
 * then call rebuild(), so they check that nothing of the earlier pen, brush, font or picture
 * survives.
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

using Kind = FieldFixture::Kind;

// The arrow heads rise 5 pixels over 15: the offset of step i, to the nearest pixel.
int arrowOffset(int step) {
    // Adding 15 before the integer division by 30 rounds step / 3 to the nearest whole pixel: step
    // 1 gives 25 / 30 = 0, step 2 gives 35 / 30 = 1, step 5 gives 65 / 30 = 2 and step 14 gives
    // 155 / 30 = 5.
    return (10 * step + 15) / 30;
}

// Shared by the tests that need nothing but the kind. The column name must match the variable in
// their QFETCH, which looks the value up by that name.
void addKinds() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("algebraic") << Kind::Algebraic;
    QTest::newRow("trigonometric") << Kind::Trig;
}

} // namespace

// Lets QTest carry a Kind through its data table. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestFieldFrame : public QObject {
    Q_OBJECT
private slots:
    void axesRunFromTheirMarginsToTheArrowTips_data() { addKinds(); }
    void axesRunFromTheirMarginsToTheArrowTips();
    void arrowHeadsSlantBackFromTheTips_data() { addKinds(); }
    void arrowHeadsSlantBackFromTheTips();
    void lettersAndOriginAreBoldArial_data() { addKinds(); }
    void lettersAndOriginAreBoldArial();
    void originDotIsFilled_data() { addKinds(); }
    void originDotIsFilled();
    void canvasIsLeftReadyForGraphs_data();
    void canvasIsLeftReadyForGraphs();
    void rebuildErasesEverythingDrawn_data() { addKinds(); }
    void rebuildErasesEverythingDrawn();
};

void TestFieldFrame::axesRunFromTheirMarginsToTheArrowTips() {
    QFETCH(Kind, kind);
    const FieldFixture r(kind);
    const QImage& image = r.field.image();
    const int w = r.field.width();
    const int h = r.field.height();
    const int cx = r.field.cx();
    const int cy = r.field.cy();

    // Both limits belong to the axis, so the arrow tip at w - 15 must itself be black.
    for (int x = 30; x <= w - 15; ++x) {
        QVERIFY2(FieldProbe::isBlack(image, x, cy), qPrintable(QString::number(x)));
    }
    // The loop alone would accept an axis that runs too far; the white pixels just beyond both
    // ends fix its exact length.
    QVERIFY(FieldProbe::isWhite(image, 29, cy));
    QVERIFY(FieldProbe::isWhite(image, w - 14, cy));

    // Y grows downwards, so row 20 is the arrow tip at the top and h - 30 the lower end of the
    // axis.
    for (int y = 20; y <= h - 30; ++y) {
        QVERIFY2(FieldProbe::isBlack(image, cx, y), qPrintable(QString::number(y)));
    }
    QVERIFY(FieldProbe::isWhite(image, cx, 19));
    QVERIFY(FieldProbe::isWhite(image, cx, h - 29));
}

void TestFieldFrame::arrowHeadsSlantBackFromTheTips() {
    QFETCH(Kind, kind);
    const FieldFixture r(kind);
    const QImage& image = r.field.image();
    const int tipX = r.field.width() - 15;
    const int cx = r.field.cx();
    const int cy = r.field.cy();
    constexpr int tipY = 20;

    // Step 15 is the end of each stroke, which a line leaves out.
    for (int step = 1; step <= 15; ++step) {
        const int offset = arrowOffset(step);
        // At step 1 the offset rounds to 0 and the stroke still lies on the axis, which the
        // windows below leave out, so no ink is expected beside it. Steps 2 to 14 show one pixel
        // on each side.
        const bool shown = step < 15 && offset > 0;
        const int x = tipX - step;
        // The five rows beside the axis are enough for the largest offset, 5 at step 14. Comparing
        // the whole list also catches a second pixel in the same column, such as a stroke drawn
        // too thick.
        QCOMPARE(FieldProbe::inkRows(image, x, cy - 5, cy),
                 shown ? QList<int>{cy - offset} : QList<int>{});
        QCOMPARE(FieldProbe::inkRows(image, x, cy + 1, cy + 6),
                 shown ? QList<int>{cy + offset} : QList<int>{});
        // The same strokes turned a quarter: the step now runs down from the top tip and the
        // offset goes sideways from cx.
        const int y = tipY + step;
        QCOMPARE(FieldProbe::inkColumns(image, y, cx - 5, cx),
                 shown ? QList<int>{cx - offset} : QList<int>{});
        QCOMPARE(FieldProbe::inkColumns(image, y, cx + 1, cx + 6),
                 shown ? QList<int>{cx + offset} : QList<int>{});
    }
}

void TestFieldFrame::lettersAndOriginAreBoldArial() {
    QFETCH(Kind, kind);
    // The second rebuild starts from the font the first one left.
    const FieldFixture r(kind, 2);
    const int cx = r.field.cx();
    const int cy = r.field.cy();
    const CanvasFont bold{Fonts::Arial, 12, true, Colors::Black};
    const QList<PlacedText> texts{{QStringLiteral("0"), {cx - 13, cy + 1}},
                                  {QStringLiteral("y"), {cx - 17, 15}},
                                  {QStringLiteral("x"), {r.field.width() - 22, cy + 5}}};
    for (const PlacedText& text : texts) {
        // Each text is drawn by itself on a blank image of the field's size, and only its own box
        // is compared. Nothing else in the field may therefore reach into that box.
        const QImage alone = FieldProbe::textsAlone(r.field.image().size(), bold, {text});
        const QRect box = FieldProbe::textBox(alone.size(), bold, text);
        // Without this check a text that draws nothing would match an equally empty place in the
        // field.
        QVERIFY(FieldProbe::inkCount(alone, box) > 0);
        const QString difference = FieldProbe::firstDifference(r.field.image(), alone, box);
        QVERIFY2(difference.isEmpty(), qPrintable(text.text + QStringLiteral(" ") + difference));
    }
}

void TestFieldFrame::originDotIsFilled() {
    QFETCH(Kind, kind);
    const FieldFixture r(kind);
    const QImage& image = r.field.image();
    const int cx = r.field.cx();
    const int cy = r.field.cy();
    // A disc five pixels across: every pixel of its box but the four corners.
    const QList<QPoint> inside{{-1, -2}, {0, -2}, {1, -2}, {-2, -1}, {-1, -1}, {0, -1}, {1, -1},
                               {2, -1},  {-2, 0}, {-1, 0}, {1, 0},   {2, 0},   {-2, 1}, {-1, 1},
                               {0, 1},   {1, 1},  {2, 1},  {-1, 2},  {0, 2},   {1, 2}};
    // These are 20 points: the 25 of the box less its four corners and the centre, which lies on
    // both axes and is covered by their test.
    for (QPoint p : inside) {
        QVERIFY2(FieldProbe::isBlack(image, cx + p.x(), cy + p.y()),
                 qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
    // The corners of the box and the pixels just beyond its sides must stay white. The points (3,
    // 0) and (0, 3) and their mirror images are left out because the axes run through them.
    const QList<QPoint> outside{{-2, -2}, {2, -2}, {-2, 2},  {2, 2},  {-3, -1}, {-3, 1},
                                {3, -1},  {3, 1},  {-1, -3}, {1, -3}, {-1, 3},  {1, 3}};
    for (QPoint p : outside) {
        QVERIFY2(FieldProbe::isWhite(image, cx + p.x(), cy + p.y()),
                 qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
}

// Has its own table because the font left behind depends on the kind.
void TestFieldFrame::canvasIsLeftReadyForGraphs_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("fontName");
    QTest::newRow("algebraic") << Kind::Algebraic << Fonts::Arial;
    QTest::newRow("trigonometric") << Kind::Trig << Fonts::Symbol;
}

void TestFieldFrame::canvasIsLeftReadyForGraphs() {
    QFETCH(Kind, kind);
    QFETCH(QString, fontName);
    FieldFixture r(kind);
    Canvas& canvas = r.field.canvas();
    // A plot leaves its own pen, brush and font behind.
    canvas.setPenColor(Colors::Red);
    canvas.setPenWidth(3);
    canvas.setBrushColor(Colors::Green);
    canvas.font() = CanvasFont{Fonts::TimesNewRoman, 14, true, Colors::Maroon};

    r.rebuild();

    QCOMPARE(canvas.penColor(), Colors::Black);
    QCOMPARE(canvas.penWidth(), 1);
    QCOMPARE(canvas.brushColor(), Colors::White);
    // The letters of the frame are bold at size 12, so a regular font of size 10 shows that theirs
    // is not the one left on the canvas.
    QCOMPARE(canvas.font().name, fontName);
    QCOMPARE(canvas.font().size, 10);
    QCOMPARE(canvas.font().bold, false);
    QCOMPARE(canvas.font().color, Colors::Black);
}

void TestFieldFrame::rebuildErasesEverythingDrawn() {
    QFETCH(Kind, kind);
    // The reference picture, never drawn on. The other field gets one rebuild more, so the result
    // must not depend on how often a field was rebuilt either.
    const FieldFixture fresh(kind);
    FieldFixture drawnOn(kind);
    Canvas& canvas = drawnOn.field.canvas();
    canvas.setPenColor(Colors::Red);
    canvas.setPenWidth(3);
    drawnOn.field.line(0, 0, drawnOn.field.width(), drawnOn.field.height());
    // Runs along the X axis, so the rebuild has to restore pixels of the frame itself and not just
    // clear the empty area.
    drawnOn.field.line(0, drawnOn.field.cy() + 1, drawnOn.field.width(), drawnOn.field.cy() + 1);
    canvas.setBrushColor(Colors::Maroon);
    canvas.fillRect(100, 100, 200, 200);
    canvas.textOut(400, 400, QStringLiteral("graph"));

    drawnOn.rebuild();

    // Compares the full image, so one leftover pixel anywhere is enough to fail.
    const QString difference = FieldProbe::firstDifference(
        drawnOn.field.image(), fresh.field.image(), drawnOn.field.image().rect());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

KURVINEL_TEST_MAIN(TestFieldFrame)
#include "tst_fieldframe.moc"
