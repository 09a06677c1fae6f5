#include "algebra/forms/tformkorni.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/modalrunner.h"
#include "tests/algebra/model/equationcommit.h"
#include "tests/app/window/tabbench.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/programbench.h"
#include "tests/support/testmain.h"
#include "tests/trig/model/trigterms.h"
#include "trig/forms/tformkor1.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

namespace {

struct Bench : ProgramBench {
    void solveWithPrecision(const QList<RawTerm>& terms, const QString& digits) {
        commitEquation(state.algebra.Equation, terms);
        answerPrecision(script, digits);
        click("ButtonChisl");
    }
    QStringList rootsShown() {
        QStringList texts;
        script.expect(QStringLiteral("FormKorni"), [&texts](QDialog& dialog) {
            auto& korni = static_cast<TFormKorni&>(dialog);
            for (int k = 1; k <= korni.rootLabelCount(); ++k) {
                texts << korni.rootLabel(k)->text();
            }
            Gesture::pressDefault(dialog);
        });
        click("ButtonKorni");
        return texts;
    }
    // The algebraic field as the screen shows it now, after the window has
    // handled its waiting events, as a dialog's own event loop lets it.
    QImage algebraicFieldOnTheScreen() {
        QCoreApplication::processEvents();
        const QWidget* view = window.findChild<QWidget*>(QStringLiteral("ImageGraf"));
        const QRect place(view->mapTo(&window, QPoint(0, 0)), view->size());
        return window.screen()
            ->grabWindow(window.winId(), place.x(), place.y(), place.width(), place.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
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
};

void TestProgram::solveButtonPlotsSearchesAndRefines() {
    Bench bench;
    bench.solveWithPrecision({{1.0, 2.0}, {-2.0, FreeExp}}, QStringLiteral("3"));
    QVERIFY(bench.script.finished());
    QCOMPARE(bench.rootsShown(), (QStringList{QStringLiteral("1,414"), QStringLiteral("-1,414")}));
    QVERIFY(bench.script.unexpected().isEmpty());
    QCOMPARE(bench.state.algebra.History.GraphCount, 1);
}

void TestProgram::clearingTheAlgebraicFieldForgetsTheRoots() {
    Bench bench;
    bench.solveWithPrecision({{1.0, 2.0}, {-2.0, FreeExp}}, QStringLiteral("3"));
    bench.trigger("N2NewPole");
    QCOMPARE(bench.state.algebra.History.GraphCount, 0);
    QCOMPARE(bench.pixelsOfColour(bench.window.algebraicField().cy() + 100, Colors::Red), 0);
    bench.script.expect(QStringLiteral("FormError2"));
    bench.click("ButtonKorni");
    QVERIFY(bench.script.finished());
}

void TestProgram::settingsOkRedrawsTheStoredGraphsTwoPixelsWide() {
    Bench bench;
    bench.click("BoxColor");
    // y = 3 and y = 5 never meet the axis: each solve reports it twice.
    for (const double level : {3.0, 5.0}) {
        commitEquation(bench.state.algebra.Equation, {{level, FreeExp}});
        bench.script.expect(QStringLiteral("FormError2")).expect(QStringLiteral("FormError2"));
        bench.click("ButtonChisl");
    }
    QCOMPARE(bench.state.algebra.History.GraphCount, 2);
    const ColorRef first = bench.state.algebra.History.Records.at(1).Color;
    const ColorRef second = bench.state.algebra.History.Records.at(2).Color;
    CoordinateField& trig = bench.window.trigField();
    trig.canvas().setPenColor(Colors::Red);
    trig.line(0, 100, 640, 100);

    bench.script.expect(QStringLiteral("FormPodpis"), [](QDialog& dialog) {
        Gesture::click(dialog, QStringLiteral("PDJXPButton1"));
    });
    bench.trigger("N6");
    QVERIFY(bench.script.finished());

    // 3 rows per unit: y = 3 lies 9 rows above the axis, y = 5 15 rows; each
    // graph now covers its row and the one below it.
    const Canvas& canvas = bench.window.algebraicField().canvas();
    const int column = bench.window.algebraicField().cx() + 100;
    const int cy = bench.window.algebraicField().cy();
    QCOMPARE(canvas.pixel(column, cy - 10), Colors::White);
    QCOMPARE(canvas.pixel(column, cy - 9), first);
    QCOMPARE(canvas.pixel(column, cy - 8), first);
    QCOMPARE(canvas.pixel(column, cy - 7), Colors::White);
    QCOMPARE(canvas.pixel(column, cy - 16), Colors::White);
    QCOMPARE(canvas.pixel(column, cy - 15), second);
    QCOMPARE(canvas.pixel(column, cy - 14), second);
    QCOMPARE(canvas.pixel(column, cy - 13), Colors::White);
    QCOMPARE(trig.canvas().pixel(300, 100), Colors::White);
}

void TestProgram::trigSolveButtonListsTheRootsAsMultiplesOfPi() {
    Bench bench;
    TrigTerms::write(bench.state.trig.Equation, {TrigTerms::Term{}, TrigTerms::Empty}, 0.0);
    answerPrecision(bench.script, QStringLiteral("2"));
    bench.click("PDJXPButton1");
    QStringList captions;
    bench.script.expect(QStringLiteral("Formkor1"), [&captions](QDialog& dialog) {
        const auto& roots = static_cast<TFormkor1&>(dialog);
        for (int r = 1; r <= roots.rootLabelCount(); ++r) {
            captions << roots.rootLabel(r).caption();
        }
        dialog.close();
    });
    bench.click("ButtonKor1");
    QVERIFY(bench.script.finished());
    QCOMPARE(captions, (QStringList{"-3p", "-2p", "-p", "0", "p", "2p", "3p"}));
}

void TestProgram::ctrlClickOnTheTrigFieldMeasuresThePeriod() {
    TabBench bench;
    bench.solve({TrigTerms::Term{}, TrigTerms::Empty}, 0.0, QStringLiteral("2"));
    const QString shown = bench.measurePeriod(QStringLiteral("1"), QStringLiteral("3"));
    QVERIFY(bench.script.finished());
    QVERIFY2(shown.startsWith(QStringLiteral("360  градусов  или")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("2π")), qPrintable(shown));
}

void TestProgram::theLargestScaleStillPlotsAndSolves() {
    Bench bench;
    bench.script.expect(QStringLiteral("FormMasch"), [](QDialog& dialog) {
        Gesture::type(dialog, QStringLiteral("EditX"), QStringLiteral("2147483647"));
        Gesture::type(dialog, QStringLiteral("EditY"), QStringLiteral("2147483647"));
        Gesture::click(dialog, QStringLiteral("ButtonOK"));
    });
    bench.trigger("N6Masch");
    QCOMPARE(bench.state.algebraicScale.ScaleX, 2147483647.0);
    // x − 2·2147483647 and x² − (2·2147483647)² meet the axis at the second tick.
    const double root = 2.0 * 2147483647.0;
    bench.solveWithPrecision({{1.0, 1.0}, {-root, FreeExp}}, QStringLiteral("1"));
    QCOMPARE(bench.rootsShown(), QStringList{QStringLiteral("4294967294")});
    bench.click("BoxColor");
    bench.state.settings.DontAskPrecision = true;
    commitEquation(bench.state.algebra.Equation, {{1.0, 2.0}, {-root * root, FreeExp}});
    bench.click("ButtonChisl");
    QCOMPARE(bench.rootsShown(),
             (QStringList{QStringLiteral("4294967294"), QStringLiteral("-4294967294")}));
    QVERIFY(bench.script.finished());
    QVERIFY(bench.script.unexpected().isEmpty());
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
    Bench bench;
    bench.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    const QImage empty = bench.algebraicFieldOnTheScreen();
    QCOMPARE(empty, bench.window.algebraicField().image().convertToFormat(QImage::Format_RGB32));
    commitEquation(bench.state.algebra.Equation, terms);
    QImage seen;
    QImage drawn;
    bench.script.expect(dialog, [&](QDialog& open) {
        seen = bench.algebraicFieldOnTheScreen();
        drawn = bench.window.algebraicField().image().convertToFormat(QImage::Format_RGB32);
        open.close();
    });
    bench.click("ButtonChisl");
    QVERIFY(!seen.isNull());
    QVERIFY(drawn != empty);
    QCOMPARE(seen, drawn);
}

KURVINEL_TEST_MAIN(TestProgram)
#include "tst_program.moc"
