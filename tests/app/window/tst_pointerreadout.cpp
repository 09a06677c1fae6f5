/*
 * Moves the real pointer over the fields of an exposed main window and compares the status bar's
 * message with the coordinates expected there. The data functions give pixel offsets from the
 * field's centre, and the tests add them to cx() and cy() to get a place in the view widget. The
 * fixture has to expose the window first, since the moves are sent through its window handle.
 */
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/programfixture.h"
#include "tests/support/testmain.h"

#include <QImage>
#include <QStatusBar>
#include <QTabWidget>

namespace {

struct Fixture : ProgramFixture {
    Fixture() {
        window.show();
        // A failed QVERIFY would leave only this constructor and let the test body run on a window
        // that gets no pointer, hence the abort.
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("the main window is not shown");
        }
    }
    void showPage(int page) { window.findChild<QTabWidget*>()->setCurrentIndex(page); }
    // "Масштаб" → "Алгеб.| Изменить..." with the units per tick typed in.
    void setAlgebraicScale(int unitsX, int unitsY) {
        // The answer is queued before the menu item is triggered, because the dialog opens inside
        // the trigger. The units are captured by value.
        script.expect(QStringLiteral("FormMasch"), [=](QDialog& dialog) {
            Gesture::type(dialog, QStringLiteral("EditX"), QString::number(unitsX));
            Gesture::type(dialog, QStringLiteral("EditY"), QString::number(unitsY));
            Gesture::click(dialog, QStringLiteral("ButtonOK"));
        });
        trigger("N6Masch");
    }
    // The pointer moved by the window system over a pixel of the field's image.
    void pointAt(const char* view, const QPoint& pixel) {
        const auto* field = window.findChild<QWidget*>(QString::fromLatin1(view));
        // mouseMove() on a window handle takes window coordinates, so the pixel is first mapped
        // from the field widget to the window.
        QTest::mouseMove(window.windowHandle(), field->mapTo(&window, pixel));
    }
    void pointAway() {
        const auto* tabs = window.findChild<QTabWidget*>();
        // Two pixels in from the tab widget's bottom right corner, the pointer is off the field
        // but still inside the window.
        QTest::mouseMove(window.windowHandle(),
                         tabs->mapTo(&window, QPoint(tabs->width() - 2, tabs->height() - 2)));
    }
    QString statusText() { return window.statusBar()->currentMessage(); }
};

} // namespace

// The status bar reads the point under the pointer on each field, in the
// field's units at its current scale, with the decimal comma; leaving the
// field clears it, and nothing is drawn into the field's image.
class TestPointerReadout : public QObject {
    Q_OBJECT
private slots:
    void algebraicPointInUnits_data();
    void algebraicPointInUnits();
    void trigPointAlsoInPi_data();
    void trigPointAlsoInPi();
    void leavingTheFieldClearsTheStatusBar_data();
    void leavingTheFieldClearsTheStatusBar();
    void theFieldsImageStaysAsItWas_data();
    void theFieldsImageStaysAsItWas();
};

void TestPointerReadout::algebraicPointInUnits_data() {
    QTest::addColumn<int>("unitsX");
    QTest::addColumn<int>("unitsY");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QString>("text");
    // 25 columns per X tick, 30 rows per Y tick; the default scale is 1 and 10.
    QTest::newRow("origin") << 1 << 10 << QPoint(0, 0) << QStringLiteral("x = 0; y = 0");
    QTest::newRow("first ticks") << 1 << 10 << QPoint(25, -30) << QStringLiteral("x = 1; y = 10");
    // One column is 1/25 = 0.04 of a unit and one row 10/30 = 0.333; left and down are both
    // negative.
    QTest::newRow("one pixel left and down")
        << 1 << 10 << QPoint(-1, 1) << QStringLiteral("x = -0,04; y = -0,33");
    QTest::newRow("a third of a unit rounds to two places")
        << 1 << 1 << QPoint(-10, -10) << QStringLiteral("x = -0,4; y = 0,33");
    // 50 columns are 2 ticks of 2 units, so 4; 45 rows down are 1.5 ticks of 100, so -150.
    QTest::newRow("the user's scale")
        << 2 << 100 << QPoint(50, 45) << QStringLiteral("x = 4; y = -150");
    // 319/25 = 12.76 to the left, and 289 rows up at 10/30 each give 96.33.
    QTest::newRow("field corner") << 1 << 10 << QPoint(-319, -289)
                                  << QStringLiteral("x = -12,76; y = 96,33");
}

