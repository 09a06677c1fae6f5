/*
 * Checks the dialog that lists an equation's roots as a row of labels. The tests follow the order
 * a solve uses: ResetRootsList empties the list, AddRoot places one label per root, and
 * FitRootsDialog then sizes the dialog once for the whole list. Most of them take the geometry of
 * a new dialog as the rest position and compare later geometry with it, so the dialog must widen
 * about its centre and come back exactly. Long lists must fold into the screen instead of running
 * past it.
 */
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/modalrunner.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"
#include "trig/forms/tformkor1.h"
#include "trig/model/trigroots.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
const QChar ShownPi(0x03C0);

// Where the dialog and its controls stand.
struct Geometry {
    QRect dialog;
    QPoint heading;
    QRect button;
};

// The dialog's rectangle is in screen coordinates, while the heading and the button are relative
// to the dialog. The found children are dereferenced unchecked, so renaming Label2 or ButtonOK in
// the form crashes these tests instead of failing them.
Geometry geometryOf(const TFormkor1& dialog) {
    return {dialog.geometry(), dialog.findChild<QLabel*>("Label2")->pos(),
            dialog.findChild<QPushButton*>("ButtonOK")->geometry()};
}

QRect screenArea() {
    return QGuiApplication::primaryScreen()->geometry();
}

// The multiples of pi of the roots of 2cos(2x + shift) + 1 = 0 in view,
// x = (+-1/3 - shift + k)pi, as many as asked, left to right.
QList<double> rootsOfCosine(int count) {
    // For count 3 the loop gives -3 - 1/3, -3 + 1/3 and -2 - 1/3. The inner check stops between
    // the two roots of one k when the count is odd. The order holds because k + 1/3 lies left of k
    // + 1 - 1/3.
    QList<double> multiples;
    for (int k = -count; multiples.size() < count; ++k) {
        for (const double third : {-1.0 / 3, 1.0 / 3}) {
            if (multiples.size() < count) {
                multiples.append(k + third);
            }
        }
    }
    return multiples;
}

// The root at a multiple of pi as the certified solve gives it.
CertifiedTrigRoot rootAt(double multiple, int digits) {
    // The three values are the root itself, its multiple of pi rounded to the places shown, and
    // the multiple unrounded. For 1/3 at 2 places the second is 0.33 while the third keeps full
    // precision.
    return {multiple * Pi, Numbers::roundToPlaces(multiple, digits), multiple};
}

void addMultiples(TFormkor1& dialog, const QList<double>& multiples, int digits) {
    for (const double multiple : multiples) {
        // A refused root ends only this helper, so the calling test goes on with a shorter list.
        QVERIFY(dialog.AddRoot(rootAt(multiple, digits)));
    }
}

} // namespace

class TestTFormkor1 : public QObject {
    Q_OBJECT
private slots:
    void atRest();
    void labelsOfTheRootsOfSinX();
    void labelProperties();
    void widening_data();
    void widening();
    void resetUndoesExactlyTheWideningItMade();
    void resetOfAnEmptyListChangesNothing();
    void rowHoldsAHundredLabels();
    void everyRootOnTheScreen_data();
    void everyRootOnTheScreen();
    void resetUndoesTheFolding();
    void staysPutWhenShownAfterEverySolve();
    void okCloses();
};

