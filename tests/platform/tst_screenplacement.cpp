#include "platform/widgets/screenplacement.h"
#include "tests/support/testmain.h"

#include <QDialog>

namespace {

constexpr QSize Screen(1024, 768);
constexpr QSize DialogSize(245, 116);
// Gives (389, 326): 779 / 2 is 389.5 and whole division drops the half, so the code under test
// must round the same way.
constexpr QPoint Centred((Screen.width() - DialogSize.width()) / 2,
                         (Screen.height() - DialogSize.height()) / 2);

// When the window is placed: before it has ever been shown, while it shows, or
// hidden again after showing (when it has had a frame and has none now).
enum class Moment { NeverShown, Showing, HiddenAgain };

void bringTo(QDialog& dialog, Moment moment) {
    // Returns before any show(), since even a brief one would give the window a frame.
    if (moment == Moment::NeverShown) {
        return;
    }
    dialog.show();
    // A failed check here marks the test as failed but leaves only this helper; the caller goes
    // on.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The platform frames its windows: the frame and the client area differ.
    QVERIFY(dialog.frameGeometry() != dialog.geometry());
    if (moment == Moment::HiddenAgain) {
        dialog.hide();
    }
}

// Shows the dialog, hides it and shows it again: its client area stays where it was placed.
void checkStaysThroughShowing(QDialog& dialog, const QRect& placed) {
    QCOMPARE(dialog.geometry(), placed);
    // Twice, because at the second showing the frame is already known. A placement that mixes up
    // frame and client area may hold on one showing and shift on the other.
    for (int showing = 1; showing <= 2; ++showing) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.geometry(), placed);
        dialog.hide();
        QCOMPARE(dialog.geometry(), placed);
    }
}

} // namespace

class TestScreenPlacement : public QObject {
    Q_OBJECT
private slots:
    void centredByTheClientArea_data();
    void centredByTheClientArea();
    void largerThanTheScreenStandsAtItsTopLeft();
    void movedAndResizedByTheClientArea_data();
    void movedAndResizedByTheClientArea();
    void fixedSizeFollowsThePlace();
    void freeSizeStaysFree();
    void fiveGrowthsAndShowingsLeaveNoDrift();
};

void TestScreenPlacement::centredByTheClientArea_data() {
    QTest::addColumn<Moment>("moment");
    QTest::newRow("never shown") << Moment::NeverShown;
    QTest::newRow("showing") << Moment::Showing;
    QTest::newRow("hidden again") << Moment::HiddenAgain;
}

void TestScreenPlacement::centredByTheClientArea() {
    QFETCH(Moment, moment);
    QDialog dialog;
    dialog.setFixedSize(DialogSize);
    bringTo(dialog, moment);
    centreOnScreen(dialog);
    checkStaysThroughShowing(dialog, QRect(Centred, DialogSize));
}

// A window wider and taller than the 1024 × 768 screen: its frame's corner at
// the screen's, title bar and all, once the frame is known; before that the
// client area leaves room for a frame.
void TestScreenPlacement::largerThanTheScreenStandsAtItsTopLeft() {
    constexpr QSize Larger(1032, 800);
    QDialog dialog;
    dialog.setFixedSize(Larger);
    centreOnScreen(dialog);
    QCOMPARE(dialog.geometry(), QRect(QPoint(4, 28), Larger));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    centreOnScreen(dialog);
    QCOMPARE(dialog.frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(dialog.geometry().size(), Larger);
}

void TestScreenPlacement::movedAndResizedByTheClientArea_data() {
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QSize>("growth");
    // Half of the growth goes into the offset, so the centre stays: the top rises 12 from 326 to
    // 314 and the height grows 24 from 116 to 140.
    QTest::newRow("never shown, up") << Moment::NeverShown << QPoint(0, -12) << QSize(0, 24);
    QTest::newRow("showing, left") << Moment::Showing << QPoint(-34, 0) << QSize(68, 0);
    QTest::newRow("hidden again, up") << Moment::HiddenAgain << QPoint(0, -36) << QSize(0, 72);
    // The opposite of growing: the dialog becomes 203 x 92 and moves by half of the difference, 21
    // right and 12 down.
    QTest::newRow("hidden again, back") << Moment::HiddenAgain << QPoint(21, 12) << QSize(-42, -24);
    QTest::newRow("showing, moved only") << Moment::Showing << QPoint(-5, 7) << QSize(0, 0);
}

void TestScreenPlacement::movedAndResizedByTheClientArea() {
    QFETCH(Moment, moment);
    QFETCH(QPoint, offset);
    QFETCH(QSize, growth);
    QDialog dialog;
    dialog.setFixedSize(DialogSize);
    // Centred before it is brought to its state, so the later move starts from a known place, with
    // or without a frame.
    centreOnScreen(dialog);
    bringTo(dialog, moment);
    const QRect placed(Centred + offset, DialogSize + growth);
    // isNull() holds only when width and height are both 0, so the row that only moves goes to
    // moveClientBy and the others to placeClient.
    if (growth.isNull()) {
        moveClientBy(dialog, offset);
    } else {
        placeClient(dialog, placed);
    }
    checkStaysThroughShowing(dialog, placed);
}

void TestScreenPlacement::fixedSizeFollowsThePlace() {
    QDialog dialog;
    dialog.setFixedSize(DialogSize);
    // The dialog is fixed at 245 x 116, so its limits must move along with the new size; with the
    // old ones the widget would be held to the old size.
    placeClient(dialog, QRect(100, 50, 300, 140));
    QCOMPARE(dialog.minimumSize(), QSize(300, 140));
    QCOMPARE(dialog.maximumSize(), QSize(300, 140));
    QCOMPARE(dialog.geometry(), QRect(100, 50, 300, 140));
}

void TestScreenPlacement::freeSizeStaysFree() {
    QDialog dialog;
    // Only the width is fixed here. placeClient must move the width's limits and leave the
    // height's maximum alone, so the user can still resize it.
    dialog.setFixedWidth(DialogSize.width());
    const int freeHeightMaximum = dialog.maximumHeight();
    placeClient(dialog, QRect(100, 50, 300, 140));
    QCOMPARE(dialog.minimumWidth(), 300);
    QCOMPARE(dialog.maximumWidth(), 300);
    QCOMPARE(dialog.maximumHeight(), freeHeightMaximum);
    QCOMPARE(dialog.geometry(), QRect(100, 50, 300, 140));
}

// A roots dialog's life: grown for a solve, shown, closed, shrunk back and
// grown for the next solve, five times over.
void TestScreenPlacement::fiveGrowthsAndShowingsLeaveNoDrift() {
    QDialog dialog;
    dialog.setFixedSize(DialogSize);
    centreOnScreen(dialog);
    for (const int lines : {2, 3, 1, 4, 2}) {
        // For 4 lines the dialog rises 36 to y = 290 and becomes 188 high; for 1 line nothing
        // changes.
        const QRect grown(Centred - QPoint(0, 12 * (lines - 1)),
                          DialogSize + QSize(0, 24 * (lines - 1)));
        placeClient(dialog, grown);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.geometry(), grown);
        dialog.hide();
        // Shrinks from the geometry the dialog reports, not from the constant, so a shift of one
        // pixel would show. For 4 lines the top goes from 290 back to 326 and the height from 188
        // to 116.
        placeClient(dialog, dialog.geometry().adjusted(0, 12 * (lines - 1), 0, -12 * (lines - 1)));
        QCOMPARE(dialog.geometry(), QRect(Centred, DialogSize));
    }
}

KURVINEL_TEST_MAIN(TestScreenPlacement)
#include "tst_screenplacement.moc"