void TestPointerReadout::algebraicPointInUnits() {
    QFETCH(int, unitsX);
    QFETCH(int, unitsY);
    QFETCH(QPoint, offset);
    QFETCH(QString, text);
    Fixture fixture;
    // Rows at the default scale skip the dialog, so they also check the scale the program starts
    // with.
    if (unitsX != 1 || unitsY != 10) {
        fixture.setAlgebraicScale(unitsX, unitsY);
        QVERIFY(fixture.script.finished());
    }
    const CoordinateField& field = fixture.window.algebraicField();
    // Pixel rows grow downwards while y grows upwards, so a negative offset reads as a positive y.
    fixture.pointAt("ImageGraf", QPoint(field.cx(), field.cy()) + offset);
    QCOMPARE(fixture.statusText(), text);
}

void TestPointerReadout::trigPointAlsoInPi_data() {
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QString>("text");
    // 40 columns per π/2, 70 rows per unit.
    QTest::newRow("origin") << QPoint(0, 0) << QStringLiteral("x = 0 (0π); y = 0");
    QTest::newRow("first tick") << QPoint(40, -70) << QStringLiteral("x = 1,57 (0,5π); y = 1");
    QTest::newRow("minus π") << QPoint(-80, 35) << QStringLiteral("x = -3,14 (-1π); y = -0,5");
    // One column is 1/40 of π/2: 0.0393, shown as 0,04, and 0.0125 of π, for which 0,012 is
    // expected.
    QTest::newRow("one column, to three places of π")
        << QPoint(1, 0) << QStringLiteral("x = 0,04 (0,012π); y = 0");
}

void TestPointerReadout::trigPointAlsoInPi() {
    QFETCH(QPoint, offset);
    QFETCH(QString, text);
    Fixture fixture;
    // The trigonometric view is on the second page and gets no pointer moves until that page is in
    // front.
    fixture.showPage(1);
    const CoordinateField& field = fixture.window.trigField();
    fixture.pointAt("ImageTrig", QPoint(field.cx(), field.cy()) + offset);
    QCOMPARE(fixture.statusText(), text);
}

void TestPointerReadout::leavingTheFieldClearsTheStatusBar_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("view");
    QTest::newRow("algebraic") << 0 << QStringLiteral("ImageGraf");
    QTest::newRow("trigonometric") << 1 << QStringLiteral("ImageTrig");
}

void TestPointerReadout::leavingTheFieldClearsTheStatusBar() {
    QFETCH(int, page);
    QFETCH(QString, view);
    Fixture fixture;
    fixture.showPage(page);
    fixture.pointAt(qPrintable(view), QPoint(100, 100));
    // Without this check the test would also pass if no readout had ever appeared.
    QVERIFY(fixture.statusText().startsWith(QStringLiteral("x = ")));
    fixture.pointAway();
    QCOMPARE(fixture.statusText(), QString());
}

void TestPointerReadout::theFieldsImageStaysAsItWas_data() {
    leavingTheFieldClearsTheStatusBar_data();
}

void TestPointerReadout::theFieldsImageStaysAsItWas() {
    QFETCH(int, page);
    QFETCH(QString, view);
    Fixture fixture;
    fixture.showPage(page);
    const CoordinateField& field =
        page == 0 ? fixture.window.algebraicField() : fixture.window.trigField();
    // copy() gives the reference its own pixels, out of reach of later drawing in the field.
    const QImage before = field.image().copy();
    for (int x = 0; x < field.width(); x += 37) {
        // The row swings around the axis as x advances: x = 0 gives -25, x = 37 gives 12, x = 74
        // gives -1.
        fixture.pointAt(qPrintable(view), QPoint(x, field.cy() + x % 50 - 25));
    }
    // Shows that the moves did reach the field; otherwise an unchanged image would prove nothing.
    QVERIFY(fixture.statusText().startsWith(QStringLiteral("x = ")));
    QCOMPARE(field.image(), before);
}

KURVINEL_TEST_MAIN(TestPointerReadout)
#include "tst_pointerreadout.moc"
