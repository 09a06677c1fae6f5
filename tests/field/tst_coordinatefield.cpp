/*
 * Checks a coordinate field by its pixels: that a new one is blank, which pixels a line covers,
 * and when a drawing handed to drawWhenUsed is carried out. Drawing goes through the field's
 * canvas or its line method, and the result is read back from the image, the canvas or FieldProbe.
 * The deferred cases depend on the order of calls, because reading the image or a pixel is itself
 * a look that sets off the waiting drawing.
 */
#include "field/coordinatefield.h"
#include "platform/color.h"
#include "tests/field/fieldprobe.h"
#include "tests/support/testmain.h"

#include <algorithm>
#include <functional>
#include <utility>

class TestCoordinateField : public QObject {
    Q_OBJECT
private slots:
    void newFieldIsBlankWithItsOrigin_data();
    void newFieldIsBlankWithItsOrigin();
    void lineStartsAtItsFirstPointAndLeavesOutItsLast_data();
    void lineStartsAtItsFirstPointAndLeavesOutItsLast();
    void aDeferredDrawingWaitsForTheFirstLookAndRunsOnce_data();
    void aDeferredDrawingWaitsForTheFirstLookAndRunsOnce();
    void aDrawingOnAFieldInUseRunsAtOnce();
};

void TestCoordinateField::newFieldIsBlankWithItsOrigin_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("origin");
    // The origin's row 289 is the middle of 579 rows numbered from 0, with 289 rows above it and
    // 289 below.
    QTest::newRow("algebraic") << CoordinateField::AlgebraicWidth << QPoint(319, 289);
    QTest::newRow("trigonometric") << CoordinateField::TrigWidth << QPoint(323, 289);
}

void TestCoordinateField::newFieldIsBlankWithItsOrigin() {
    QFETCH(int, width);
    QFETCH(QPoint, origin);
    const CoordinateField field(width, CoordinateField::Height);
    QCOMPARE(field.image().size(), QSize(width, 579));
    QCOMPARE(field.image().format(), QImage::Format_RGB32);
    QCOMPARE(QPoint(field.cx(), field.cy()), origin);
    // The end column is exclusive, so passing the width covers the whole row. The origin is known
    // to the field but leaves no ink.
    for (int y = 0; y < field.height(); ++y) {
        QVERIFY(FieldProbe::inkColumns(field.image(), y, 0, field.width()).isEmpty());
    }
}

void TestCoordinateField::lineStartsAtItsFirstPointAndLeavesOutItsLast_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("pixels");
    QTest::newRow("rightward") << QPoint(10, 10) << QPoint(14, 10)
                               << QList<QPoint>{{10, 10}, {11, 10}, {12, 10}, {13, 10}};
    // From y 8 to y 5 the line covers rows 8, 7 and 6; the pixel at the end point stays white.
    QTest::newRow("upward") << QPoint(5, 8) << QPoint(5, 5)
                            << QList<QPoint>{{5, 8}, {5, 7}, {5, 6}};
    QTest::newRow("diagonal") << QPoint(20, 20) << QPoint(17, 23)
                              << QList<QPoint>{{20, 20}, {19, 21}, {18, 22}};
}

void TestCoordinateField::lineStartsAtItsFirstPointAndLeavesOutItsLast() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, pixels);
    CoordinateField field(40, 30);
    // The pen stands elsewhere: the line must not start from there.
    field.canvas().moveTo(0, 0);
    field.canvas().setPenColor(Colors::Red);
    field.line(from.x(), from.y(), to.x(), to.y());

    QList<QPoint> drawn;
    // The whole field is scanned, not just the surroundings of the line, so a stray pixel anywhere
    // ends up in the list and fails the comparison.
    for (int y = 0; y < field.height(); ++y) {
        for (int x : FieldProbe::inkColumns(field.image(), y, 0, field.width())) {
            QCOMPARE(field.canvas().pixel(x, y), Colors::Red);
            drawn.append(QPoint(x, y));
        }
    }
    auto byRowThenColumn = [](QPoint a, QPoint b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    };
    // The scan finds pixels from the top down while the rows list them in drawing order: "upward"
    // gives 8, 7, 6 and must become 6, 7, 8 to compare.
    std::sort(drawn.begin(), drawn.end(), byRowThenColumn);
    std::sort(pixels.begin(), pixels.end(), byRowThenColumn);
    QCOMPARE(drawn, pixels);
    // The pen still ends on the last point, although that pixel is not painted.
    QCOMPARE(field.canvas().penPosition(), to);
}

