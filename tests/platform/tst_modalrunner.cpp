/*
 * Drives modal dialogs through a ModalRunner, with a DialogScript on the same runner that answers
 * each dialog as it opens and records what was shown. A call to run() comes back only when the
 * dialog has ended or been refused, so responders are queued before it and results, click counts
 * and the record are checked after it. Other tests probe work() from inside the hold given to
 * setWorkHold, where the runner counts as working. Runner, script and dialogs are locals of each
 * test, so no state passes from one to the next.
 */
#include "platform/widgets/guarded.h"
#include "platform/widgets/modalrunner.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <atomic>

namespace {

// A dialog with a box and an OK that reads it; its OK opens a second dialog
// through the runner when the box says so.
class AskingDialog : public QDialog {
public:
    // The click handler keeps references to the runner and the nested dialog, so both must outlive
    // this dialog; the tests declare them first.
    AskingDialog(ModalRunner& runner, QDialog& nested) {
        setObjectName(QStringLiteral("Asking"));
        box = new QLineEdit(this);
        // The scripts find the widgets by these object names, so a name changed here must change
        // in the Gesture calls too.
        box->setObjectName(QStringLiteral("Edit"));
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("ButtonOK"));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, [this, &runner, &nested] {
            // The nested dialog runs inside the click handler, so it opens and ends while this one
            // is still open. Its result is ignored: accept() follows either way.
            if (box->text() == QStringLiteral("nested")) {
                runner.run(nested);
            }
            accept();
        });
    }
    QLineEdit* box;
};

} // namespace

class TestModalRunner : public QObject {
    Q_OBJECT
private slots:
    void responderActsOnTheRealDialog();
    void nestedDialogsAreRecordedInOrder();
    void dialogLeftOpenIsClosed();
    void messageBoxIsRecordedWithItsText();
    void eachScriptNotesOnlyWhatItWasHanded();
    void guardedHandlerShowsTheErrorAndStops();
    void noDialogOpensWhileWorkRuns();
    void anOpenDialogDoesNotOpenAgain();
    void workBeginsOnceTheHoldHasReturned();
    void screenReaderPressesUnderADialogOrDuringWorkDoNothing();
};

void TestModalRunner::responderActsOnTheRealDialog() {
    ModalRunner runner;
    QDialog nested;
    // The nested dialog only satisfies the constructor here: the text typed is "12,5", not
    // "nested", so OK goes straight to accept().
    AskingDialog asking(runner, nested);
    DialogScript script(runner);
    script.expect(QStringLiteral("Asking"), [](QDialog& dialog) {
        Gesture::type(dialog, QStringLiteral("Edit"), QStringLiteral("12,5"));
        Gesture::click(dialog, QStringLiteral("ButtonOK"));
    });
    QCOMPARE(runner.run(asking), int(QDialog::Accepted));
    QCOMPARE(asking.box->text(), QStringLiteral("12,5"));
    QVERIFY(!asking.isVisible());
    QVERIFY(script.finished());
}

void TestModalRunner::nestedDialogsAreRecordedInOrder() {
    ModalRunner runner;
    QDialog nested;
    nested.setObjectName(QStringLiteral("Nested"));
    nested.setWindowTitle(QStringLiteral("Вложенный"));
    AskingDialog asking(runner, nested);
    DialogScript script(runner);
    // Expectations are queued in opening order. OK runs the nested dialog before accepting, so the
    // second is met while Asking is still open.
    script
        .expect(QStringLiteral("Asking"),
                [](QDialog& dialog) {
                    Gesture::type(dialog, QStringLiteral("Edit"), QStringLiteral("nested"));
                    Gesture::click(dialog, QStringLiteral("ButtonOK"));
                })
        .expect(QStringLiteral("Nested"), Gesture::closeWindow);
    runner.run(asking);
    QVERIFY(script.finished());
    // A failed QCOMPARE returns from the test, so the size check also guards the two indexed reads
    // below.
    QCOMPARE(script.shown().size(), std::size_t(2));
    QCOMPARE(script.shown()[0].name, QStringLiteral("Asking"));
    QCOMPARE(script.shown()[1].name, QStringLiteral("Nested"));
    QCOMPARE(script.shown()[1].title, QStringLiteral("Вложенный"));
}

