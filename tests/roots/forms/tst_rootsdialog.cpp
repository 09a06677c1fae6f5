/*
 * Checks the common behaviour of RootsDialog: its look at rest, how it grows and shrinks back, the
 * names given to root labels, and closing with "OK". GrowingDialog opens the growth methods to the
 * tests and stubs the hooks for subclasses, so size changes come from the tests' own calls. Data
 * rows list growth steps as width and row changes, and the results are compared with the rest
 * geometry. The last test runs the dialog modally, with a script that answers it.
 */
#include "platform/widgets/modalrunner.h"
#include "roots/forms/rootsdialog.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int RestWidth = 244;
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
// Centred on a 1024 by 768 screen: the left edge is at (1024 − 244)/2 = 390 and the top at (768 −
// 116)/2 = 326.
const QRect RestGeometry((ScreenWidth - RestWidth) / 2, (ScreenHeight - 116) / 2, RestWidth, 116);

// A roots dialog whose growth the test drives itself.
class GrowingDialog : public RootsDialog {
public:
    // The arguments give the dialog's object name, the object name of its heading label and its
    // width at rest; the tests find the heading by that name.
    GrowingDialog()
        : RootsDialog(QStringLiteral("TestRoots"), QStringLiteral("Heading"), RestWidth, nullptr) {}
    using RootsDialog::describeRoot;
    using RootsDialog::grow;
    using RootsDialog::returnToRest;
    // The overrides below give the base the least it asks for: a reset is a plain return to rest,
    // and there is nothing to fit or list.
    void ResetRootsList() override { returnToRest(); }
    void FitRootsDialog() override {}
    int rootLabelCount() const override { return 0; }
    QStringList shownRoots() const override { return {}; }

    QPoint heading() const { return findChild<QLabel*>(QStringLiteral("Heading"))->pos(); }
    QPushButton* ok() const { return findChild<QPushButton*>(QStringLiteral("ButtonOK")); }
};

struct Step {
    // May be negative, which narrows the dialog again.
    int width = 0;
    int rows = 0;
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestRootsDialog : public QObject {
    Q_OBJECT
private slots:
    void atRest();
    void growsCentredWhereItStood_data();
    void growsCentredWhereItStood();
    void restUndoesExactlyTheGrowthMade_data();
    void restUndoesExactlyTheGrowthMade();
    void rootsAreNamedForAScreenReader();
    void okAccepts();
};

void TestRootsDialog::atRest() {
    const GrowingDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("TestRoots"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Корни уравнения"));
    QCOMPARE(dialog.geometry(), RestGeometry);
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Heading"))->text(),
             QStringLiteral("Корни заданного уравнения:"));
    QCOMPARE(dialog.heading(), QPoint(48, 16));
    QCOMPARE(dialog.ok()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.ok()->geometry(), QRect(80, 80, 73, 25));
    QVERIFY(dialog.ok()->isDefault());
}

// Each change of width moves the left edge back by its half and the heading
// and "OK" on by it, each half truncated toward zero; each row adds 24 px
// below, raises the top by 12 and lowers "OK" by 24.
void TestRootsDialog::growsCentredWhereItStood_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QPoint>("heading");
    QTest::addColumn<QPoint>("button");

    const QRect rest = RestGeometry;
    QTest::newRow("wider by 68, the row of sin x = 0")
        << QList<Step>{{68, 0}} << rest.adjusted(-34, 0, 34, 0) << QPoint(82, 16)
        << QPoint(114, 80);
    // 69/2 truncates to 34, so the left edge goes back by 34 and the right edge takes the
    // remaining 35.
    QTest::newRow("wider by an odd 69") << QList<Step>{{69, 0}} << rest.adjusted(-34, 0, 35, 0)
                                        << QPoint(82, 16) << QPoint(114, 80);
    // Halves are taken step by step: 34 for 69 and 1 for 3 make 35. Halving the total of 72 would
    // give 36, so this row tells the two apart.
    QTest::newRow("two odd widenings")
        << QList<Step>{{69, 0}, {3, 0}} << rest.adjusted(-35, 0, 37, 0) << QPoint(83, 16)
        << QPoint(115, 80);
    // Three rows add 72 px: 36 above and 36 below, while "OK" goes down the full 72, from 80 to
    // 152.
    QTest::newRow("three lines more")
        << QList<Step>{{0, 1}, {0, 1}, {0, 1}} << rest.adjusted(0, -36, 0, 36) << QPoint(48, 16)
        << QPoint(80, 152);
    // Both directions in one call: the heading moves by 150 across and not down, "OK" by 150
    // across and 48 down.
    QTest::newRow("wider and two rows more at once")
        << QList<Step>{{300, 2}} << rest.adjusted(-150, -24, 150, 24) << QPoint(198, 16)
        << QPoint(230, 128);
}

