/*
 * Checks how a distance in pixels becomes an angle in degrees and in multiples of pi, first as
 * text and then as a picture. The scale comes from a freshly built TrigField, where 40 px make 90
 * degrees, so a pixel is worth 2.25 degrees or 0.0125 pi. Pictures are compared pixel by pixel
 * with one drawn separately by ExpectedAngle from the expected strings.
 */
#include "tests/support/fieldfixture.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/expectedangle.h"
#include "trig/model/anglepicture.h"

namespace {

constexpr ColorRef Face = rgbColor(240, 240, 240);

} // namespace

class TestAnglePicture : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void unitsFollowTheScale();
    void drawing_data();
    void drawing();
    void drawingCoversWhatWasThere();
};

void TestAnglePicture::texts_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("multiple");
    QTest::addColumn<QString>("shown");

    QTest::newRow("one tick") << 40 << "90"
                              << "0,5"
                              << "90  градусов  или\n0,5π  радиан";
    // multiple() still returns "1" here; the shown text leaves it out before the pi sign. A zero,
    // as in the next row, is written.
    QTest::newRow("pi is written alone") << 80 << "180"
                                         << "1"
                                         << "180  градусов  или\nπ  радиан";
    QTest::newRow("no distance") << 0 << "0"
                                 << "0"
                                 << "0  градусов  или\n0π  радиан";
    QTest::newRow("a full turn") << 160 << "360"
                                 << "2"
                                 << "360  градусов  или\n2π  радиан";
    QTest::newRow("one pixel, a half rounds down to even") << 1 << "2,25"
                                                           << "0,01"
                                                           << "2,25  градусов  или\n0,01π  радиан";
    // 2 * 0.0125 = 0.025 lies half way between 0.02 and 0.03, and the even last digit is expected.
    QTest::newRow("two pixels, a half rounds down to even") << 2 << "4,5"
                                                            << "0,02"
                                                            << "4,5  градусов  или\n0,02π  радиан";
    QTest::newRow("three pixels, a half rounds up to even") << 3 << "6,75"
                                                            << "0,04"
                                                            << "6,75  градусов  или\n0,04π  радиан";
    // 550 * 0.0125 = 6.875 is a half again, and here the even digit lies above: 6.88. The degrees,
    // 550 * 2.25 = 1237.5, need no rounding.
    QTest::newRow("across the scan") << 550 << "1237,5"
                                     << "6,88"
                                     << "1237,5  градусов  или\n6,88π  радиан";
    QTest::newRow("a third of a tick") << 13 << "29,25"
                                       << "0,16"
                                       << "29,25  градусов  или\n0,16π  радиан";
}

void TestAnglePicture::texts() {
    QFETCH(int, pixels);
    QFETCH(QString, degrees);
    QFETCH(QString, multiple);
    QFETCH(QString, shown);
    const TrigField field;
    const AnglePicture angle(pixels, field.scale);
    QCOMPARE(angle.degrees(), degrees);
    QCOMPARE(angle.multiple(), multiple);
    QCOMPARE(angle.shownText(), shown);
}

void TestAnglePicture::unitsFollowTheScale() {
    // A copy, so the changes below touch no field.
    AxisScale scale = TrigField().scale;
    scale.ScaleX = 2.0;
    const AnglePicture doubled(40, scale);
    QCOMPARE(doubled.degrees(), QStringLiteral("180"));
    QCOMPARE(doubled.multiple(), QStringLiteral("1"));
    scale.ScaleX = 1.0;
    // The angle grows with ScaleX and shrinks with the tick spacing: 40 px are now two ticks of
    // 20, which gives the same 180 degrees as one tick at double scale.
    scale.TickSpacingX = 20;
    const AnglePicture closer(40, scale);
    QCOMPARE(closer.degrees(), QStringLiteral("180"));
}

void TestAnglePicture::drawing_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("multiple");

    QTest::newRow("distance, one tick") << 40 << 201 << 50 << "90"
                                        << "0,5";
    // The units are placed by the length of the multiple even when it is not drawn. For "1" the
    // shift is 6, so pi stands at 50 + 15 + 6 = 71.
    QTest::newRow("distance, pi alone keeps the room of its 1") << 80 << 201 << 50 << "180"
                                                                << "1";
    QTest::newRow("period, a full turn") << 160 << 169 << 40 << "360"
                                         << "2";
    QTest::newRow("period, pi alone") << 80 << 169 << 40 << "180"
                                      << "1";
    // Four characters shift by 24, so pi stands at 40 + 15 + 24 = 79 and the unit after it at 89.
    QTest::newRow("period, a long multiple") << 550 << 169 << 40 << "1237,5"
                                             << "6,88";
}

void TestAnglePicture::drawing() {
    QFETCH(int, pixels);
    QFETCH(int, width);
    QFETCH(int, base);
    QFETCH(QString, degrees);
    QFETCH(QString, multiple);
    const TrigField field;
    // A new QImage has undefined contents, so the comparison holds only if draw fills the whole
    // area. The height must equal the 38 of the expected picture, as images of different size are
    // never equal.
    QImage image(width, 38, QImage::Format_RGB32);
    AnglePicture(pixels, field.scale).draw(image, base, Face);
    QCOMPARE(image, ExpectedAngle::picture(width, base, Face, degrees, multiple));
}

// A picture drawn before leaves nothing behind.
void TestAnglePicture::drawingCoversWhatWasThere() {
    const TrigField field;
    QImage image(201, 38, QImage::Format_RGB32);
    // The longer texts go first, so that remains of "1237,5" or "6,88" would stick out beside the
    // shorter ones drawn over them.
    AnglePicture(550, field.scale).draw(image, 50, Face);
    AnglePicture(80, field.scale).draw(image, 50, Face);
    QCOMPARE(image, ExpectedAngle::picture(201, 50, Face, "180", "1"));
}

KURVINEL_TEST_MAIN(TestAnglePicture)
#include "tst_anglepicture.moc"
