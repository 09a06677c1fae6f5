/*
 * Runs whole solves through the main window's buttons and menu items and checks what the user
 * gets: root captions, stored graphs, pixels. A test writes an equation straight into the
 * program's state, queues answers for the dialogs to come, and only then clicks, because the
 * dialogs open and close inside the click. Two tests also grab the window from the screen and
 * compare it with the field's own image, with both converted to one pixel format first.
 */
#include "algebra/forms/tformkorni.h"
#include "field/fieldrebuild.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/modalrunner.h"
#include "tests/algebra/model/equationcommit.h"
#include "tests/app/window/tabfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/programfixture.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"
#include "trig/forms/tformkor1.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>

namespace {

struct Fixture : ProgramFixture {
    void solveWithPrecision(const QList<RawTerm>& terms, const QString& digits) {
        // The equation goes into the state without the input dialog, and the precision answer is
        // queued before the click that asks for it.
        commitEquation(state.algebra.Equation, terms);
        answerPrecision(script, digits);
        click("ButtonChisl");
    }
    QStringList rootsShown() {
        QStringList texts;
        // The captions have to be read while the dialog is open. Capturing the list by reference
        // works because click() returns only after the dialog has been answered; if the dialog
        // never comes, the list stays empty.
        script.expect(QStringLiteral("FormKorni"), [&texts](QDialog& dialog) {
            auto& korni = static_cast<TFormKorni&>(dialog);
            // Root labels are numbered from 1, so the last valid number is the count itself.
            for (int k = 1; k <= korni.rootLabelCount(); ++k) {
                texts << korni.rootLabel(k)->text();
            }
            Gesture::pressDefault(dialog);
        });
        click("ButtonKorni");
        return texts;
    }
    // A field as the screen shows it now, after the window has handled its
    // waiting events, as a dialog's own event loop lets it.
    QImage fieldOnTheScreen(const QString& viewName) {
        QCoreApplication::processEvents();
        const QWidget* view = window.findChild<QWidget*>(viewName);
        // grabWindow() takes a rectangle relative to the window, so the view's corner is mapped to
        // window coordinates. The result is converted to RGB32 because QImage finds images of
        // different formats unequal even when their colours agree.
        const QRect place(view->mapTo(&window, QPoint(0, 0)), view->size());
        return window.screen()
            ->grabWindow(window.winId(), place.x(), place.y(), place.width(), place.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage algebraicFieldOnTheScreen() { return fieldOnTheScreen(QStringLiteral("ImageGraf")); }
    // Columns of the algebraic field's row where the pixel has the colour.
    int pixelsOfColour(int row, ColorRef colour) {
        int count = 0;
        for (int x = 0; x < window.algebraicField().width(); ++x) {
            count += window.algebraicField().canvas().pixel(x, row) == colour ? 1 : 0;
        }
        return count;
    }
};

} // namespace

// The main window's buttons and menu items reach the windows they belong to.
class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void solveButtonPlotsSearchesAndRefines();
    void clearingTheAlgebraicFieldForgetsTheRoots();
    void settingsOkRedrawsTheStoredGraphsTwoPixelsWide();
    void trigSolveButtonListsTheRootsAsMultiplesOfPi();
    void ctrlClickOnTheTrigFieldMeasuresThePeriod();
    void theLargestScaleStillPlotsAndSolves();
    void theGraphIsSeenWhileADialogOfTheSolveIsOpen_data();
    void theGraphIsSeenWhileADialogOfTheSolveIsOpen();
    void theTrigFieldShowsItsAxesWhenItsTabIsFirstShown();
};

void TestProgram::solveButtonPlotsSearchesAndRefines() {
    Fixture fixture;
    // A term is a coefficient and an exponent, and FreeExp marks the constant, so this is x² - 2 =
    // 0.
    fixture.solveWithPrecision({{1.0, 2.0}, {-2.0, FreeExp}}, QStringLiteral("3"));
    QVERIFY(fixture.script.finished());
    // The roots are ±√2 = ±1.41421..., cut to the three places asked for, with the positive one
    // listed first.
    QCOMPARE(fixture.rootsShown(),
             (QStringList{QStringLiteral("1,414"), QStringLiteral("-1,414")}));
    // Checked after both the solve and the roots dialog, so a stray window from either step fails
    // the test.
    QVERIFY(fixture.script.unexpected().isEmpty());
    QCOMPARE(fixture.state.algebra.History.GraphCount, 1);
}

void TestProgram::clearingTheAlgebraicFieldForgetsTheRoots() {
    Fixture fixture;
    fixture.solveWithPrecision({{1.0, 2.0}, {-2.0, FreeExp}}, QStringLiteral("3"));
    fixture.trigger("N2NewPole");
    QCOMPARE(fixture.state.algebra.History.GraphCount, 0);
    QCOMPARE(fixture.pixelsOfColour(fixture.window.algebraicField().cy() + 100, Colors::Red), 0);
    // With the roots forgotten, the same button has to bring FormError2 in place of the list of
    // roots.
    fixture.script.expect(QStringLiteral("FormError2"));
    fixture.click("ButtonKorni");
    QVERIFY(fixture.script.finished());
}

void TestProgram::settingsOkRedrawsTheStoredGraphsTwoPixelsWide() {
    Fixture fixture;
    // Ticking the box turns on random graph colours. They can't be known beforehand, so the test
    // reads them back from the history below.
    fixture.click("BoxColor");
    // y = 3 and y = 5 never meet the axis: each solve reports it twice.
    for (const double level : {3.0, 5.0}) {
        commitEquation(fixture.state.algebra.Equation, {{level, FreeExp}});
        fixture.script.expect(QStringLiteral("FormError2")).expect(QStringLiteral("FormError2"));
        fixture.click("ButtonChisl");
    }
    QCOMPARE(fixture.state.algebra.History.GraphCount, 2);
    // History records are counted from 1, in the order of the solves: record 1 is y = 3 and record
    // 2 is y = 5.
    const ColorRef first = fixture.state.algebra.History.Records.at(1).Color;
    const ColorRef second = fixture.state.algebra.History.Records.at(2).Color;
    // A red line on the other field serves as a mark: if the OK rebuilds that field too, the line
    // is gone at the end.
    CoordinateField& trig = fixture.window.trigField();
    trig.canvas().setPenColor(Colors::Red);
    trig.line(0, 100, 640, 100);

    fixture.script.expect(QStringLiteral("FormPodpis"), [](QDialog& dialog) {
        Gesture::click(dialog, QStringLiteral("PDJXPButton1"));
    });
    fixture.trigger("N6");
    QVERIFY(fixture.script.finished());

    // 3 rows per unit: y = 3 lies 9 rows above the axis, y = 5 15 rows; each
    // graph now covers its row and the one below it.
    const Canvas& canvas = fixture.window.algebraicField().canvas();
    // A column 100 pixels right of the centre keeps the samples clear of the vertical axis.
    const int column = fixture.window.algebraicField().cx() + 100;
    const int cy = fixture.window.algebraicField().cy();
    // The white rows on both sides fix the width at exactly two: a thinner line would leave cy - 8
    // white, a thicker one would colour cy - 10 or cy - 7.
    QCOMPARE(canvas.pixel(column, cy - 10), Colors::White);
    QCOMPARE(canvas.pixel(column, cy - 9), first);
    QCOMPARE(canvas.pixel(column, cy - 8), first);
    QCOMPARE(canvas.pixel(column, cy - 7), Colors::White);
    QCOMPARE(canvas.pixel(column, cy - 16), Colors::White);
    QCOMPARE(canvas.pixel(column, cy - 15), second);
    QCOMPARE(canvas.pixel(column, cy - 14), second);
    QCOMPARE(canvas.pixel(column, cy - 13), Colors::White);
    // The point (300, 100) was on the red line, so white here means the trigonometric field was
    // redrawn as well.
    QCOMPARE(trig.canvas().pixel(300, 100), Colors::White);
}

void TestProgram::trigSolveButtonListsTheRootsAsMultiplesOfPi() {
    Fixture fixture;
    // A default Term with an empty second one and a zero constant makes sin x = 0.
    TrigTerms::write(fixture.state.trig.Equation, {TrigTerms::Term{}, TrigTerms::Empty}, 0.0);
    answerPrecision(fixture.script, QStringLiteral("2"));
    fixture.click("PDJXPButton1");
    QStringList captions;
    fixture.script.expect(QStringLiteral("Formkor1"), [&captions](QDialog& dialog) {
        const auto& roots = static_cast<TFormkor1&>(dialog);
        for (int r = 1; r <= roots.rootLabelCount(); ++r) {
            captions << roots.rootLabel(r).caption();
        }
        dialog.close();
    });
    fixture.click("ButtonKor1");
    QVERIFY(fixture.script.finished());
    // The sine is zero at whole multiples of π. The list is expected to run upwards from -3π to
    // 3π, with p written for π and no factor of 1 before it.
    QCOMPARE(captions, (QStringList{"-3p", "-2p", "-p", "0", "p", "2p", "3p"}));
}

void TestProgram::ctrlClickOnTheTrigFieldMeasuresThePeriod() {
    TabFixture fixture;
    fixture.solve({TrigTerms::Term{}, TrigTerms::Empty}, 0.0, QStringLiteral("2"));
    const QString shown = fixture.measurePeriod(QStringLiteral("1"), QStringLiteral("3"));
    QVERIFY(fixture.script.finished());
    // The sine repeats after 2π, or 360 degrees, and the text must give both. The comparison
    // includes the double spaces; QVERIFY2 prints the text if it fails.
    QVERIFY2(shown.startsWith(QStringLiteral("360  градусов  или")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("2π")), qPrintable(shown));
}

void TestProgram::theLargestScaleStillPlotsAndSolves() {
    Fixture fixture;
    fixture.script.expect(QStringLiteral("FormMasch"), [](QDialog& dialog) {
        // 2147483647 is the largest signed 32-bit integer.
        Gesture::type(dialog, QStringLiteral("EditX"), QStringLiteral("2147483647"));
        Gesture::type(dialog, QStringLiteral("EditY"), QStringLiteral("2147483647"));
        Gesture::click(dialog, QStringLiteral("ButtonOK"));
    });
    fixture.trigger("N6Masch");
    QCOMPARE(fixture.state.algebraicScale.ScaleX, 2147483647.0);
    // x − 2·2147483647 and x² − (2·2147483647)² meet the axis at the second tick.
    const double root = 2.0 * 2147483647.0;
    fixture.solveWithPrecision({{1.0, 1.0}, {-root, FreeExp}}, QStringLiteral("1"));
    QCOMPARE(fixture.rootsShown(), QStringList{QStringLiteral("4294967294")});
    fixture.click("BoxColor");
    // No precision answer is queued for the second solve, so the question must be off; the dialog
    // would otherwise turn up among the unexpected ones.
    fixture.state.settings.DontAskPrecision = true;
    // The exact square is 2^64 - 2^34 + 4. Doubles of this size are 2048 apart, so the 4 is lost,
    // yet both roots must still come out as whole numbers.
    commitEquation(fixture.state.algebra.Equation, {{1.0, 2.0}, {-root * root, FreeExp}});
    fixture.click("ButtonChisl");
    QCOMPARE(fixture.rootsShown(),
             (QStringList{QStringLiteral("4294967294"), QStringLiteral("-4294967294")}));
    QVERIFY(fixture.script.finished());
    QVERIFY(fixture.script.unexpected().isEmpty());
}

void TestProgram::theGraphIsSeenWhileADialogOfTheSolveIsOpen_data() {
    QTest::addColumn<QList<RawTerm>>("terms");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("x^2 - 2: the precision dialog")
        << QList<RawTerm>{{1.0, 2.0}, {-2.0, FreeExp}} << QStringLiteral("FormToch");
    QTest::newRow("y = 3: the message that there are no roots")
        << QList<RawTerm>{{3.0, FreeExp}} << QStringLiteral("FormError2");
}

void TestProgram::theGraphIsSeenWhileADialogOfTheSolveIsOpen() {
    QFETCH(QList<RawTerm>, terms);
    QFETCH(QString, dialog);
    Fixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    const QImage empty = fixture.algebraicFieldOnTheScreen();
    // Checks the grab itself on the empty field first, so that a later difference can be put down
    // to the plot.
    QCOMPARE(empty, fixture.window.algebraicField().image().convertToFormat(QImage::Format_RGB32));
    commitEquation(fixture.state.algebra.Equation, terms);
    QImage seen;
    QImage drawn;
    fixture.script.expect(dialog, [&](QDialog& open) {
        // Both images are taken while the dialog is still open: what the screen shows and what the
        // field holds. Taken after the click, they would miss a graph that appears only once the
        // dialog has closed.
        seen = fixture.algebraicFieldOnTheScreen();
        drawn = fixture.window.algebraicField().image().convertToFormat(QImage::Format_RGB32);
        open.close();
    });
    fixture.click("ButtonChisl");
    // A null image means the expected dialog never opened and the action above did not run.
    QVERIFY(!seen.isNull());
    // Rules out a pass in which nothing was plotted and two empty fields were compared.
    QVERIFY(drawn != empty);
    QCOMPARE(seen, drawn);
}

// The trigonometric field is drawn when first needed: its scale is there from
// the start, its axes as soon as its tab comes to the front.
void TestProgram::theTrigFieldShowsItsAxesWhenItsTabIsFirstShown() {
    Fixture fixture;
    // A separate field of the same size, drawn by the rebuild function itself, is the reference
    // for both the scale and the pixels.
    CoordinateField expected(CoordinateField::TrigWidth, CoordinateField::Height);
    AxisScale expectedScale;
    FieldRebuild::rebuildTrig(expected, expectedScale);
    // Compared before the window is shown, because the scale must not depend on the tab having
    // been opened.
    QCOMPARE(fixture.state.trigScale.TickCountX, expectedScale.TickCountX);
    QCOMPARE(fixture.state.trigScale.TickCountY, expectedScale.TickCountY);

    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.control<QTabWidget>(QStringLiteral("TabbedNotebook1"))->setCurrentIndex(1);
    // The screen is grabbed before the test calls trigField(), so the axes seen there come from
    // the tab change and not from the test's own access.
    const QImage seen = fixture.fieldOnTheScreen(QStringLiteral("ImageTrig"));
    const QImage axes = expected.image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(seen, axes);
    QCOMPARE(fixture.window.trigField().image().convertToFormat(QImage::Format_RGB32), axes);
}

KURVINEL_TEST_MAIN(TestProgram)
#include "tst_program.moc"