void TestTFormkor1::atRest() {
    const TFormkor1 dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("Formkor1"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Корни уравнения"));
    QCOMPARE(dialog.size(), QSize(244, 116));
    const Geometry at = geometryOf(dialog);
    QCOMPARE(at.heading, QPoint(48, 16));
    QCOMPARE(at.button, QRect(80, 80, 73, 25));
    QCOMPARE(dialog.findChild<QLabel*>("Label2")->text(),
             QStringLiteral("Корни заданного уравнения:"));
    QCOMPARE(dialog.findChild<QPushButton*>("ButtonOK")->text(), QStringLiteral("OK"));
    // A new dialog has no labels, so the sizes above are those of the bare form and the base for
    // every excess tested below.
    QCOMPARE(dialog.rootLabelCount(), 0);
    // Centred on the screen.
    QCOMPARE(dialog.geometry().x(), (screenArea().width() - 244) / 2);
}

void TestTFormkor1::labelsOfTheRootsOfSinX() {
    TFormkor1 dialog;
    addMultiples(dialog, {-3, -2, -1, 0, 1, 2, 3}, 3);
    const QStringList captions{"-3p", "-2p", "-p", "0", "p", "2p", "3p"};
    // The lefts step by 15 pixels plus 12 for each character of the caption before: "-3p" takes
    // 51, "-p" takes 39 and "0" takes 27. Hence 20, 71, 122, 161 and so on.
    const QList<int> lefts{20, 71, 122, 161, 188, 215, 254};
    QCOMPARE(dialog.rootLabelCount(), 7);
    for (int r = 1; r <= 7; ++r) {
        const GestureLabel& label = dialog.rootLabel(r);
        QCOMPARE(label.caption(), captions[r - 1]);
        // The caption keeps the letter p, which the Symbol font draws as pi, and the shown text
        // holds the real Greek letter. Both are checked because the label translates one into the
        // other.
        QCOMPARE(label.text(), QString(captions[r - 1]).replace('p', ShownPi));
        QCOMPARE(label.pos(), QPoint(lefts[r - 1], 40));
    }
}

void TestTFormkor1::labelProperties() {
    TFormkor1 dialog;
    addMultiples(dialog, {1.5}, 2);
    const GestureLabel& label = dialog.rootLabel(1);
    // The dialog is the label's parent, so Qt deletes the label with it.
    QCOMPARE(label.parent(), &dialog);
    QCOMPARE(label.programFontFamily(), Fonts::Symbol);
    QCOMPARE(label.font(), Fonts::mapped(Fonts::Symbol, 14, true));
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(label.caption(), QStringLiteral("1,5p"));
    QCOMPARE(label.text(), QStringLiteral("1,5") + ShownPi);
    // It sizes itself to its caption.
    QCOMPARE(label.size(), label.sizeHint());
}

void TestTFormkor1::widening_data() {
    QTest::addColumn<QList<double>>("multiples");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("excess");

    // The expected widths equal 20 pixels, the label steps and 19 more on the right. For sin x the
    // steps add up to 273, so 312 pixels are needed and 312 - 244 = 68. Four captions of six
    // characters take 4 * 87 = 348, giving 387 and an excess of 143. Two of them need 213, which
    // fits, so the excess is 0 and not negative.
    QTest::newRow("the roots of sin x") << QList<double>{-3, -2, -1, 0, 1, 2, 3} << 3 << 68;
    QTest::newRow("odd, 143") << QList<double>{-3.25, -2.75, -2.25, -1.75} << 2 << 143;
    QTest::newRow("a row that fits") << QList<double>{-3.25, -2.75} << 2 << 0;
    QTest::newRow("even, 56") << QList<double>{-3.25, -2.75, -2.25} << 2 << 56;
    QTest::newRow("a single root") << QList<double>{0} << 3 << 0;
}

void TestTFormkor1::widening() {
    QFETCH(QList<double>, multiples);
    QFETCH(int, digits);
    QFETCH(int, excess);

    TFormkor1 dialog;
    const Geometry rest = geometryOf(dialog);
    addMultiples(dialog, multiples, digits);
    // Adding labels alone does not widen.
    QCOMPARE(dialog.geometry(), rest.dialog);
    dialog.FitRootsDialog();

    const Geometry fitted = geometryOf(dialog);
    QCOMPARE(fitted.dialog.width(), rest.dialog.width() + excess);
    QCOMPARE(fitted.dialog.height(), rest.dialog.height());
    // The dialog moves left by half the excess and its heading and button move right by the same
    // half, so both keep their place on the screen. With 143 the integer half is 71: the button
    // goes from 80 to 151, and the odd pixel falls on the right side.
    QCOMPARE(fitted.dialog.x(), rest.dialog.x() - excess / 2);
    QCOMPARE(fitted.heading, rest.heading + QPoint(excess / 2, 0));
    QCOMPARE(fitted.button, rest.button.translated(excess / 2, 0));
}

void TestTFormkor1::resetUndoesExactlyTheWideningItMade() {
    TFormkor1 dialog;
    const Geometry rest = geometryOf(dialog);
    // The excess here is the odd 143, where a reset that rounded differently from the widening
    // would come back one pixel off.
    addMultiples(dialog, {-3.25, -2.75, -2.25, -1.75}, 2);
    dialog.FitRootsDialog();
    QVERIFY(dialog.width() > rest.dialog.width());

    dialog.ResetRootsList();
    QCOMPARE(dialog.rootLabelCount(), 0);
    // The labels must be gone from the dialog's children as soon as the reset returns; labels
    // merely queued for deletion would still be found here.
    QVERIFY(dialog.findChildren<GestureLabel*>().isEmpty());
    const Geometry reset = geometryOf(dialog);
    QCOMPARE(reset.dialog, rest.dialog);
    QCOMPARE(reset.heading, rest.heading);
    QCOMPARE(reset.button, rest.button);

    // A second list starts again from the first label's place.
    addMultiples(dialog, {2}, 3);
    QCOMPARE(dialog.rootLabel(1).pos(), QPoint(20, 40));
}

void TestTFormkor1::resetOfAnEmptyListChangesNothing() {
    TFormkor1 dialog;
    const Geometry rest = geometryOf(dialog);
    // Both calls run without a single label, so neither may assume that a last label exists.
    dialog.ResetRootsList();
    dialog.FitRootsDialog();
    const Geometry after = geometryOf(dialog);
    QCOMPARE(after.dialog, rest.dialog);
    QCOMPARE(after.button, rest.button);
}

void TestTFormkor1::rowHoldsAHundredLabels() {
    TFormkor1 dialog;
    for (int r = 1; r <= TrigRoots::Capacity; ++r) {
        QVERIFY(dialog.AddRoot(rootAt(r, 0)));
    }
    // The root past the capacity is refused by the return value, and the row already there stays
    // as it was.
    QVERIFY(!dialog.AddRoot(rootAt(0, 0)));
    QCOMPARE(dialog.rootLabelCount(), TrigRoots::Capacity);
    QCOMPARE(dialog.rootLabel(TrigRoots::Capacity).caption(), QStringLiteral("100p"));
}

// However many roots, and however long their captions, every label lies
// inside the dialog, the dialog inside the screen, centred where it stood.
void TestTFormkor1::everyRootOnTheScreen_data() {
    QTest::addColumn<int>("roots");
    QTest::addColumn<int>("digits");

    QTest::newRow("14 at 4 places") << 14 << 4;
    QTest::newRow("28 at 2 places") << 28 << 2;
    // Thirds have no finite decimal form, so 15 places make the captions long and test the folding
    // by width more than by number.
    QTest::newRow("28 at 15 places") << 28 << 15;
    QTest::newRow("100 at 4 places") << TrigRoots::Capacity << 4;
}

void TestTFormkor1::everyRootOnTheScreen() {
    QFETCH(int, roots);
    QFETCH(int, digits);

    TFormkor1 dialog;
    const QRect rest = dialog.geometry();
    addMultiples(dialog, rootsOfCosine(roots), digits);
    dialog.FitRootsDialog();

    QVERIFY(screenArea().contains(dialog.geometry()));
    // Growing by an odd number of pixels cannot keep the centre exactly, hence the tolerance of
    // one pixel.
    KURVINEL_COMPARE_CENTRED(dialog.geometry(), rest.center());
    QList<QRect> labels;
    for (int r = 1; r <= roots; ++r) {
        const QRect label = dialog.rootLabel(r).geometry();
        QVERIFY2(dialog.rect().contains(label), qPrintable(QString::number(r)));
        // Each label is compared with all those before it, not just its neighbour, because a
        // folded row could overlap the one above.
        for (const QRect& before : labels) {
            QVERIFY2(!label.intersects(before), qPrintable(QString::number(r)));
        }
        labels.append(label);
    }
    const QRect button = dialog.findChild<QPushButton*>("ButtonOK")->geometry();
    QVERIFY(dialog.rect().contains(button));
    // Folding adds rows, so the button has to move down below the last label placed.
    QVERIFY(button.top() > labels.back().bottom());
}

void TestTFormkor1::resetUndoesTheFolding() {
    TFormkor1 dialog;
    const Geometry rest = geometryOf(dialog);
    addMultiples(dialog, rootsOfCosine(TrigRoots::Capacity), 4);
    dialog.FitRootsDialog();
    // Makes sure the list really folded; without it the test would pass on a dialog that had never
    // grown.
    QVERIFY(dialog.height() > rest.dialog.height());

    dialog.ResetRootsList();
    const Geometry reset = geometryOf(dialog);
    QCOMPARE(reset.dialog, rest.dialog);
    QCOMPARE(reset.heading, rest.heading);
    QCOMPARE(reset.button, rest.button);
}

// Shown and closed after each of five solves, the dialog's client area stands
// where the rule puts it: the frame a window gets once shown moves nothing.
void TestTFormkor1::staysPutWhenShownAfterEverySolve() {
    TFormkor1 dialog;
    // Taken once, before the first solve, so that a drift of even one pixel per showing adds up
    // and fails a later round.
    const QRect rest = dialog.geometry();
    ModalRunner runner;
    DialogScript script(runner);
    const QList<QPair<QList<double>, int>> solves{{{-3, -2, -1, 0, 1, 2, 3}, 68},
                                                  {{-2, 0, 2}, 0},
                                                  {{-3.25, -2.75, -2.25, -1.75}, 143},
                                                  {{-3.25, -2.75, -2.25}, 56},
                                                  {{-3, -2, -1, 0, 1, 2, 3}, 68}};
    for (const auto& [multiples, excess] : solves) {
        dialog.ResetRootsList();
        addMultiples(dialog, multiples, 2);
        dialog.FitRootsDialog();
        // For 143 the left edge moves by -71 and the right edge by +72, which widens the rectangle
        // by exactly 143.
        const QRect expected = rest.adjusted(-excess / 2, 0, excess - excess / 2, 0);
        QRect shown;
        // The script has to be set before run(), which returns only after the dialog is closed.
        // The geometry is read while the window is up, and again after closing.
        script.expect("Formkor1", [&](QDialog& shownDialog) {
            shown = shownDialog.geometry();
            Gesture::click(shownDialog, "ButtonOK");
        });
        QCOMPARE(runner.run(dialog), int(QDialog::Accepted));
        QCOMPARE(shown, expected);
        QCOMPARE(dialog.geometry(), expected);
    }
    QVERIFY(script.finished());
    QVERIFY(script.unexpected().isEmpty());
}

void TestTFormkor1::okCloses() {
    TFormkor1 dialog;
    dialog.show();
    QVERIFY(dialog.isVisible());
    // The dialog is shown without a modal loop, so the click has closed it by the time click()
    // returns.
    dialog.findChild<QPushButton*>("ButtonOK")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The decimal comma expected in "1,5p" comes from the Russian locale that this main pins by
// default.
KURVINEL_TEST_MAIN(TestTFormkor1)
#include "tst_tformkor1.moc"
