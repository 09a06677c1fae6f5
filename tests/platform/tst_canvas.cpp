/*
 * Checks the drawing calls of Canvas at the level of single pixels: which ones lines, rectangles
 * and ellipses cover, how lines are clipped and how text is drawn. Each test draws on a white
 * image and reads the result back through pixel() or from the image, which the canvas writes to
 * directly. Pen, brush, font and position are state of the canvas, so they are set before the call
 * that uses them. Several tests rely on a new canvas having a black pen one pixel wide.
 */
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "tests/support/testmain.h"

#include <QSet>

#include <cstdlib>

namespace {

// A new QImage holds undefined pixels, so it must be filled before anything is compared with it.
QImage whiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QSet<QRgb> coloursIn(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Drops the alpha byte, which pixel() sets to 0xFF for this format, so the values can
            // be compared with plain 0xRRGGBB numbers.
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
        }
    }
    return colours;
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void lineLeavesOutItsEndPixel_data();
    void lineLeavesOutItsEndPixel();
    void clippingChangesNoPixel_data();
    void clippingChangesNoPixel();
    void farEndPointStillDrawsTheVisiblePart();
    void pixelReturnsTheColourWritten();
    void fillRectExcludesRightAndBottomEdges();
    void wideLineCoversTwoRows();
    void textIsNotAntialiased_data();
    void textIsNotAntialiased();
    void textIsNotKerned_data();
    void textIsNotKerned();
    void symbolFontShowsPAsPi();
    void ellipseIsFilled();
};

void TestCanvas::lineLeavesOutItsEndPixel_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("pixels");
    // The expected count is the longer of the two distances, since a line paints one pixel for
    // each step along it: "steep" goes 3 across and 18 down and gives 18.
    QTest::newRow("right") << QPoint(10, 10) << QPoint(20, 10) << 10;
    QTest::newRow("left") << QPoint(20, 10) << QPoint(10, 10) << 10;
    QTest::newRow("down") << QPoint(5, 3) << QPoint(5, 30) << 27;
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(7, 7) << 7;
    QTest::newRow("steep") << QPoint(3, 2) << QPoint(6, 20) << 18;
    QTest::newRow("single step") << QPoint(4, 4) << QPoint(5, 4) << 1;
    QTest::newRow("no length") << QPoint(4, 4) << QPoint(4, 4) << 0;
}

void TestCanvas::lineLeavesOutItsEndPixel() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, pixels);
    QImage image = whiteImage(40, 40);
    Canvas canvas(image);
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
    QCOMPARE(canvas.pixel(to.x(), to.y()), Colors::White);
    // Without length the start is also the left-out end, so it must stay white and cannot be
    // checked for black.
    if (pixels > 0) {
        QCOMPARE(canvas.pixel(from.x(), from.y()), Colors::Black);
    }
    int black = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            black += canvas.pixel(x, y) == Colors::Black ? 1 : 0;
        }
    }
    QCOMPARE(black, pixels);
    // The pen moves to the end point although that pixel is not painted. The next lineTo() starts
    // there and paints it, so joined lines have no gap.
    QCOMPARE(canvas.penPosition(), to);
}

void TestCanvas::clippingChangesNoPixel_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("leaves right") << QPoint(10, 20) << QPoint(130, 47);
    QTest::newRow("enters from left") << QPoint(-90, -13) << QPoint(25, 30);
    QTest::newRow("crosses steeply") << QPoint(-7, -200) << QPoint(41, 260);
    QTest::newRow("crosses flat") << QPoint(-300, 12) << QPoint(300, 37);
    // Here the whole line stays above the image, so the window must remain entirely white.
    QTest::newRow("passes outside") << QPoint(-50, -5) << QPoint(80, -3);
}

// The same line drawn on a small image and on a large one in which the small
// one is a window must give the same pixels in that window.
void TestCanvas::clippingChangesNoPixel() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    // Large enough to bring all the end points above inside the 1000 pixel image: the extremes
    // -300 and 300 become 100 and 700. The large canvas therefore draws without clipping.
    constexpr int Offset = 400;
    QImage small = whiteImage(50, 50);
    QImage large = whiteImage(1000, 1000);
    Canvas smallCanvas(small);
    Canvas largeCanvas(large);
    smallCanvas.moveTo(from.x(), from.y());
    smallCanvas.lineTo(to.x(), to.y());
    largeCanvas.moveTo(from.x() + Offset, from.y() + Offset);
    largeCanvas.lineTo(to.x() + Offset, to.y() + Offset);
    // Clipping that rounds the point where a line crosses the edge and starts anew from there
    // would shift some pixels, and this comparison would show it.
    QCOMPARE(small, large.copy(Offset, Offset, 50, 50));
}

