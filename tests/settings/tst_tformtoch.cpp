/*
 * Runs the precision dialog with a scripted user and checks which texts it takes as a number of
 * digits, what it stores and how it refuses the rest. Each test queues its steps on the fixture's
 * script, runs the dialog, and then reads the settings, the controls and the count of stop-asking
 * calls. Three outcomes are told apart: a whole number from 1 to 15 is stored and closes the
 * dialog, a number outside that range or an empty box brings a message dialog, and text that is no
 * integer brings a plain message box. After a refusal the dialog stays open and the records keep
 * their values.
 */
#include "messages/messagedialogs.h"
#include "records/programsettings.h"
#include "settings/tformtoch.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Differs from the digits the accepting tests store (1, 15, 3 and 7), so a store cannot go
// unnoticed. The refused text " 5" holds the same number; there the open dialog and the error box
// tell the difference.
constexpr int DigitsBefore = 5;

// One precision dialog with its own records, answered by a scripted user.
struct TochFixture {
    // The body runs once all members exist, so the dialog is already built when the digits are set
    // and the callback is handed over.
    TochFixture() {
        settings.PrecisionDigits = DigitsBefore;
        toch.setStopAsking([this] { ++stopAskingCalls; });
    }

    QLineEdit& edit() { return *toch.findChild<QLineEdit*>(QStringLiteral("Edit10")); }
    QCheckBox& box() { return *toch.findChild<QCheckBox*>(QStringLiteral("BoxToch")); }

    // The members below are built from this one or from each other, in the order they are
    // declared; moving the dialog above its records would hand it objects not yet constructed.
    ModalRunner runner;
    ProgramSettings settings;
    MessageDialogs messages{runner};
    TFormToch toch{settings, runner, messages};
    DialogScript script{runner};
    int stopAskingCalls = 0;
};

} // namespace

// The slots ending in _data give the rows for the tests they are named after. Every row gets a
// fixture of its own, so nothing typed or ticked carries over.
class TestTFormToch : public QObject {
    Q_OBJECT
private slots:
    void acceptedDigitsAreStored_data();
    void acceptedDigitsAreStored();
    void outOfRangeIsRefusedAndEmptied_data();
    void outOfRangeIsRefusedAndEmptied();
    void emptyTextIsRefused();
    void textThatIsNoIntegerChangesNothing_data();
    void textThatIsNoIntegerChangesNothing();
    void dontShowAgainStopsAsking_data();
    void dontShowAgainStopsAsking();
    void cancelKeepsTheDigits();
    void dialogIsFixedCentredAndShowsItsCaptions();
};

void TestTFormToch::acceptedDigitsAreStored_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits");
    // The first two rows are the ends of the accepted range. The other two show that the value
    // counts and not the spelling: "+3" is stored as 3 and "007" as 7.
    QTest::newRow("fewest") << "1" << 1;
    QTest::newRow("most") << "15" << 15;
    QTest::newRow("plus sign") << "+3" << 3;
    QTest::newRow("leading zeros") << "007" << 7;
}

void TestTFormToch::acceptedDigitsAreStored() {
    QFETCH(QString, text);
    QFETCH(int, digits);
    TochFixture fixture;
    bool closedByOk = false;
    fixture.script.expect("FormToch", [&](QDialog& dialog) {
        Gesture::type(dialog, "Edit10", text);
        Gesture::click(dialog, "ButtonOK");
        closedByOk = !dialog.isVisible();
    });

    QCOMPARE(fixture.runner.run(fixture.toch), int(QDialog::Accepted));
    QVERIFY(closedByOk);
    QCOMPARE(fixture.settings.PrecisionDigits, digits);
    // OK empties the box as well as storing the number, so the typed text does not remain in the
    // dialog.
    QCOMPARE(fixture.edit().text(), QString());
    // The dialog's own name alone in the list means that no message came up along the way.
    QCOMPARE(fixture.script.shownNames(), QStringList{"FormToch"});
    QVERIFY(!fixture.settings.DontAskPrecision);
    QVERIFY(fixture.script.unexpected().isEmpty());
}