namespace {

// Lies inside the 20 by 10 fields below; the green lines run along its row, and the red one runs
// down its column.
constexpr QPoint Marked(3, 4);

// How a field is first looked at or drawn on.
using FirstLook = std::function<void(CoordinateField&)>;

} // namespace

void TestCoordinateField::aDeferredDrawingWaitsForTheFirstLookAndRunsOnce_data() {
    QTest::addColumn<FirstLook>("look");
    QTest::addColumn<ColorRef>("onTheMarkedRow");
    QTest::newRow("its image read")
        << FirstLook([](CoordinateField& field) { field.image(); }) << Colors::Red;
    QTest::newRow("a pixel read") << FirstLook([](CoordinateField& field) {
        // The const field makes this a purely reading access, which must set off the drawing too.
        std::as_const(field).canvas().pixel(0, 0);
    }) << Colors::Red;
    // The waiting red fill has to run before this line. If it ran afterwards it would cover the
    // green, and the marked row would come out red.
    QTest::newRow("a line drawn over it") << FirstLook([](CoordinateField& field) {
        field.canvas().setPenColor(Colors::Green);
        field.line(0, Marked.y(), 10, Marked.y());
    }) << Colors::Green;
}

// A field nobody has looked at holds no image yet; the first look, whatever
// it is, finds the drawing there, under anything drawn since.
void TestCoordinateField::aDeferredDrawingWaitsForTheFirstLookAndRunsOnce() {
    QFETCH(FirstLook, look);
    QFETCH(ColorRef, onTheMarkedRow);
    CoordinateField field(20, 10);
    int drawings = 0;
    field.drawWhenUsed([&drawings](CoordinateField& drawn) {
        ++drawings;
        drawn.canvas().setBrushColor(Colors::Red);
        drawn.canvas().fillRect(0, 0, drawn.width(), drawn.height());
    });
    // Asking for the geometry is not a look, so the count must still be 0 after it.
    QCOMPARE(QPoint(field.cx(), field.xAxisRight()), QPoint(10, 5));
    QCOMPARE(drawings, 0);

    look(field);
    QCOMPARE(drawings, 1);
    QCOMPARE(field.image().size(), QSize(20, 10));
    // The row below the mark is untouched by the green line and shows the fill in each case.
    QCOMPARE(field.canvas().pixel(Marked.x(), Marked.y() + 1), Colors::Red);
    QCOMPARE(field.canvas().pixel(Marked.x(), Marked.y()), onTheMarkedRow);
    // A second run would raise the count to 2.
    field.image();
    QCOMPARE(drawings, 1);
}

void TestCoordinateField::aDrawingOnAFieldInUseRunsAtOnce() {
    CoordinateField field(20, 10);
    field.canvas().setPenColor(Colors::Green);
    field.line(0, Marked.y(), 10, Marked.y());
    int drawings = 0;
    field.drawWhenUsed([&drawings](CoordinateField& drawn) {
        ++drawings;
        drawn.canvas().setPenColor(Colors::Red);
        drawn.line(Marked.x(), 0, Marked.x(), drawn.height());
    });
    // Checked before any pixel is read, so the single run can only come from drawWhenUsed itself.
    QCOMPARE(drawings, 1);
    // Green at column 0 shows that the earlier line was kept; at the crossing (3, 4) the later red
    // lies on top.
    QCOMPARE(field.canvas().pixel(0, Marked.y()), Colors::Green);
    QCOMPARE(field.canvas().pixel(Marked.x(), Marked.y()), Colors::Red);
}

KURVINEL_TEST_MAIN(TestCoordinateField)
#include "tst_coordinatefield.moc"