void TestCanvas::farEndPointStillDrawsTheVisiblePart() {
    QImage image = whiteImage(50, 50);
    Canvas canvas(image);
    canvas.moveTo(10, 10);
    // The line moves one column over two billion rows, so in the 50 visible rows it must stay in
    // column 10.
    canvas.lineTo(11, 2000000000);
    for (int y = 0; y < 10; ++y) {
        QCOMPARE(canvas.pixel(10, y), Colors::White);
    }
    for (int y = 10; y < 50; ++y) {
        QCOMPARE(canvas.pixel(10, y), Colors::Black);
        QCOMPARE(canvas.pixel(11, y), Colors::White);
    }
    // The two ends are 4000000000 apart, more than a 32-bit int can hold, so the distance has to
    // be computed in a wider type.
    canvas.moveTo(-2000000000, 30);
    canvas.lineTo(2000000000, 30);
    for (int x = 0; x < 50; ++x) {
        QCOMPARE(canvas.pixel(x, 30), Colors::Black);
    }
}

void TestCanvas::pixelReturnsTheColourWritten() {
    QImage image = whiteImage(20, 20);
    Canvas canvas(image);
    // Three different components, so that a mix-up of red and blue between the image and ColorRef
    // cannot go unnoticed.
    const ColorRef colour = rgbColor(12, 34, 56);
    canvas.setPenColor(colour);
    canvas.moveTo(0, 5);
    canvas.lineTo(20, 5);
    QCOMPARE(canvas.pixel(7, 5), colour);
    QCOMPARE(redOf(canvas.pixel(7, 5)), 12);
    QCOMPARE(greenOf(canvas.pixel(7, 5)), 34);
    QCOMPARE(blueOf(canvas.pixel(7, 5)), 56);
    // Reading outside the image gives white instead of failing; column 20 is the first one beyond
    // the right edge.
    QCOMPARE(canvas.pixel(-1, 5), Colors::White);
    QCOMPARE(canvas.pixel(20, 5), Colors::White);
}

void TestCanvas::fillRectExcludesRightAndBottomEdges() {
    QImage image = whiteImage(20, 20);
    Canvas canvas(image);
    canvas.setBrushColor(Colors::Red);
    // Covers columns 2 to 5 and rows 3 to 7: the left and top limits are included, the right and
    // bottom ones are not.
    canvas.fillRect(2, 3, 6, 8);
    QCOMPARE(canvas.pixel(2, 3), Colors::Red);
    QCOMPARE(canvas.pixel(5, 7), Colors::Red);
    QCOMPARE(canvas.pixel(6, 7), Colors::White);
    QCOMPARE(canvas.pixel(5, 8), Colors::White);
    QCOMPARE(canvas.pixel(1, 3), Colors::White);
}

void TestCanvas::wideLineCoversTwoRows() {
    QImage image = whiteImage(30, 30);
    Canvas canvas(image);
    canvas.setPenWidth(2);
    canvas.moveTo(5, 10);
    canvas.lineTo(20, 10);
    int rows = 0;
    // Column 12 lies well away from both ends, so their shape does not matter. Only the number of
    // rows is fixed, not on which side of row 10 the second one falls.
    for (int y = 0; y < 30; ++y) {
        rows += canvas.pixel(12, y) == Colors::Black ? 1 : 0;
    }
    QCOMPARE(rows, 2);
}

void TestCanvas::textIsNotAntialiased_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Arial 12 bold") << Fonts::Arial << 12 << true;
    QTest::newRow("Arial 8") << Fonts::Arial << 8 << false;
    QTest::newRow("Times New Roman 14 bold") << Fonts::TimesNewRoman << 14 << true;
    QTest::newRow("Symbol 14 bold") << Fonts::Symbol << 14 << true;
    QTest::newRow("MS Sans Serif 8") << Fonts::MsSansSerif << 8 << false;
}

