/*
 * Checks the search for runs of one colour along a single pixel row. A text pattern is painted
 * into a small image, the row is scanned between two columns, and the runs found are compared as
 * pairs of first and last column. The table mostly probes the ends of the range, where a run may
 * be cut, dropped or kept. Each pattern is scanned twice, as an image and as a canvas.
 */
#include "roots/axisrowscan.h"
#include "tests/support/testmain.h"

#include <QList>
#include <QPoint>

namespace {

constexpr int Width = 40;
constexpr int Height = 5;
constexpr int Row = 2;
constexpr ColorRef Graph = rgbColor(30, 120, 200);
// This is the graph colour with red and blue exchanged, so a scan that mixed up the two channels
// would take the 'o' pixels for the graph.
constexpr ColorRef Other = rgbColor(200, 120, 30);

// A row drawn from a pattern: 'g' the graph colour, 'o' another colour, '.' white;
// the pattern starts at column 0. The rows above and below are in the graph
// colour everywhere, so that only the scanned row can decide.
QImage rowImage(const QString& pattern) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor(redOf(Graph), greenOf(Graph), blueOf(Graph)));
    for (int x = 0; x < Width; ++x) {
        // Columns past the end of the pattern are white, so a run that closes a short pattern
        // still has an end.
        const QChar c = x < pattern.size() ? pattern[x] : QLatin1Char('.');
        const ColorRef color = c == QLatin1Char('g')   ? Graph
                               : c == QLatin1Char('o') ? Other
                                                       : Colors::White;
        image.setPixel(x, Row, qRgb(redOf(color), greenOf(color), blueOf(color)));
    }
    return image;
}

// Runs as (first, last) points, for comparison.
QList<QPoint> asPoints(const std::vector<ColorRun>& runs) {
    QList<QPoint> points;
    for (const ColorRun& run : runs) {
        points << QPoint(run.First, run.Last);
    }
    return points;
}

} // namespace

class TestAxisRowScan : public QObject {
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
};

void TestAxisRowScan::runs_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<QPoint>>("expected");

    QTest::newRow("nothing") << "....o.o...." << 0 << 30 << QList<QPoint>{};
    QTest::newRow("single pixel") << "...g......." << 0 << 30 << QList<QPoint>{{3, 3}};
    QTest::newRow("two runs in order")
        << "..ggg...g.gg" << 0 << 30 << QList<QPoint>{{2, 4}, {8, 8}, {10, 11}};
    QTest::newRow("another colour splits a run")
        << ".ggoggg" << 0 << 30 << QList<QPoint>{{1, 2}, {4, 6}};
    // The run covers columns 0 to 5 but is reported from 3, the first column scanned.
    QTest::newRow("run started before the range counts from its start")
        << "gggggg...g" << 3 << 30 << QList<QPoint>{{3, 5}, {9, 9}};
    QTest::newRow("end on the last column, read one past it")
        << "......ggg." << 0 << 8 << QList<QPoint>{{6, 8}};
    // Column 9 still has the graph colour, so the run does not end by column 8 and is left out
    // whole, not cut to 6..8.
    QTest::newRow("run going on past the range has no end in it")
        << "......gggg" << 0 << 8 << QList<QPoint>{};
    QTest::newRow("run left of the range is not seen")
        << "gg......g." << 3 << 30 << QList<QPoint>{{8, 8}};
    // Columns 37 to 39 are filled and no column 40 exists to be read, so the edge of the image has
    // to close the run.
    QTest::newRow("run at the right edge of the image ends there")
        << QString(Width - 3, QLatin1Char('.')) + QStringLiteral("ggg") << 0 << Width - 1
        << QList<QPoint>{{Width - 3, Width - 1}};
}

void TestAxisRowScan::runs() {
    QFETCH(QString, pattern);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<QPoint>, expected);
    QImage image = rowImage(pattern);
    QCOMPARE(asPoints(AxisRowScan::runs(image, Row, from, to, Graph)), expected);
    // The canvas is laid over the same image, so both overloads must give the same runs.
    const Canvas canvas(image);
    QCOMPARE(asPoints(AxisRowScan::runs(canvas, Row, from, to, Graph)), expected);
}

KURVINEL_TEST_MAIN(TestAxisRowScan)
#include "tst_axisrowscan.moc"
