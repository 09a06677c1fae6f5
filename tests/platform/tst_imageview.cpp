/*
 * Shows an ImageView on screens of different device pixel ratios and checks both directions of its
 * mapping: picture pixels out to the screen, and mouse presses back to picture pixels. ShownView
 * opens the view on a named screen and gathers the gestures it emits. The tests wait until the
 * window is exposed, then grab it or send it presses given in device pixels. The platform of the
 * run has to offer screens named "plain", "double" and "fractional".
 */
#include "platform/widgets/imageview.h"
#include "tests/support/testmain.h"

#include <QImage>
#include <QMouseEvent>
#include <QScreen>

#include <vector>

namespace {

// Width and height differ, so a mapping that swaps x and y fails.
constexpr int PictureWidth = 7;
constexpr int PictureHeight = 5;
constexpr QPoint ScreenInset(40, 40);

// Every pixel its own colour, so a shifted or blended pixel cannot pass.
QImage distinctPixels() {
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            // The channels stay within 0..255: red runs 5..185, green 7..187 and blue 99..255. Red
            // alone tells the column and green the row.
            image.setPixel(x, y, qRgb(30 * x + 5, 45 * y + 7, 255 - 20 * x - 9 * y));
        }
    }
    return image;
}

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        // A name that matches no screen ends the run through qFatal, since a test on some other
        // screen would check the wrong ratio.
        if (screen->name() == name) {
            return screen;
        }
    }
    qFatal("no screen %s", qPrintable(name));
}

// A view of the picture alone in its window on the named screen.
struct ShownView {
    // Members are built in the order declared, so the picture is ready when the view takes it.
    QImage picture = distinctPixels();
    ImageView view{picture};
    std::vector<MouseGesture> downs;

    explicit ShownView(const QString& screen) {
        QScreen* target = screenNamed(screen);
        // Screen and position are set before show(), so the window opens on the target with that
        // screen's ratio.
        view.setScreen(target);
        view.move(target->geometry().topLeft() + ScreenInset);
        view.show();
        QObject::connect(&view, &ImageView::mouseDown,
                         [this](const MouseGesture& gesture) { downs.push_back(gesture); });
    }
    // A press where the window system reports this device pixel.
    void pressAtDevicePixel(QPoint device, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Events carry logical coordinates, so the device pixel is divided by the ratio and the
        // fraction kept: at 2x, (7, 9) becomes (3.5, 4.5). Whole numbers would lose which half of
        // a picture pixel was hit.
        const QPointF local = QPointF(device) / view.devicePixelRatioF();
        QMouseEvent press(QEvent::MouseButtonPress, local, view.mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, modifiers);
        // sendEvent delivers before it returns, so the event may live on the stack and the gesture
        // can be checked on the next line.
        QApplication::sendEvent(&view, &press);
    }
};

} // namespace

class TestImageView : public QObject {
    Q_OBJECT
private slots:
    void everyPixelIsASquareOfItsOwnColour_data();
    void everyPixelIsASquareOfItsOwnColour();
    void pressesAreReportedInPicturePixels_data();
    void pressesAreReportedInPicturePixels();
    void aPressBesideASmallerPictureIsNotOnIt();
};

void TestImageView::everyPixelIsASquareOfItsOwnColour_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("scale");
    QTest::newRow("1x screen") << "plain" << 1;
    QTest::newRow("2x screen: squares of 2 x 2") << "double" << 2;
    // At 1.5x the 7 x 5 view covers 10.5 x 7.5 device pixels. Scale 2 would need 14 x 10, so one
    // device pixel per picture pixel is left and the rest shows background.
    QTest::newRow("1.5x screen: the largest whole scale that fits") << "fractional" << 1;
}

void TestImageView::everyPixelIsASquareOfItsOwnColour() {
    QFETCH(QString, screen);
    QFETCH(int, scale);
    ShownView shown(screen);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
    // The view's size is in logical units and equals the picture's at any ratio; only the grabbed
    // image grows with it.
    QCOMPARE(shown.view.size(), shown.picture.size());
    const QImage seen = shown.view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = shown.view.palette().window().color().rgb();
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            // Whole division folds a square of device pixels onto one picture pixel: at scale 2,
            // (7, 9) gives (3, 4). At 1.5x, column 7 already lies outside the picture and must be
            // background.
            const QPoint pixel(x / scale, y / scale);
            const QRgb expected =
                shown.picture.rect().contains(pixel) ? shown.picture.pixel(pixel) : background;
            QVERIFY2(seen.pixel(x, y) == expected,
                     qPrintable(QStringLiteral("device pixel %1, %2").arg(x).arg(y)));
        }
    }
}

void TestImageView::pressesAreReportedInPicturePixels_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("device");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("1x") << "plain" << QPoint(3, 4) << QPoint(3, 4);
    QTest::newRow("2x, left half of a pixel") << "double" << QPoint(6, 8) << QPoint(3, 4);
    QTest::newRow("2x, right half of a pixel") << "double" << QPoint(7, 9) << QPoint(3, 4);
    QTest::newRow("2x, last pixel") << "double" << QPoint(13, 9) << QPoint(6, 4);
    QTest::newRow("1.5x, one device pixel per picture pixel")
        << "fractional" << QPoint(3, 3) << QPoint(3, 3);
    QTest::newRow("1.5x, last pixel") << "fractional" << QPoint(6, 4) << QPoint(6, 4);
}

void TestImageView::pressesAreReportedInPicturePixels() {
    QFETCH(QString, screen);
    QFETCH(QPoint, device);
    QFETCH(QPoint, pixel);
    ShownView shown(screen);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
    shown.pressAtDevicePixel(device, Qt::ShiftModifier);
    // A failing QCOMPARE returns from the test, so front() below is not called on an empty vector.
    QCOMPARE(shown.downs.size(), std::size_t(1));
    QCOMPARE(shown.downs.front().pos, pixel);
    QVERIFY(shown.downs.front().shift);
    QCOMPARE(shown.downs.front().button, Qt::LeftButton);
}

void TestImageView::aPressBesideASmallerPictureIsNotOnIt() {
    ShownView shown(QStringLiteral("fractional"));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
    // The columns of the picture end at 6, yet device pixel 7 is 4.67 in logical units and still
    // inside the widget, so the view itself has to turn the press away. The same holds for row 5.
    shown.pressAtDevicePixel(QPoint(PictureWidth, 2));
    shown.pressAtDevicePixel(QPoint(2, PictureHeight));
    QVERIFY(shown.downs.empty());
    // The last picture pixel is still answered, which shows that presses do arrive and the empty
    // list above means refusal.
    shown.pressAtDevicePixel(QPoint(PictureWidth - 1, PictureHeight - 1));
    QCOMPARE(shown.downs.size(), std::size_t(1));
}

KURVINEL_TEST_MAIN(TestImageView)
#include "tst_imageview.moc"