void TestCanvas::textIsNotAntialiased() {
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QImage image = whiteImage(160, 40);
    Canvas canvas(image);
    // textOut() fills the background of the text with the brush, so a colour different from the
    // white image makes that fill visible.
    canvas.setBrushColor(rgbColor(200, 220, 240));
    canvas.font().name = family;
    canvas.font().color = rgbColor(10, 20, 30);
    canvas.font().size = size;
    canvas.font().bold = bold;
    canvas.textOut(5, 5, QStringLiteral("0,5x -11 ыв 3p"));
    const QSet<QRgb> colours = coloursIn(image);
    // Exactly three colours may occur: the untouched image, the brush 200, 220, 240 as 0xC8DCF0
    // and the font 10, 20, 30 as 0x0A141E. A blend at the edge of a letter would add a fourth.
    QCOMPARE(colours, (QSet<QRgb>{0xFFFFFF, 0xC8DCF0, 0x0A141E}));
}

// Pairs that a kerned font draws a few pixels closer than their letters' own
// advances; on the canvas they keep them, up to the rounding of one pixel.
void TestCanvas::textIsNotKerned_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("pair");
    QTest::newRow("AV in Arial") << Fonts::Arial << "AV";
    QTest::newRow("To in Arial") << Fonts::Arial << "To";
    QTest::newRow("AV in Times New Roman") << Fonts::TimesNewRoman << "AV";
}

void TestCanvas::textIsNotKerned() {
    QFETCH(QString, family);
    QFETCH(QString, pair);
    QImage image = whiteImage(10, 10);
    Canvas canvas(image);
    canvas.font().name = family;
    // At a large size kerning takes off several pixels, which sets it apart from the one pixel
    // allowed for rounding.
    canvas.font().size = 24;
    const int letters = canvas.textWidth(pair.left(1)) + canvas.textWidth(pair.mid(1));
    QVERIFY2(std::abs(canvas.textWidth(pair) - letters) <= 1,
             qPrintable(QStringLiteral("%1 against %2").arg(canvas.textWidth(pair)).arg(letters)));
}

void TestCanvas::symbolFontShowsPAsPi() {
    // The change from "p" to "π" belongs to the Symbol font; with other fonts the text passes
    // through as it is.
    QCOMPARE(Fonts::displayed(Fonts::Symbol, QStringLiteral("-0,5p")), QStringLiteral("-0,5π"));
    QCOMPARE(Fonts::displayed(Fonts::Arial, QStringLiteral("p")), QStringLiteral("p"));

    QImage withP = whiteImage(60, 30);
    QImage withPi = whiteImage(60, 30);
    QImage latin = whiteImage(60, 30);
    Canvas symbolP(withP);
    Canvas symbolPi(withPi);
    Canvas serifP(latin);
    symbolP.font().name = Fonts::Symbol;
    symbolPi.font().name = Fonts::Symbol;
    serifP.font().name = Fonts::TimesNewRoman;
    symbolP.textOut(2, 2, QStringLiteral("3p"));
    symbolPi.textOut(2, 2, QStringLiteral("3π"));
    serifP.textOut(2, 2, QStringLiteral("3p"));
    QCOMPARE(withP, withPi);
    // Shows that Symbol text is not simply drawn like the Latin text in the serif font. The
    // equality above could not tell.
    QVERIFY(withP != latin);
    QCOMPARE(symbolP.textWidth(QStringLiteral("p")), symbolPi.textWidth(QStringLiteral("π")));
}

void TestCanvas::ellipseIsFilled() {
    QImage image = whiteImage(20, 20);
    Canvas canvas(image);
    canvas.setBrushColor(Colors::Black);
    canvas.ellipse(8, 8, 13, 13);
    // The centre proves the fill, the middle of the top edge the extent, and the white corner (8,
    // 8) that the shape is round and not a filled box.
    QCOMPARE(canvas.pixel(10, 10), Colors::Black);
    QCOMPARE(canvas.pixel(10, 8), Colors::Black);
    QCOMPARE(canvas.pixel(8, 8), Colors::White);
    QCOMPARE(canvas.pixel(10, 14), Colors::White);
}

KURVINEL_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