void TestTFormToch::outOfRangeIsRefusedAndEmptied_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The message depends on the side of the range: 16, the first value above it, gives
    // FormError11, and 0, the first below it, gives FormError10. The further rows show that the
    // distance from the range makes no difference.
    QTest::newRow("16") << "16"
                        << "FormError11";
    QTest::newRow("100") << "100"
                         << "FormError11";
    QTest::newRow("0") << "0"
                       << "FormError10";
    QTest::newRow("-1") << "-1"
                        << "FormError10";
    QTest::newRow("-20") << "-20"
                         << "FormError10";
}

// A refusal leaves the dialog open and the ticked "do not show again" alone.
void TestTFormToch::outOfRangeIsRefusedAndEmptied() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    TochFixture fixture;
    bool openAfterOk = false;
    QString textAfterOk;
    // The script matches its steps in order, so the message has to come after the precision
    // dialog. With no action given, it is answered by its default button.
    fixture.script
        .expect("FormToch",
                [&](QDialog& dialog) {
                    Gesture::type(dialog, "Edit10", text);
                    // Ticked before OK so that the checks below can prove the number is judged
                    // first: a refused number must not act on the tick.
                    Gesture::setChecked(dialog, "BoxToch", true);
                    Gesture::click(dialog, "ButtonOK");
                    openAfterOk = dialog.isVisible();
                    // Read inside the step, while the dialog is still open, so that the emptying
                    // is seen as part of the refusal and not of the closing.
                    textAfterOk = fixture.edit().text();
                })
        .expect(message);

    fixture.runner.run(fixture.toch);
    QVERIFY(openAfterOk);
    QCOMPARE(textAfterOk, QString());
    QCOMPARE(fixture.script.shownNames(), (QStringList{"FormToch", message}));
    QCOMPARE(fixture.settings.PrecisionDigits, DigitsBefore);
    QVERIFY(!fixture.settings.DontAskPrecision);
    QCOMPARE(fixture.stopAskingCalls, 0);
    QVERIFY(fixture.box().isChecked());
    QVERIFY(fixture.script.finished());
}

void TestTFormToch::emptyTextIsRefused() {
    TochFixture fixture;
    bool openAfterOk = false;
    fixture.script
        .expect("FormToch",
                [&](QDialog& dialog) {
                    // Nothing is typed first, as a new dialog starts with an empty box.
                    Gesture::click(dialog, "ButtonOK");
                    openAfterOk = dialog.isVisible();
                })
        .expect("FormError9");

    fixture.runner.run(fixture.toch);
    QVERIFY(openAfterOk);
    QCOMPARE(fixture.script.shownNames(), (QStringList{"FormToch", "FormError9"}));
    // The message was shown last, so it is the back of the list.
    QCOMPARE(fixture.script.shown().back().text, QString("Внимание! Не введена точность"));
    QCOMPARE(fixture.settings.PrecisionDigits, DigitsBefore);
    QVERIFY(fixture.script.finished());
}

void TestTFormToch::textThatIsNoIntegerChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc";
    QTest::newRow("decimal") << "1,5";
    // Blanks are not trimmed away: " 5" is refused although 5 itself lies within the range.
    QTest::newRow("leading blank") << " 5";
    // 99999999999 is above 2147483647, the largest 32-bit integer, so it counts as no integer at
    // all and brings the message box, not the FormError11 of a number that is too large.
    QTest::newRow("beyond 32 bits") << "99999999999";
}

// Only the standard error box appears: no message dialog, no emptied box.
void TestTFormToch::textThatIsNoIntegerChangesNothing() {
    QFETCH(QString, text);
    TochFixture fixture;
    bool openAfterOk = false;
    fixture.script
        .expect("FormToch",
                [&](QDialog& dialog) {
                    Gesture::type(dialog, "Edit10", text);
                    Gesture::setChecked(dialog, "BoxToch", true);
                    Gesture::click(dialog, "ButtonOK");
                    openAfterOk = dialog.isVisible();
                })
        .expect("MessageBox");

    fixture.runner.run(fixture.toch);
    QVERIFY(openAfterOk);
    QCOMPARE(fixture.script.shownNames(), (QStringList{"FormToch", "MessageBox"}));
    // The text stays for the user to correct, unlike a number out of range, which is wiped.
    QCOMPARE(fixture.edit().text(), text);
    QVERIFY(fixture.box().isChecked());
    QCOMPARE(fixture.settings.PrecisionDigits, DigitsBefore);
    QVERIFY(!fixture.settings.DontAskPrecision);
    QCOMPARE(fixture.stopAskingCalls, 0);
    QVERIFY(fixture.script.finished());
}