void TestModalRunner::dialogLeftOpenIsClosed() {
    ModalRunner runner;
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Idle"));
    DialogScript script(runner);
    // The responder does nothing, so run() must end the dialog itself; Rejected shows that a
    // dialog nobody answered does not count as accepted.
    script.expect(QStringLiteral("Idle"), [](QDialog&) {});
    QCOMPARE(runner.run(dialog), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestModalRunner::messageBoxIsRecordedWithItsText() {
    ModalRunner runner;
    DialogScript script(runner);
    // No responder is given: the box is only recorded, and showMessageBox still has to return.
    script.expect(QStringLiteral("MessageBox"));
    runner.showMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка"),
                          QStringLiteral("Рекомендуем"));
    QVERIFY(script.finished());
    QVERIFY(script.unexpected().isEmpty());
    QCOMPARE(script.shown().back().text, QStringLiteral("Рекомендуем"));
    QCOMPARE(script.shown().back().title, QStringLiteral("Ошибка"));
}

// The runner keeps nothing itself: a later script on the same runner knows
// only the dialogs shown since it took over.
void TestModalRunner::eachScriptNotesOnlyWhatItWasHanded() {
    ModalRunner runner;
    QDialog first;
    first.setObjectName(QStringLiteral("First"));
    QDialog second;
    second.setObjectName(QStringLiteral("Second"));
    DialogScript earlier(runner);
    earlier.expect(QStringLiteral("First"), Gesture::closeWindow);
    runner.run(first);
    DialogScript later(runner);
    later.expect(QStringLiteral("Second"), Gesture::closeWindow);
    runner.run(second);
    // Both scripts are alive until here. Had the earlier one still been told of dialogs after the
    // later took over, its list would read First, Second.
    QCOMPARE(earlier.shownNames(), QStringList{QStringLiteral("First")});
    QCOMPARE(later.shownNames(), QStringList{QStringLiteral("Second")});
}

void TestModalRunner::guardedHandlerShowsTheErrorAndStops() {
    ModalRunner runner;
    DialogScript script(runner);
    script.expect(QStringLiteral("MessageBox"));
    bool reachedTheEnd = false;
    // The failed conversion of "abc" leaves the handler by an exception, skipping the assignment.
    // guarded() turns it into a message box and returns normally, so the checks below run.
    guarded(runner, [&] {
        Numbers::strToInt(QStringLiteral("abc"));
        reachedTheEnd = true;
    });
    QVERIFY(!reachedTheEnd);
    QVERIFY(script.finished());
    QVERIFY(script.shown().back().text.contains(QStringLiteral("abc")));
}

void TestModalRunner::noDialogOpensWhileWorkRuns() {
    ModalRunner runner;
    DialogScript script(runner);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Dialog"));
    // Starts as the opposite of the expected result, so a hold that never ran cannot pass for a
    // refusal.
    int during = QDialog::Accepted;
    bool working = false;
    runner.setWorkHold([&] {
        // Sampled inside the hold, because working() is false again by the time work() returns.
        working = runner.working();
        during = runner.run(dialog);
    });
    QCOMPARE(runner.work([] { return 7; }), 7);
    QVERIFY(working);
    QVERIFY(!runner.working());
    QCOMPARE(during, int(QDialog::Rejected));
    QVERIFY(script.shown().empty());
    // Once the work is done, dialogs open again.
    script.expect(QStringLiteral("Dialog"), [](QDialog& open) { open.accept(); });
    // The refused request left the dialog usable: the same object now opens and is accepted.
    QCOMPARE(runner.run(dialog), int(QDialog::Accepted));
}

// A second request for a dialog that is open already shows nothing.
void TestModalRunner::anOpenDialogDoesNotOpenAgain() {
    ModalRunner runner;
    DialogScript script(runner);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Dialog"));
    int again = QDialog::Accepted;
    script.expect(QStringLiteral("Dialog"), [&](QDialog& open) {
        // Asks again from within the dialog's own responder. The inner call returns Rejected at
        // once and leaves the outer one open, so accept() still decides the outer result.
        again = runner.run(dialog);
        open.accept();
    });
    QCOMPARE(runner.run(dialog), int(QDialog::Accepted));
    QCOMPARE(again, int(QDialog::Rejected));
    QCOMPARE(script.shownNames(), QStringList{QStringLiteral("Dialog")});
    QVERIFY(script.unexpected().isEmpty());
}

void TestModalRunner::workBeginsOnceTheHoldHasReturned() {
    ModalRunner runner;
    // Atomic so that the hold may write and the work may read it from different threads.
    std::atomic<bool> holdReturned = false;
    runner.setWorkHold([&holdReturned] { holdReturned = true; });
    QVERIFY(runner.work([&holdReturned] { return holdReturned.load(); }));
}

// A screen reader's press ends a moment after it is made (animateClick): by
// then a dialog over the button's window, busy work or the window hidden
// drops its click; the dialog on top takes its own presses.
void TestModalRunner::screenReaderPressesUnderADialogOrDuringWorkDoNothing() {
    ModalRunner runner;
    DialogScript script(runner);
    QWidget window;
    auto* behind = new QPushButton(QStringLiteral("Решить уравнение"), &window);
    int behindClicks = 0;
    connect(behind, &QPushButton::clicked, [&behindClicks] { ++behindClicks; });
    window.show();
    // The window must really be on show, since a hidden one drops the press too and the dialog's
    // effect would go untested.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Dialog"));
    auto* own = new QPushButton(QStringLiteral("OK"), &dialog);
    connect(own, &QPushButton::clicked, &dialog, &QDialog::accept);
    // animateClick() releases the button only after a short timer. Waiting for isDown() to clear
    // lets the click fall due before it is counted; checked at once, the count would be 0 in any
    // case.
    script.expect(QStringLiteral("Dialog"), [behind, own](QDialog& open) {
        behind->animateClick();
        QTRY_VERIFY(!behind->isDown());
        own->animateClick();
        QTRY_VERIFY(!open.isVisible());
    });
    QCOMPARE(runner.run(dialog), int(QDialog::Accepted));
    QCOMPARE(behindClicks, 0);

    // The press is made and released within the hold, so its click falls due while the runner is
    // working.
    runner.setWorkHold([behind] {
        behind->animateClick();
        QTRY_VERIFY(!behind->isDown());
    });
    runner.work([] { return 0; });
    QCOMPARE(behindClicks, 0);

    window.hide();
    behind->animateClick();
    QTRY_VERIFY(!behind->isDown());
    QCOMPARE(behindClicks, 0);

    // Over nothing, shown and idle, the window takes the press.
    window.show();
    // The control case: three presses were dropped before this one, so a count of exactly 1 also
    // shows that none of them was merely delayed.
    behind->animateClick();
    QTRY_COMPARE(behindClicks, 1);
}

KURVINEL_TEST_MAIN(TestModalRunner)
#include "tst_modalrunner.moc"
