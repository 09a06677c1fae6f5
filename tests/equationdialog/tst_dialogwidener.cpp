/*
 * Runs DialogWidener on a real, shown dialog and checks the outer frame before and after. apply()
 * takes a step already worked out and changes the window, mayWiden() answers whether a growth fits
 * and reports a refusal in a message, and fits() gives the answer silently. Each test gets a fresh
 * window and message object, both built on one shared runner.
 */
#include "equationdialog/dialogwidener.h"
#include "messages/messagedialogs.h"
#include "platform/widgets/modalrunner.h"
#include "tests/support/controls.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testmain.h"

#include <QDialog>

namespace {

// The widener is never handed this number, so the expected answers hold only when the tests run on
// a screen 1024 px wide.
constexpr int ScreenWidth = 1024;
constexpr int AlgebraicMargin = 80;
constexpr int DialogWidth = 373;
constexpr int DialogHeight = 300;
constexpr int DialogLeft = 300;
constexpr int DialogTop = 200;

} // namespace

class TestDialogWidener : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void applyWidensAndKeepsTheCentre_data();
    void applyWidensAndKeepsTheCentre();
    void widensUpToTheMargin_data();
    void widensUpToTheMargin();
    void fitsShowsNothing();

private:
    ModalRunner runner_;
    std::unique_ptr<MessageDialogs> messages_;
    std::unique_ptr<QDialog> window_;
};

void TestDialogWidener::init() {
    messages_ = std::make_unique<MessageDialogs>(runner_);
    window_ = std::make_unique<QDialog>();
    window_->setFixedSize(DialogWidth, DialogHeight);
    window_->move(DialogLeft, DialogTop);
    window_->show();
    // Frame sizes are dependable only once the window system has shown the window, and the tests
    // compare frameGeometry().
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestDialogWidener::cleanup() {
    window_.reset();
    messages_.reset();
}

void TestDialogWidener::applyWidensAndKeepsTheCentre_data() {
    QTest::addColumn<int>("delta");
    QTest::newRow("fraction shown") << 40;
    QTest::newRow("fraction hidden") << -40;
    QTest::newRow("odd growth") << 75;
}

void TestDialogWidener::applyWidensAndKeepsTheCentre() {
    QFETCH(int, delta);
    DialogWidener widener(*window_, *messages_, ScreenWidthLimit(AlgebraicMargin));
    const QRect before = window_->frameGeometry();
    // For 75 the step is {75, -37, 37}: the frame grows by 75 and its left edge moves 37 px to the
    // left. For -40 it is {-40, 20, -20}, and the edge moves right.
    widener.apply(CentredStep{delta, -(delta / 2), delta / 2});
    const QRect after = window_->frameGeometry();
    QCOMPARE(after.width(), before.width() + delta);
    QCOMPARE(after.x(), before.x() - delta / 2);
    QCOMPARE(after.y(), before.y());
    QCOMPARE(window_->height(), DialogHeight);
}

void TestDialogWidener::widensUpToTheMargin_data() {
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<int>("growth");
    QTest::addColumn<bool>("allowed");
    // The outer width is 944, exactly the bound of 1024 - 80, so a growth of 0 still fits; one
    // pixel more does not.
    QTest::newRow("80 px narrower than the screen") << ScreenWidth - 80 << 0 << true;
    QTest::newRow("79 px narrower than the screen") << ScreenWidth - 79 << 0 << false;
    QTest::newRow("six rows") << 379 << 6 * 84 << true;
    QTest::newRow("seven rows") << 379 << 7 * 84 << false;
}

void TestDialogWidener::widensUpToTheMargin() {
    QFETCH(int, outerWidth);
    QFETCH(int, growth);
    QFETCH(bool, allowed);
    Controls::setOuterWidth(*window_, outerWidth);
    QCOMPARE(window_->frameGeometry().width(), outerWidth);

    DialogScript script(runner_);
    if (!allowed) {
        // The expected message is registered before mayWiden() is called, because the message is
        // shown within that call.
        script.expect(QStringLiteral("FormError4"));
    }
    DialogWidener widener(*window_, *messages_, ScreenWidthLimit(AlgebraicMargin));
    QCOMPARE(widener.mayWiden(growth), allowed);
    QVERIFY(script.finished());
    QVERIFY(script.unexpected().isEmpty());
    if (!allowed) {
        QCOMPARE(script.shown().back().text, QStringLiteral("Слишком много коэффициентов"));
    }
    // Asking leaves the width alone even when the answer is yes; only apply() resizes.
    QCOMPARE(window_->frameGeometry().width(), outerWidth);
}

// At the full 1024 px even a growth of 0 is refused, as the bound is 944. No message is scripted,
// so one that appeared would show up in the two checks below.
void TestDialogWidener::fitsShowsNothing() {
    Controls::setOuterWidth(*window_, ScreenWidth);
    DialogScript script(runner_);
    DialogWidener widener(*window_, *messages_, ScreenWidthLimit(AlgebraicMargin));
    QVERIFY(!widener.fits(0));
    QVERIFY(script.shown().empty());
    QVERIFY(script.unexpected().isEmpty());
}

KURVINEL_TEST_MAIN(TestDialogWidener)
#include "tst_dialogwidener.moc"