void TestTFormToch::dontShowAgainStopsAsking_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("dontAskBefore");
    QTest::addColumn<bool>("dontAskAfter");
    QTest::addColumn<int>("stopAskingCalls");
    QTest::newRow("ticked") << true << false << true << 1;
    QTest::newRow("unticked") << false << false << false << 0;
    // An unticked box leaves the setting as it is and does not write false: DontAskPrecision goes
    // in as true and comes out as true, without a call to the callback. Only a tick changes it.
    QTest::newRow("unticked does not turn asking on") << false << true << true << 0;
}

void TestTFormToch::dontShowAgainStopsAsking() {
    QFETCH(bool, ticked);
    QFETCH(bool, dontAskBefore);
    QFETCH(bool, dontAskAfter);
    QFETCH(int, stopAskingCalls);
    TochFixture fixture;
    fixture.settings.DontAskPrecision = dontAskBefore;
    fixture.script.expect("FormToch", [&](QDialog& dialog) {
        // An acceptable number is needed here, since a refusal would leave the tick without
        // effect.
        Gesture::type(dialog, "Edit10", "3");
        Gesture::setChecked(dialog, "BoxToch", ticked);
        Gesture::click(dialog, "ButtonOK");
    });

    QCOMPARE(fixture.runner.run(fixture.toch), int(QDialog::Accepted));
    QCOMPARE(fixture.settings.PrecisionDigits, 3);
    QCOMPARE(fixture.settings.DontAskPrecision, dontAskAfter);
    QCOMPARE(fixture.stopAskingCalls, stopAskingCalls);
    // The box is unticked again after OK, even in the row that ticked it.
    QVERIFY(!fixture.box().isChecked());
}

// Types a valid number and ticks the box, so that both would take effect if Cancel behaved like
// OK. Instead both controls are cleared and the records stay as they were.
void TestTFormToch::cancelKeepsTheDigits() {
    TochFixture fixture;
    bool closedByCancel = false;
    fixture.script.expect("FormToch", [&](QDialog& dialog) {
        Gesture::type(dialog, "Edit10", "7");
        Gesture::setChecked(dialog, "BoxToch", true);
        Gesture::click(dialog, "ButtonOtmena");
        closedByCancel = !dialog.isVisible();
    });

    QCOMPARE(fixture.runner.run(fixture.toch), int(QDialog::Rejected));
    QVERIFY(closedByCancel);
    QCOMPARE(fixture.edit().text(), QString());
    QVERIFY(!fixture.box().isChecked());
    QCOMPARE(fixture.settings.PrecisionDigits, DigitsBefore);
    QVERIFY(!fixture.settings.DontAskPrecision);
    QCOMPARE(fixture.stopAskingCalls, 0);
}

void TestTFormToch::dialogIsFixedCentredAndShowsItsCaptions() {
    TochFixture fixture;
    const TFormToch& toch = fixture.toch;
    QCOMPARE(toch.windowTitle(), QString("Точность"));
    // With both limits equal the window has one possible size.
    QCOMPARE(toch.minimumSize(), toch.maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    KURVINEL_COMPARE_CENTRED(toch.geometry(), screen.center());

    const auto* label = toch.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label);
    QCOMPARE(label->text(),
             QString("Введите количество знаков после запятой (точность) для корней уравнения:"));
    // The width the text asks for must not exceed the width the label has, or part of the sentence
    // would be cut off.
    QVERIFY(label->sizeHint().width() <= label->width());
    QCOMPARE(fixture.box().text(), QString("Не выводить больше данное окно"));
    QVERIFY(!fixture.box().isChecked());
    QCOMPARE(toch.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->text(), QString("OK"));
    QCOMPARE(toch.findChild<QPushButton*>(QStringLiteral("ButtonOtmena"))->text(),
             QString("Отмена"));
    // The dialog is not shown in this test, so the controls have to be in place once it is
    // constructed. Direct children alone are checked, as their geometry is in the dialog's own
    // coordinates.
    for (const QWidget* control : toch.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(toch.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
}

KURVINEL_TEST_MAIN(TestTFormToch)
#include "tst_tformtoch.moc"