void TestRootsDialog::growsCentredWhereItStood() {
    QFETCH(QList<Step>, steps);
    QFETCH(QRect, geometry);
    QFETCH(QPoint, heading);
    QFETCH(QPoint, button);
    GrowingDialog dialog;
    for (const Step& step : steps) {
        dialog.grow(step.width, step.rows);
    }
    QCOMPARE(dialog.geometry(), geometry);
    // The fixed size has to follow the growth; limits left at the old size would hold the window
    // back.
    QCOMPARE(dialog.minimumSize(), geometry.size());
    QCOMPARE(dialog.maximumSize(), geometry.size());
    QCOMPARE(dialog.heading(), heading);
    QCOMPARE(dialog.ok()->pos(), button);
}

void TestRootsDialog::restUndoesExactlyTheGrowthMade_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("nothing grown") << QList<Step>{};
    // The shifts are 34 + 1 + 2 = 37, while half of the total 77 is 38. Going back by half of the
    // total would leave the heading and "OK" one pixel off.
    QTest::newRow("odd widenings") << QList<Step>{{69, 0}, {3, 0}, {5, 0}};
    QTest::newRow("a widening taken back by half") << QList<Step>{{69, 0}, {-35, 0}};
    QTest::newRow("rows") << QList<Step>{{0, 1}, {0, 1}};
    QTest::newRow("folded") << QList<Step>{{731, 4}};
}

// Twice in a row, so that nothing is undone twice.
void TestRootsDialog::restUndoesExactlyTheGrowthMade() {
    QFETCH(QList<Step>, steps);
    GrowingDialog dialog;
    // The second round grows from a dialog that was already returned once, which shows that the
    // record of growth starts afresh.
    for (int round = 1; round <= 2; ++round) {
        for (const Step& step : steps) {
            dialog.grow(step.width, step.rows);
        }
        dialog.returnToRest();
        QCOMPARE(dialog.geometry(), RestGeometry);
        QCOMPARE(dialog.minimumSize(), RestGeometry.size());
        QCOMPARE(dialog.heading(), QPoint(48, 16));
        QCOMPARE(dialog.ok()->pos(), QPoint(80, 80));
        dialog.returnToRest();
        QCOMPARE(dialog.geometry(), RestGeometry);
    }
}

void TestRootsDialog::rootsAreNamedForAScreenReader() {
    GrowingDialog dialog;
    // Declared after its parent, the label is destroyed first and takes itself off the dialog's
    // list of children. In the other order the dialog would delete an object that lives on the
    // stack.
    QLabel label(QStringLiteral("1,5p"), &dialog);
    GrowingDialog::describeRoot(label, 3, QStringLiteral("1,5π"));
    QCOMPARE(label.accessibleName(), QStringLiteral("Корень 3"));
    QCOMPARE(label.accessibleDescription(), QStringLiteral("1,5π"));
}

void TestRootsDialog::okAccepts() {
    ModalRunner runner;
    DialogScript script(runner);
    GrowingDialog dialog;
    // The answer is queued before run, because run does not return until the dialog is closed.
    script.expect(QStringLiteral("TestRoots"),
                  [](QDialog& shown) { Gesture::click(shown, "ButtonOK"); });
    QCOMPARE(runner.run(dialog), int(QDialog::Accepted));
    QVERIFY(script.finished());
    QVERIFY(!dialog.isVisible());
}

KURVINEL_TEST_MAIN(TestRootsDialog)
#include "tst_rootsdialog.moc"
